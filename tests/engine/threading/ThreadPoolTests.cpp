/*
 * Checks that waiting for idle also covers work queued by other work.
 */
#include "engine/threading/ThreadPool.h"

#include <latch>

#include <gtest/gtest.h>

#include "engine/threading/PendingWork.h"

namespace Engine {
namespace {

TEST(ThreadPool, WorkIsPendingUntilItAndItsFollowUpsHaveRun) {
    constexpr int ItemCount = 200;
    std::latch gate(1);
    std::atomic<int> runs = 0;
    // The gate keeps this item unfinished, so the zero-length wait below must report pending work.
    // Its follow-ups are queued before it returns, leaving no idle gap between them.
    ThreadPool::QueueLongRunning([&] {
        gate.wait();
        for (int item = 0; item < ItemCount; ++item) {
            ThreadPool::Queue([&] { ++runs; });
        }
    });

    EXPECT_FALSE(PendingWork::WaitUntilIdle(std::chrono::milliseconds(0)));
    gate.count_down();

    ASSERT_TRUE(PendingWork::WaitUntilIdle());
    EXPECT_EQ(runs, ItemCount);
}

} // namespace
} // namespace Engine
