/*
 * Drives the main-thread action queue and the time domain's listeners frame by frame. Numbered
 * actions, posted from the test's own thread or from workers that are joined at once, append to
 * one list, which is compared after each step to show which frame ran what. The last two tests
 * register tick listeners instead and count their calls over frames of chosen length.
 */
#include "app/DoOnMainThread.h"

#include <thread>

#include "app/TimeDomain.h"
#include "engine/scene/Application.h"
#include "engine/time/Time.h"
#include "support/FrameworkTest.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;

class DoOnMainThreadTest : public FrameworkTest {
protected:
    void Post(int number) {
        DoOnMainThread::Execute([this, number] { Ran.push_back(number); });
    }

    void PostFromWorker(int number) {
        std::thread([=, this] { Post(number); }).join();
    }

    std::vector<int> Ran;
};

TEST_F(DoOnMainThreadTest, TheMainThreadQueuesUntilTheFirstFrameAndThenRunsAtOnce) {
    Post(1);
    EXPECT_TRUE(Ran.empty());

    Step();
    Post(2);
    EXPECT_THAT(Ran, ElementsAre(1, 2));
}

TEST_F(DoOnMainThreadTest, WorkersActionsRunInOrderPastAFailureAndLatecomersWaitAFrame) {
    // The instance exists and has had a frame before the worker posts, so the actions wait because
    // of their thread, not because the first frame is still due.
    DoOnMainThread::Instance();
    Step();
    std::thread([this] {
        Post(1);
        DoOnMainThread::Execute([] { throw Error("boom"); });
        // Posts 3 from another worker while the queue is being run, so 3 comes a frame after 2,
        // although 2 was queued later than this action.
        DoOnMainThread::Execute([this] { PostFromWorker(3); });
        Post(2);
    }).join();
    EXPECT_TRUE(Ran.empty());

    Step();
    EXPECT_THAT(Ran, ElementsAre(1, 2));
    ExpectError("DoOnMainThread.Update exception");

    Step();
    EXPECT_THAT(Ran, ElementsAre(1, 2, 3));
}

TEST_F(DoOnMainThreadTest, WorksAfterARestartAndDropsEverythingAfterQuit) {
    Post(1);
    Step();
    RestartApplication();
    Post(2);
    PostFromWorker(3);
    Step();

    Application::Shutdown();
    const auto payload = std::make_shared<int>();
    std::thread([payload] { DoOnMainThread::Execute([payload] {}); }).join();

    EXPECT_THAT(Ran, ElementsAre(1, 2, 3));
    // A count of 1 means the dropped action also released its capture.
    EXPECT_EQ(payload.use_count(), 1);
}

TEST_F(DoOnMainThreadTest, TheTimeDomainTicksEachListenerOnceAndCarriesTheRemainder) {
    TimeDomain& domain = TimeDomain::Instance();
    // At scale zero this frame adds no game time to the sums below.
    Time::SetTimeScale(0);
    Step();
    int slowTicks = 0;
    float seconds = 0;
    const Callback<void()> slow = [&] { ++slowTicks; };
    domain.RegisterToTick500ms(slow);
    domain.RegisterToTick500ms(slow);
    domain.RegisterToTick([&](float frameSeconds) { seconds += frameSeconds; });

    Time::SetTimeScale(10);
    // 0.13 s at scale 10 is 1.3 s: two ticks of 500 ms, with 0.3 s carried over. Counting the
    // double registration twice would give four.
    Step(1, 0.13f);
    EXPECT_EQ(slowTicks, 2);
    EXPECT_NEAR(seconds, 1.3f, 0.001f);

    // 0.21 s on top of the carried 0.3 s makes 0.51 s, just enough for the third tick.
    Step(1, 0.021f);
    EXPECT_EQ(slowTicks, 3);

    domain.DeRegisterFromTick500ms(slow);
    Step(1, 0.13f);
    EXPECT_EQ(slowTicks, 3);
}

TEST_F(DoOnMainThreadTest, ATickThatChangesTheListenersSkipsTheRemovedAndDefersTheAdded) {
    TimeDomain& domain = TimeDomain::Instance();
    Step();
    std::vector<std::string> calls;
    const Callback<void(float)> removed = [&](float) { calls.emplace_back("removed"); };
    const Callback<void(float)> added = [&](float) { calls.emplace_back("added"); };
    domain.RegisterToTick([&](float) {
        calls.emplace_back("changer");
        // `removed` was registered after this listener, so its turn in the same tick is still to
        // come when it is taken out.
        domain.DeRegisterFromTick(removed);
        domain.RegisterToTick(added);
    });
    domain.RegisterToTick(removed);

    Step();
    EXPECT_THAT(calls, ElementsAre("changer"));
    Step();
    EXPECT_THAT(calls, ElementsAre("changer", "changer", "added"));
}

} // namespace
} // namespace Vantreel
