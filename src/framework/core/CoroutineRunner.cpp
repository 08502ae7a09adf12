#include "framework/core/CoroutineRunner.h"

namespace Vantreel {

REFLECT(CoroutineRunner, type) {
    type.FIELD(_AutoRun);
}

void CoroutineRunner::AddCoroutine(Routine coroutine, Callback<void()> onSuccess, CoroutineErrorCallback onError) {
    _Jobs.push_back({std::move(coroutine), std::move(onSuccess), std::move(onError)});
}

void CoroutineRunner::Run() {
    if (!_Processing.IsRunning()) {
        _Processing = StartRoutine(Process());
    }
}

void CoroutineRunner::WhenStarted() {
    if (_AutoRun) {
        Run();
    }
}

Routine CoroutineRunner::Process() {
    do {
        while (HasJobs()) {
            _Running = true;
            const Job job = _Jobs.front();
            const Shared<SafeCoroutine> running = StartSafeCoroutine(this, job.Coroutine, job.OnError);
            co_yield running;
            if (!running->ThrownException) {
                job.OnSuccess();
            }
            _Jobs.pop_front();
        }
        _Running = false;
        co_yield EndOfFrame;
    } while (_AutoRun || HasJobs());
}

} // namespace Vantreel
