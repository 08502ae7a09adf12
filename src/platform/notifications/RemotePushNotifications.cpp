#include "platform/notifications/RemotePushNotifications.h"

namespace Vantreel {

void RemotePushNotifications::Init(SceneObject&) {
    NotBuiltYet("RemotePushNotifications::Init");
}

} // namespace Vantreel
