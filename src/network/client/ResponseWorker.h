#pragma once

#include "engine/threading/PendingWork.h"
#include "framework/Vantreel.h"

#include <condition_variable>
#include <thread>

namespace Vantreel {

/// The thread on which answers are read, so that a large one does not cost a frame.
///
/// Actions that wait together do not keep their order: the newest takes the place of the one just started.
class ResponseWorker {
public:
    ResponseWorker() = default;
    /// Waits for the running action.
    ~ResponseWorker();

    /// From any thread. An exception from the action is logged.
    void AddCallback(std::function<void()> action);

    /// Actions that have not started by now never run.
    void Stop();
    void WaitUntilIdle();

private:
    struct Job {
        std::function<void()> Action;
        PendingWork Work;
    };

    void Run();
    std::optional<Job> TakeJob();

    std::mutex _Mutex;
    std::condition_variable _Changed;
    std::vector<Job> _CallbackList;
    bool _IsWorking = false;
    bool _IsAboutToQuit = false;
    std::thread _Thread{&ResponseWorker::Run, this};
};

} // namespace Vantreel
