#include "ui/hud/NotificationArrowController.h"

namespace Vantreel {

REFLECT(NotificationArrowController, type) {}

[[gnu::weak]] auto NotificationArrowController::Instance() -> Ref<NotificationArrowController> {
    NotBuiltYet("NotificationArrowController::Instance");
    return {};
}

[[gnu::weak]] void NotificationArrowController::DisableNotification(Transform&, NotificationType) {
    NotBuiltYet("NotificationArrowController::DisableNotification");
}

} // namespace Vantreel
