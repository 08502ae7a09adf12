#pragma once

#include "framework/Vantreel.h"
#include "framework/core/SafeCoroutine.h"

namespace Vantreel {

/// Runs queued routines one after another. Each ends in either its success or its error callback.
class CoroutineRunner final : public SceneBehaviour {
    REFLECTED(CoroutineRunner, SceneBehaviour);

public:
    /// Whether the runner starts by itself and keeps watching an empty queue. Otherwise `Run` works the queue off once.
    void SetAutoRun(bool autoRun) { _AutoRun = autoRun; }

    /// `onSuccess` must not throw: that would end the runner.
    void AddCoroutine(Routine coroutine, Callback<void()> onSuccess = nullptr,
                      CoroutineErrorCallback onError = nullptr);

    /// The running routine counts too.
    bool HasJobs() const { return !_Jobs.empty(); }
    bool IsRunning() const { return _Running || _AutoRun; }

    /// Does nothing while the queue is already being watched.
    void Run();

private:
    struct Job {
        Routine Coroutine;
        Callback<void()> OnSuccess;
        CoroutineErrorCallback OnError;
    };

    void WhenStarted() override;
    Routine Process();

    std::deque<Job> _Jobs;
    RoutineHandle _Processing;
    bool _Running = false;
    bool _AutoRun = true;
};

} // namespace Vantreel
