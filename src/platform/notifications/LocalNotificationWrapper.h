#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

using NotificationCustomData = std::map<std::string, std::string, std::less<>>;

/// A platform's scheduler of local notifications, with a list of what it holds.
class AbstractLocalNotificationWrapper : public SceneBehaviour {
    REFLECTED(AbstractLocalNotificationWrapper, SceneBehaviour);

public:
    /// The custom data's kind, as a number, and its item's id.
    static constexpr const char* TypeKey = "type";
    static constexpr const char* GenericIdKey = "genericId";
    static constexpr const char* NoItemId = "0";

    virtual void Initialize() = 0;
    virtual void ClearReceivedNotifications() = 0;
    virtual int GetScheduledNotificationCount() = 0;
    /// Both are empty for a position that the list does not have.
    virtual std::string GetTypeOfNotificationAtIndex(int index) = 0;
    virtual std::string GetItemIdOfNotificationAtIndex(int index) = 0;
    /// By their positions in the list.
    virtual void CancelNotificationsById(std::span<const int> notificationsToCancel) = 0;
    virtual void ScheduleNotification(std::string title, std::string body, DateTime dateToFire,
                                      const NotificationCustomData& customData) = 0;
};

/// Android's scheduler cannot be asked what it holds, so the list is kept in the device settings.
class LocalNotificationAndroidWrapper final : public AbstractLocalNotificationWrapper {
    REFLECTED(LocalNotificationAndroidWrapper, AbstractLocalNotificationWrapper);

public:
    void Initialize() override { Scheduled(); }
    void ClearReceivedNotifications() override { Initialize(); }
    int GetScheduledNotificationCount() override { return static_cast<int>(Scheduled().size()); }
    std::string GetTypeOfNotificationAtIndex(int index) override;
    std::string GetItemIdOfNotificationAtIndex(int index) override;
    void CancelNotificationsById(std::span<const int> notificationsToCancel) override;
    void ScheduleNotification(std::string title, std::string body, DateTime dateToFire,
                              const NotificationCustomData& customData) override;

private:
    struct NotificationData {
        std::string Type;
        std::string ItemId;
        /// The scheduler's id for it. All notifications of one item share one.
        std::int32_t ItemIdHash = 0;
        bool Active = true;
    };

    static void Store(int position, const NotificationData& notification);
    static std::vector<NotificationData> LoadStored();

    /// Loaded on first use.
    std::vector<NotificationData>& Scheduled();
    NotificationData* Find(int position);
    void RebuildStoredNotifications();

    std::optional<std::vector<NotificationData>> _ScheduledLocalNotifications;
};

} // namespace Vantreel
