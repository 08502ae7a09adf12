/*
 * Weak definitions that pass their own name to NotBuiltYet and have no other effect; an ordinary
 * definition of the same function takes precedence at link time.
 */
#include "ui/hud/NotificationArrowController.h"

namespace Vantreel {

REFLECT(NotificationArrowController, type) {}

[[gnu::weak]] auto NotificationArrowController::Instance() -> Ref<NotificationArrowController> {
    NotBuiltYet("NotificationArrowController::Instance");
    // The same empty answer as in a scene without a controller.
    return {};
}

[[gnu::weak]] void NotificationArrowController::DisableNotification(Transform&, NotificationType) {
    NotBuiltYet("NotificationArrowController::DisableNotification");
}

[[gnu::weak]] void NotificationArrowController::ShowNotification(Transform&, NotificationType, Ref<Sprite>, bool) {
    NotBuiltYet("NotificationArrowController::ShowNotification");
}

[[gnu::weak]] void NotificationArrowController::Toggle(bool) {
    NotBuiltYet("NotificationArrowController::Toggle");
}

} // namespace Vantreel
