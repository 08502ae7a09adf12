/*
 * Exercises event listeners that are bound to a tutorial flag: when one is made, what ends it and
 * which callback it then runs. The tests register through Listen, fire signals through Open and
 * read the outcome from Notes, which the callbacks fill in the order they run. The listener count
 * is checked beside the notes, because a listener that has succeeded stays registered until its
 * time-out removes it.
 */
#include "tutorial/TutorialUtils.h"

#include "metagame/api/ServerSavegame.h"
#include "support/FrameworkTest.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ETutorialFlags;

/// What a listener waits for in these tests.
struct BoxOpenedSignal {
    int Box = 0;
};

class TutorialUtilsTest : public FrameworkTest, public Trackable {
protected:
    TutorialUtilsTest() {
        ServerSavegame::Load();
        TutorialTracker::UnsetAll();
    }

    /// A listener whose callbacks note "success" and "fail", and which accepts only the boxes above 1.
    int Listen(ETutorialFlags flag, float timeout) {
        // The result is the new listener's id, or -1 when the flag is already set. A timeout of 0
        // sets no limit.
        return TutorialUtils::NewListener(ListenerArgs<BoxOpenedSignal>{
            .Flag = flag,
            .Timeout = timeout,
            .Filter = {this, [](const BoxOpenedSignal& signal) { return signal.Box > 1; }},
            .Fail = {this, [this] { Notes.emplace_back("fail"); }},
            .Success = {this, [this] { Notes.emplace_back("success"); }},
        });
    }

    // The tests read Notes straight after this without stepping a frame, so they rely on the
    // signal being delivered within the call.
    static void Open(int box) { Signal<>::Fire(BoxOpenedSignal{box}); }

    std::vector<std::string> Notes;
};

TEST_F(TutorialUtilsTest, AListenerForASetFlagIsNotMadeAndAnAcceptedEventSetsTheFlagOnce) {
    TutorialTracker::Set({OpenTutorialBoxFirst});
    EXPECT_EQ(Listen(OpenTutorialBoxFirst, 0.0f), -1);
    const int first = Listen(OpenTutorialBoxSecond, 0.0f);
    const int second = Listen(None, 0.0f);
    // The refused call used up no id, so counting starts at 1 here.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);

    Open(1);
    EXPECT_THAT(Notes, IsEmpty()) << "the filter rejects it";
    Open(2);
    EXPECT_THAT(Notes, ElementsAre("success", "success"));
    EXPECT_TRUE(TutorialTracker::IsSet(OpenTutorialBoxSecond));
    // Box 3 passes the filter as well, but both listeners have already succeeded and must not do
    // so twice.
    Open(3);
    EXPECT_EQ(Notes.size(), 2u);
    StepSeconds(60.0f);
    EXPECT_EQ(TutorialUtils::Instance()->ListenerCount(), 2u) << "expired, but kept without a time-out";
}

TEST_F(TutorialUtilsTest, ATimeOutFailsInRealTimeAndOnlyRemovesAListenerThatHadSucceeded) {
    const int succeeded = Listen(None, 2.0f);
    Open(5);
    // Made after the signal, so it has heard nothing and is the one left to fail.
    const int late = Listen(None, 2.0f);
    ASSERT_GT(late, succeeded);
    Time::SetTimeScale(0.0f);
    // 1.9 seconds leave both listeners short of their 2; the further 0.2 below bring them to 2.1.
    StepSeconds(1.9f);
    EXPECT_THAT(Notes, ElementsAre("success"));
    EXPECT_EQ(TutorialUtils::Instance()->ListenerCount(), 2u);
    StepSeconds(0.2f);
    EXPECT_THAT(Notes, ElementsAre("success", "fail")) << "two seconds of real time, though paused";
    EXPECT_EQ(TutorialUtils::Instance()->ListenerCount(), 0u) << "the one that succeeded went quietly";
    EXPECT_FALSE(TutorialUtils::CancelListener(late, ETutorialListenerCancel::Fail));
    Time::SetTimeScale(1.0f);
}

TEST_F(TutorialUtilsTest, CancellingEndsAListenerAsAskedAndOnlyOnce) {
    const int silent = Listen(None, 0.0f);
    const int failed = Listen(None, 0.0f);
    const int succeeded = Listen(FinishedCompanion, 0.0f);
    EXPECT_TRUE(TutorialUtils::CancelListener(silent, ETutorialListenerCancel::Silently));
    EXPECT_TRUE(TutorialUtils::CancelListener(failed, ETutorialListenerCancel::Fail));
    EXPECT_TRUE(TutorialUtils::CancelListener(succeeded, ETutorialListenerCancel::Succeed));
    // The silent cancel leaves no note, and the other two run their callback within the call.
    EXPECT_THAT(Notes, ElementsAre("fail", "success"));
    EXPECT_TRUE(TutorialTracker::IsSet(FinishedCompanion));
    EXPECT_FALSE(TutorialUtils::CancelListener(succeeded, ETutorialListenerCancel::Succeed));
    EXPECT_FALSE(TutorialUtils::CancelListener(99, ETutorialListenerCancel::Silently));
    Open(4);
    EXPECT_EQ(Notes.size(), 2u) << "none listens any more";

    const int another = Listen(None, 0.0f);
    // The id belongs to a live listener, so the exception is due to the cast mode and not to an
    // unknown id.
    EXPECT_THROW(TutorialUtils::Instance()->CancelListenerInt(another, static_cast<ETutorialListenerCancel>(7)),
                 OutOfRangeError);
}

TEST_F(TutorialUtilsTest, IdsStartAgainWithTheNextScenesOwner) {
    Listen(None, 0.0f);
    ChangeLevel();
    // Id 1 comes round again because the count goes with the old scene. The single note below
    // shows that the old listener went too, or there would be two.
    EXPECT_EQ(Listen(None, 0.0f), 1);
    Open(2);
    EXPECT_THAT(Notes, ElementsAre("success"));
}

} // namespace
} // namespace Vantreel
