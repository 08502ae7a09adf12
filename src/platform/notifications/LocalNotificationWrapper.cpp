/*
 * Schedules local notifications and mirrors them in a list that survives a restart in the device
 * settings. The list is loaded on first use, and callers address its entries by position.
 * Scheduling appends an entry to the settings and the list; cancelling marks entries inactive and
 * then rewrites the settings without them, so positions obtained before a cancel may no longer
 * hold after it.
 */
#include "platform/notifications/LocalNotificationWrapper.h"

#include "app/EnumUtils.h"
#include "engine/device/PhoneServices.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Strings.h"
#include "framework/core/Dbg.h"
#include "framework/types/HashString.h"
#include "platform/notifications/LocalPushNotifications.h"

// The stored list is a chain of three settings an entry: "locNot" + position gives the id, the id gives the item id,
// and the item id gives the kind. Without an item, the id gives the kind.

namespace Vantreel {
namespace {

std::string PositionKey(int position) {
    return "locNot" + std::to_string(position);
}

// Tells a kind from an item id when the stored chain is read: with five kinds, "4" is a kind,
// while "5" or "axe" is an item id. An item id must therefore not be a number from 0 to 4.
bool IsKind(const std::string& text) {
    const std::optional<int> number = Strings::TryParseInt(text);
    return number && *number >= 0 && *number < EnumUtils::GetEnumCount<LocalPushNotifications::EType>();
}

} // namespace

REFLECT(AbstractLocalNotificationWrapper, type) {}
REFLECT(LocalNotificationAndroidWrapper, type) {}

void LocalNotificationAndroidWrapper::Store(int position, const NotificationData& notification) {
    const bool hasItem = notification.ItemId != NoItemId;
    Preferences::SetInt(PositionKey(position), notification.ItemIdHash);
    Preferences::SetString(std::to_string(notification.ItemIdHash), hasItem ? notification.ItemId : notification.Type);
    if (hasItem) {
        Preferences::SetString(notification.ItemId, notification.Type);
    }
}

auto LocalNotificationAndroidWrapper::LoadStored() -> std::vector<NotificationData> {
    std::vector<NotificationData> notifications;
    // Reading stops at the first missing position, so the stored positions must run from 0 without
    // a gap.
    for (int position = 0; Preferences::HasKey(PositionKey(position)); ++position) {
        const std::int32_t id = Preferences::GetInt(PositionKey(position));
        const std::string itemOrKind = Preferences::GetString(std::to_string(id));
        notifications.push_back({IsKind(itemOrKind) ? itemOrKind : Preferences::GetString(itemOrKind), itemOrKind, id});
    }
    return notifications;
}

auto LocalNotificationAndroidWrapper::Scheduled() -> std::vector<NotificationData>& {
    if (!_ScheduledLocalNotifications) {
        NotificationScheduler::Instance().Initialize();
        _ScheduledLocalNotifications = LoadStored();
    }
    return *_ScheduledLocalNotifications;
}

// The pointer is good only until the list grows or is rebuilt.
auto LocalNotificationAndroidWrapper::Find(int position) -> NotificationData* {
    return position >= 0 && position < GetScheduledNotificationCount() ? &Scheduled()[position] : nullptr;
}

std::string LocalNotificationAndroidWrapper::GetTypeOfNotificationAtIndex(int index) {
    return Find(index) ? Find(index)->Type : "";
}

std::string LocalNotificationAndroidWrapper::GetItemIdOfNotificationAtIndex(int index) {
    return Find(index) ? Find(index)->ItemId : "";
}

void LocalNotificationAndroidWrapper::ScheduleNotification(std::string title, std::string body, DateTime dateToFire,
                                                           const NotificationCustomData& customData) {
    if (customData.empty()) {
        Dbg::Error("LPN: customData is not allowed to be null at this point! Skipping...");
        return;
    }
    const int position = GetScheduledNotificationCount();
    // Both keys must be present, as `at` throws without them.
    NotificationData notification{customData.at(TypeKey), customData.at(GenericIdKey)};
    const bool hasItem = !notification.ItemId.empty() && notification.ItemId != NoItemId;
    // At position 2, a notification of kind 3 without an item gets the hash of "23"; with an item,
    // the position plays no part.
    notification.ItemIdHash =
        HashString(hasItem ? notification.ItemId : std::to_string(position) + notification.Type).GetHashCode();
    Store(position, notification);
    Scheduled().push_back(notification);
    NotificationScheduler::Instance().Schedule(dateToFire, std::move(title), std::move(body), notification.ItemIdHash);
}

void LocalNotificationAndroidWrapper::CancelNotificationsById(std::span<const int> notificationsToCancel) {
    for (const int position : notificationsToCancel) {
        if (NotificationData* notification = Find(position)) {
            // Entries are only marked here, which keeps the other positions valid until the loop
            // is over.
            notification->Active = false;
            NotificationScheduler::Instance().Cancel(notification->ItemIdHash);
        }
    }
    RebuildStoredNotifications();
}

void LocalNotificationAndroidWrapper::RebuildStoredNotifications() {
    for (int position = 0; position < GetScheduledNotificationCount(); ++position) {
        // The chain is taken apart from its far end, since each key is found through the one
        // before it. Inactive entries are still in the list, so its count covers them too.
        const std::string idKey = std::to_string(Preferences::GetInt(PositionKey(position)));
        Preferences::DeleteKey(Preferences::GetString(idKey));
        Preferences::DeleteKey(idKey);
        Preferences::DeleteKey(PositionKey(position));
    }
    int position = 0;
    // Written only after the deletions, because notifications of one item share keys: a survivor
    // gets back what a cancelled one took along. Of positions 0, 1 and 2 with 1 cancelled, the
    // last moves to 1.
    for (const NotificationData& notification : Scheduled()) {
        if (notification.Active) {
            Store(position++, notification);
        }
    }
    _ScheduledLocalNotifications = LoadStored();
    Preferences::Save();
}

} // namespace Vantreel
