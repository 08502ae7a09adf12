/*
 * Runs queued actions one at a time on its own thread. `AddCallback` queues a job, `Run` fetches
 * each through `TakeJob`, and one condition variable wakes both the worker and those waiting for
 * it to be idle.
 */
#include "network/client/ResponseWorker.h"

#include "framework/core/Dbg.h"

namespace Vantreel {

ResponseWorker::~ResponseWorker() {
    Stop();
    _Thread.join();
}

void ResponseWorker::AddCallback(std::function<void()> action) {
    const std::scoped_lock lock(_Mutex);
    if (!_IsAboutToQuit) {
        _CallbackList.push_back({std::move(action), PendingWork::Begin()});
        _Changed.notify_all();
    }
}

void ResponseWorker::Stop() {
    const std::scoped_lock lock(_Mutex);
    _IsAboutToQuit = true;
    _CallbackList.clear();
    _Changed.notify_all();
}

// Must not be called from an action, which would wait for its own end.
void ResponseWorker::WaitUntilIdle() {
    std::unique_lock lock(_Mutex);
    _Changed.wait(lock, [this] { return !_IsWorking && _CallbackList.empty(); });
}

void ResponseWorker::Run() {
    while (const auto job = TakeJob()) {
        try {
            job->Action();
        } catch (const std::exception& exception) {
            Dbg::Error("{0}", exception);
        }
    }
}

std::optional<ResponseWorker::Job> ResponseWorker::TakeJob() {
    std::unique_lock lock(_Mutex);
    _IsWorking = false;
    _Changed.notify_all();
    _Changed.wait(lock, [this] { return _IsAboutToQuit || !_CallbackList.empty(); });
    if (_IsAboutToQuit) {
        return std::nullopt;
    }
    _IsWorking = true;
    // Taking the job from the end makes removal cheap but changes the order: A, B, C waiting
    // together run as A, C, B.
    std::swap(_CallbackList.front(), _CallbackList.back());
    Job job = std::move(_CallbackList.back());
    _CallbackList.pop_back();
    return job;
}

} // namespace Vantreel
