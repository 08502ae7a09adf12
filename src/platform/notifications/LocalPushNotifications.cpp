#include "platform/notifications/LocalPushNotifications.h"

namespace Vantreel {

void LocalPushNotifications::Initialize() {
    NotBuiltYet("LocalPushNotifications::Initialize");
}

} // namespace Vantreel
