#pragma once

#include "framework/content/EasyGameObjectsPool.h"
#include "framework/content/WeakAssetReference.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Vantreel {

class NotificationArrow;

ENUM(NotificationType, BarricadeDestroyed, TrapDisabled, NormalZombieSpawned, EliteZombieSpawned, UnderAttackBarricade,
     UnderAttackTrap, DeployZone);

/// Shows the arrows at the screen's edge that point at events out of view: at most one for each target and type.
class NotificationArrowController final : public SceneBehaviour {
    REFLECTED(NotificationArrowController, SceneBehaviour);

public:
    static constexpr int TypeCount = 7;

    /// The arrow template of each type.
    WeakAssetReference PrefabBarricadeDestroyed;
    WeakAssetReference PrefabTrapDisabled;
    WeakAssetReference PrefabNormalZombieSpawned;
    WeakAssetReference PrefabEliteZombieSpawned;
    WeakAssetReference PrefabUnderAttackBarricade;
    WeakAssetReference PrefabUnderAttackTrap;
    WeakAssetReference PrefabDeployZone;
    /// Canvas units beyond an arrow's size before an overlapped arrow fades in again.
    int OverlappingFadeInDistance = 20;

    /// Empty in a scene without one.
    static Ref<NotificationArrowController> Instance();
    /// Shows or hides all arrows.
    static void Toggle(bool visible);
    /// Makes, before the fight, an arrow of each type for every barricade, trap or lane that may want one at once, so
    /// that the fight's frames make none.
    static void PrepareForFight();

    /// False when nothing is shown: notifications are off (unless `force`), the target has an arrow of that type
    /// already, or there is none to be had. Without an icon the template's shows.
    bool ShowNotification(Transform& target, NotificationType type, Ref<Sprite> icon, bool force);
    /// Lets the target's arrow of that type fade out and go.
    void DisableNotification(Transform& target, NotificationType type);
    /// For the rest of the level; a forced arrow still shows.
    void DisableNotificationArrowController() { _DontShowNotifications = true; }

    EasyGameObjectsPool* GetPool(NotificationType type);
    static Ref<NotificationArrow> FindNotification(const Transform& target, const EasyGameObjectsPool& pool);

private:
    void WhenStarted() override;
    void WhenUpdated() override;

    const WeakAssetReference& PrefabOf(int type) const;
    Ref<Sprite> TemplateIconOf(NotificationType type) const;
    void RegisterSpawnerEvents();
    void OnRealWaveStarted(int waveIndex);
    Routine DetectOverlappingNotifications();
    void DetectOverlaps();

    static inline Ref<NotificationArrowController> _Instance;

    std::array<std::unique_ptr<EasyGameObjectsPool>, TypeCount> _Pools;
    /// Instances that each pool makes up front.
    int _MaxArrowsInPool = 10;
    bool _DontShowNotifications = false;
    std::vector<Ref<SceneObject>> _detectedPool;
};

} // namespace Vantreel
