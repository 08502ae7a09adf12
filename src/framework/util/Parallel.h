#pragma once

#include "engine/routines/Routine.h"
#include "framework/Vantreel.h"

/// Jobs on the thread pool. All three forms return at once; an exception from an action is logged.
namespace Vantreel::Parallel {

/// Follows one job. A routine that yields it waits until the job is done.
class LoopState final : public Waitable {
public:
    /// Stops the dispatch of further elements; those already queued still run.
    std::atomic<bool> Break = false;
    /// In [0, 1). It rises twice: over the dispatch, and over the wait for the elements.
    std::atomic<float> Progress = 0;

    bool IsDone() const { return _IsDone; }
    void Stop() { Break = true; }
    bool KeepWaiting() override { return !_IsDone; }

    /// Both are called on a pool thread, and not for what happened before they were set.
    void SetOnDone(std::function<void()> onDone);
    void SetOnProgress(std::function<void(float)> onProgress);

private:
    friend class Job;

    void ReportProgress(std::size_t done, std::size_t total);
    void Finish();

    std::atomic<bool> _IsDone = false;
    std::mutex _CallbackMutex;
    std::function<void()> _OnDone;
    std::function<void(float)> _OnProgress;
};

/// The dispatcher behind the three forms.
class Job {
public:
    enum class EProgress : bool { Silent, Reported };

    /// `action` answers true to stop the dispatch.
    static Shared<LoopState> Start(std::size_t count, std::function<bool(std::size_t)> action, EProgress progress);

private:
    static void Dispatch(LoopState& state, std::size_t count, const std::function<bool(std::size_t)>& action,
                         EProgress progress);
};

Shared<LoopState> Run(std::function<void()> action);

/// Calls `action` with each index of `items` until it answers true or throws. Empty for no items.
Shared<LoopState> For(const std::ranges::sized_range auto& items, std::function<bool(std::size_t)> action) {
    if (std::ranges::empty(items)) {
        return nullptr;
    }
    return Job::Start(std::ranges::size(items), std::move(action), Job::EProgress::Reported);
}

/// The same with a copy of each element, and without progress.
template <std::ranges::common_range Items, class Action>
Shared<LoopState> ForEach(Items&& items, Action action) {
    std::vector elements(std::ranges::begin(items), std::ranges::end(items));
    const std::size_t count = elements.size();
    return Job::Start(
        count, [elements = std::move(elements), action](std::size_t index) -> bool { return action(elements[index]); },
        Job::EProgress::Silent);
}

} // namespace Vantreel::Parallel
