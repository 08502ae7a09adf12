#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Vantreel {

ENUM(NotificationType, BarricadeDestroyed, TrapDisabled, NormalZombieSpawned, EliteZombieSpawned, UnderAttackBarricade,
     UnderAttackTrap, DeployZone);

/// Shows the arrows at the screen's edge that point at events out of view.
class NotificationArrowController final : public SceneBehaviour {
    REFLECTED(NotificationArrowController, SceneBehaviour);

public:
    /// Empty in a scene without one.
    static Ref<NotificationArrowController> Instance();
    /// Shows or hides all arrows.
    static void Toggle(bool visible);

    void DisableNotification(Transform& target, NotificationType type);
    void ShowNotification(Transform& target, NotificationType type, Ref<Sprite> icon, bool force);
};

} // namespace Vantreel
