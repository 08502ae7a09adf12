/*
 * Checks when pending phone notifications are kept and when they are dropped. The test schedules
 * through LocalPushNotifications and then counts what NotificationScheduler still holds after a
 * clean-up, a reload of the stored preferences and a cancel. The workbench in the profile decides
 * what the cancel does, so it is changed before the call that it should affect.
 */
#include "engine/device/PhoneServices.h"
#include "engine/storage/Preferences.h"
#include "platform/notifications/LocalPushNotifications.h"
#include "support/ProfileTest.h"

namespace Vantreel {
namespace {

class UpgradeNotifications : public ProfileTest {
protected:
    UpgradeNotifications() { LocalPushNotifications::Instance()->Initialize(); }

    static void Hold(Json workbench) { Merge(Json::Object({{"inventoryItems", Json::Array({std::move(workbench)})}})); }

    static std::size_t Scheduled() { return NotificationScheduler::Instance().Scheduled.size(); }
};

TEST_F(UpgradeNotifications, AnUpgradeOutlivesTheCleanUpAndTheRunUntilItIsFinished) {
    Hold(WithJob(Item("Workbench", 1)));
    LocalPushNotifications::ScheduleItemUpgradeFinish(Owned("Workbench"));
    LocalPushNotifications::ScheduleNotification("Come back", "The zombies are near", TimeSpan::FromHours(20));
    ASSERT_EQ(Scheduled(), 2u);

    LocalPushNotifications::CleanUp();
    EXPECT_EQ(Scheduled(), 1u) << "a reminder goes, and the running upgrade stays";
    // After the reload, the new wrapper has to take its count from what was stored.
    Preferences::Reload();
    EXPECT_EQ(Make<LocalNotificationAndroidWrapper>()->GetScheduledNotificationCount(), 1);

    LocalPushNotifications::CancelItemUpgradeFinish(Owned("Workbench"));
    EXPECT_EQ(Scheduled(), 1u) << "an upgrade that still runs keeps its notification";
    // Level 2 without a job is the finished upgrade, so the same cancel call now removes the
    // notification.
    Hold(Item("Workbench", 2));
    LocalPushNotifications::CancelItemUpgradeFinish(Owned("Workbench"));
    EXPECT_EQ(Scheduled(), 0u);
}

} // namespace
} // namespace Vantreel
