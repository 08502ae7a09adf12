#pragma once

#include "platform/notifications/LocalNotificationWrapper.h"

namespace Vantreel {

class BaseGameItem;
class BoxItem;
struct SessionIsInitializedSignal;

/// The notifications that the device shows by itself: finished upgrades, opened boxes and reminders.
/// Until the session's start has created the instance, the static operations do nothing.
class LocalPushNotifications final : public SceneBehaviour {
    REFLECTED(LocalPushNotifications, SceneBehaviour);

public:
    /// Stored by number.
    ENUM(EType, Generic, UpgradeFinishedCampItem, UpgradeFinishedInventoryItem, ActivityReminder,
         OpeningFinishedForGachaBox);

    static Ref<LocalPushNotifications> Instance();
    static bool IsInstantiated();

    /// Cleans up as soon as the session is initialised.
    void Initialize();

    /// Cancels everything but the notifications of upgrades that are still running.
    static void CleanUp();

    static void ScheduleNotification(std::string title, std::string body, TimeSpan timeSpanToFire,
                                     NotificationCustomData customData = {});
    /// At that time on the device's local clock.
    static void ScheduleNotification(std::string title, std::string body, DateTime timeToFire,
                                     NotificationCustomData customData = {});

    // These do nothing for an empty handle, and cancel only what has really finished.
    static void ScheduleItemUpgradeFinish(const Shared<BaseGameItem>& item);
    static void CancelItemUpgradeFinish(const Shared<BaseGameItem>& item);
    static void ScheduleGachaBoxOpeningFinished(const Shared<BoxItem>& item);
    static void CancelGachaBoxOpeningFinished(const Shared<BoxItem>& item);

private:
    void WhenCreated() override;
    void OnSessionIsInitialized(const SessionIsInitializedSignal& signal);

    static void CancelFirstOf(const std::string& itemId);

    static inline Ref<AbstractLocalNotificationWrapper> _NotificationPlatform;
};

} // namespace Vantreel
