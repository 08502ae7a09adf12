/*
 * Weak fallbacks for the four operations on upgrades and boxes: a strong definition linked into
 * the program takes precedence, and without one a call goes to NotBuiltYet with the operation's
 * name, whatever item it was given.
 */
#include "platform/notifications/LocalPushNotifications.h"

namespace Vantreel {

[[gnu::weak]] void LocalPushNotifications::ScheduleItemUpgradeFinish(const Shared<BaseGameItem>&) {
    NotBuiltYet("LocalPushNotifications::ScheduleItemUpgradeFinish");
}

[[gnu::weak]] void LocalPushNotifications::CancelItemUpgradeFinish(const Shared<BaseGameItem>&) {
    NotBuiltYet("LocalPushNotifications::CancelItemUpgradeFinish");
}

[[gnu::weak]] void LocalPushNotifications::ScheduleGachaBoxOpeningFinished(const Shared<BoxItem>&) {
    NotBuiltYet("LocalPushNotifications::ScheduleGachaBoxOpeningFinished");
}

[[gnu::weak]] void LocalPushNotifications::CancelGachaBoxOpeningFinished(const Shared<BoxItem>&) {
    NotBuiltYet("LocalPushNotifications::CancelGachaBoxOpeningFinished");
}

} // namespace Vantreel
