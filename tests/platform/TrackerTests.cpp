/*
 * Checks what the performance and memory trackers send, what the overlay shows for slow frames,
 * and how scheduled notifications are stored. The fixture turns the sending toggles on before it
 * signs in, and LastEvent reads the newest event from the server. Frame lengths are passed to Step
 * by hand, so the expected averages can be worked out. The notification test needs no server and
 * uses the plain framework fixture.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/QualityConfig.h"
#include "engine/device/PhoneServices.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/TextLabel.h"
#include "platform/notifications/LocalPushNotifications.h"
#include "platform/telemetry/MemoryTracker.h"
#include "platform/telemetry/PerformanceOverlay.h"
#include "platform/telemetry/PerformanceTracker.h"
#include "support/ServerTest.h"

namespace Vantreel {
namespace {

class Trackers : public ServerTest {
protected:
    Trackers() {
        GlobalFeatureToggleConfig::Instance()->SendPerformanceTrackingToSplunk = true;
        GlobalFeatureToggleConfig::Instance()->SendMemoryUsageToSplunk = true;
        PerformanceTracker::OnApplicationStart();
        SignIn();
    }

    Json LastEvent() {
        // Gives the event just sent time to arrive. The newest entry is then taken, so a test must
        // read it before it causes another event.
        Step(6);
        return GameServer.Memory().At("clientEvents").Items().back();
    }
};

TEST_F(Trackers, FramesAreCountedByLengthAndTheAverageNeedsSomeTime) {
    PerformanceTracker::Enabled = true;
    // Three frames without length add up to no time, so there is nothing to divide by and the
    // average is left out.
    Step(3, 0.0f);
    PerformanceTracker::Send();
    // Switched off before LastEvent steps, as its six frames would otherwise be counted too.
    PerformanceTracker::Enabled = false;
    EXPECT_FALSE(LastEvent().Has("AverageFPS"));

    PerformanceTracker::Enabled = true;
    Step(1, 0.0004f);
    Step(4, 0.25f);
    PerformanceTracker::Send();
    const Json event = LastEvent();
    EXPECT_EQ(event.At("HistogramData").At(1), Json(1));
    EXPECT_EQ(event.At("HistogramData").At(99), Json(4));
    // The average comes from the histogram, not from the true lengths. The 0.4 ms frame counts as
    // 1 ms and the four of 250 ms fall into the last place, 99. With the three frames of 0 ms from
    // before, that is 8 frames in 1 + 4 * 99 = 397 ms, or about 20.15 a second.
    EXPECT_NEAR(event.At("AverageFPS").AsFloat(), 8000.0f / 397, 0.01f);
    EXPECT_EQ(event.At("PerformanceData").Size(), 1u);
    EXPECT_EQ(event.At("MissionName"), Json("none"));
}

TEST_F(Trackers, TheOverlayWarnsOfALowRate) {
    QualityConfig::Active()->FrameRateLimit = EFrameRateLimit::_30;
    PerformanceOverlay::Enabled = true;
    const auto label = Make<PerformanceOverlay::PerformanceOverlayInternal>()->GetComponentInChildren<TextLabel>();
    // Steps of 0.05 seconds make 20 frames a second, below the limit of 30, hence the red label
    // and the 50.0 ms.
    StepSeconds(3.5f, 0.05f);
    EXPECT_EQ(label->GetColor(), Color::Red);
    EXPECT_THAT(label->Text(), testing::HasSubstr("50.0 ms"));
}

TEST_F(Trackers, MemoryIsReportedAsExtremesAndByKindOfAsset) {
    MemoryTracker::SendAllocatedMemoryToSplunk("");
    const Json extremes = LastEvent();
    EXPECT_EQ(extremes.At("_MinTotalReserved"), extremes.At("_MaxTotalReserved"));
    EXPECT_EQ(extremes.At("ExtraTag"), Json("None"));

    MemoryTracker::SendManagedMemoryUsageToSplunk("note");
    const Json usage = LastEvent();
    // This is the text "null", not a JSON null.
    EXPECT_EQ(usage.At("VariationId"), Json("null"));
    EXPECT_GT(usage.At("DataAssetCount").AsInt(), 0);
}

using Notifications = FrameworkTest;

TEST_F(Notifications, TheStoredListClosesItsGapsAndOutlivesTheRun) {
    const auto first = Make<LocalNotificationAndroidWrapper>();
    for (const auto& [type, item] : {std::pair("0", "0"), std::pair("1", "trap-7"), std::pair("0", "0")}) {
        first->ScheduleNotification("Title", "Body", DateTime(), {{"type", type}, {"genericId", item}});
    }
    // Of these, only 0 is a place in the list of three; -1 and 3 lie outside and must be ignored.
    // The others move down, so trap-7 goes from place 1 to 0 and the last entry from 2 to 1.
    first->CancelNotificationsById(std::array{0, -1, 3});
    EXPECT_EQ(NotificationScheduler::Instance().Scheduled.size(), 2u);

    Preferences::Reload();
    const auto second = Make<LocalNotificationAndroidWrapper>();
    EXPECT_EQ(second->GetScheduledNotificationCount(), 2);
    EXPECT_EQ(second->GetItemIdOfNotificationAtIndex(0), "trap-7");
    EXPECT_EQ(second->GetTypeOfNotificationAtIndex(0), "1");
    EXPECT_EQ(second->GetTypeOfNotificationAtIndex(1), "0");
    EXPECT_EQ(second->GetTypeOfNotificationAtIndex(-1), "");
}

} // namespace
} // namespace Vantreel
