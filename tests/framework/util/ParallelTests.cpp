#include "framework/util/Parallel.h"

#include <latch>

#include "engine/scene/SceneBehaviour.h"
#include "engine/threading/PendingWork.h"
#include "framework/util/SetupComponents.h"
#include "support/EngineTest.h"

namespace Vantreel {
namespace {

using ParallelTest = EngineTest;

Routine WaitFor(Shared<Parallel::LoopState> job, bool& hasResumed) {
    co_yield job;
    hasResumed = true;
}

TEST_F(ParallelTest, EveryElementRunsOnceBeforeTheJobReportsAndARoutineResumes) {
    const std::vector<int> items{1, 10, 100, 1000};
    std::latch gate(1);
    std::atomic<int> sum = 0;
    int sumWhenDone = 0;
    bool hasResumed = false;
    const auto job = Parallel::For(items, [&](std::size_t index) {
        gate.wait();
        sum += items[index];
        return false;
    });
    job->SetOnDone([&] { sumWhenDone = sum; });
    Make<RendererLayer>()->StartRoutine(WaitFor(job, hasResumed));
    EXPECT_TRUE(job->KeepWaiting());

    gate.count_down();
    Step();

    EXPECT_EQ(sumWhenDone, 1111);
    EXPECT_EQ(job->Progress, 0.75f);
    EXPECT_TRUE(hasResumed);
}

TEST_F(ParallelTest, FailedStoppedAndEmptyJobsStillEnd) {
    const auto failed = Parallel::Run([] { throw Error("whole"); });
    const auto broken = Parallel::ForEach(std::set{1}, [](int) -> bool { throw Error("element"); });
    const auto stopped = Parallel::ForEach(std::vector{1, 2, 3}, [](int item) { return item == 1; });
    const auto empty = Parallel::ForEach(std::vector<int>(), [](int) { return false; });
    ASSERT_TRUE(PendingWork::WaitUntilIdle());

    EXPECT_TRUE(failed->IsDone() && broken->IsDone() && stopped->IsDone() && empty->IsDone());
    EXPECT_TRUE(broken->Break && stopped->Break);
    EXPECT_FALSE(Parallel::For(std::vector<int>(), [](std::size_t) { return false; }));
    ExpectError("whole");
    ExpectError("element");
}

} // namespace
} // namespace Vantreel
