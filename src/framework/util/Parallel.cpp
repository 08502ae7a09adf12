/*
 * Runs an indexed action on the thread pool. One long-running work item queues an item for each
 * index, waits for them in index order and then marks the shared state as done. The caller holds
 * only that state, through which it can stop the dispatch, poll or be called back. The mutex
 * guards the two callbacks, which are copied or taken under it and called after it is released, so
 * that a callback may itself set another one.
 */
#include "framework/util/Parallel.h"

#include <latch>

#include "engine/core/Log.h"
#include "engine/threading/ThreadPool.h"

namespace Vantreel::Parallel {

void LoopState::SetOnDone(std::function<void()> onDone) {
    const std::scoped_lock lock(_CallbackMutex);
    _OnDone = std::move(onDone);
}

void LoopState::SetOnProgress(std::function<void(float)> onProgress) {
    const std::scoped_lock lock(_CallbackMutex);
    _OnProgress = std::move(onProgress);
}

void LoopState::ReportProgress(std::size_t done, std::size_t total) {
    const float progress = static_cast<float>(done) / static_cast<float>(total);
    Progress = progress;
    std::unique_lock lock(_CallbackMutex);
    if (const auto onProgress = _OnProgress) {
        lock.unlock();
        Guarded("Parallel.OnProgress", nullptr, [&] { onProgress(progress); });
    }
}

void LoopState::Finish() {
    _IsDone = true;
    std::unique_lock lock(_CallbackMutex);
    // Taking the function out means that it runs at most once and that what it captured is
    // released afterwards.
    if (const auto onDone = std::exchange(_OnDone, nullptr)) {
        lock.unlock();
        onDone();
    }
}

Shared<LoopState> Job::Start(std::size_t count, std::function<bool(std::size_t)> action, EProgress progress) {
    const auto state = MakeShared<LoopState>();
    // The work item holds its own reference to the state, so the job goes on if the caller drops
    // the one it was given.
    ThreadPool::QueueLongRunning([=, action = std::move(action)] { Dispatch(*state, count, action, progress); });
    return state;
}

void Job::Dispatch(LoopState& state, std::size_t count, const std::function<bool(std::size_t)>& action,
                   EProgress progress) {
    // Work items borrow the state and the action, which is safe because every one of them is waited for.
    std::vector<Shared<std::latch>> queued;
    for (std::size_t index = 0; index < count && !state.Break; ++index) {
        if (progress == EProgress::Reported) {
            state.ReportProgress(index, count);
        }
        ThreadPool::Queue([&state, &action, index, finished = queued.emplace_back(MakeShared<std::latch>(1))] {
            // Stays true when the action throws, so that an exception ends the dispatch as an
            // answer of true does.
            bool wantsStop = true;
            Guarded("Parallel", nullptr, [&] { wantsStop = action(index); });
            if (wantsStop) {
                state.Stop();
            }
            // Has to come last: once the final latch opens, the borrowed state and action may go
            // away. The item shares ownership of the latch, which therefore outlives this call.
            finished->count_down();
        });
    }
    // With four items this reports 0, 0.25, 0.5 and 0.75, each before its wait; completion shows
    // in the done flag, not as a progress of 1.
    for (std::size_t index = 0; index < queued.size(); ++index) {
        if (progress == EProgress::Reported) {
            state.ReportProgress(index, queued.size());
        }
        queued[index]->wait();
    }
    state.Finish();
}

Shared<LoopState> Run(std::function<void()> action) {
    const auto runOnce = [action = std::move(action)](std::size_t) {
        Guarded("Parallel", nullptr, action);
        return false;
    };
    return Job::Start(1, runOnce, Job::EProgress::Silent);
}

} // namespace Vantreel::Parallel
