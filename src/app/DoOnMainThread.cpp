/*
 * Passes actions from other threads to the engine's thread through a locked queue that the
 * per-frame update empties. A thread-local flag, set in WhenStarted and cleared on destruction,
 * decides whether an action runs inside the call or is queued. Quitting closes the queue, and
 * creating the global opens it again.
 */
#include "app/DoOnMainThread.h"

#include <thread>

#include "engine/core/Immortal.h"
#include "framework/core/Dbg.h"
#include "framework/core/Globals.h"

namespace Vantreel {
namespace {

/// Lies outside the component, which a restart destroys while other threads may be queueing.
class ActionQueue {
public:
    void Add(std::function<void()> action) {
        const std::scoped_lock lock(_Mutex);
        if (_IsOpen && action) {
            _Actions.push_back(std::move(action));
        }
    }

    // Swaps the list out under the lock, so the caller runs the actions with the mutex free and
    // other threads can go on queueing meanwhile.
    std::vector<std::function<void()>> TakeAll() {
        const std::scoped_lock lock(_Mutex);
        return std::exchange(_Actions, {});
    }

    void SetOpen(bool isOpen) {
        const std::scoped_lock lock(_Mutex);
        _IsOpen = isOpen;
    }

private:
    std::mutex _Mutex;
    std::vector<std::function<void()>> _Actions;
    bool _IsOpen = true;
};

// Evaluated during static initialisation, so the thread that performs it is taken for the
// engine's.
const std::thread::id EngineThread = std::this_thread::get_id();

/// True only on the main thread, and there only from the global's first frame to its end.
thread_local bool RunsActionsAtOnce = false;

} // namespace

REFLECT(DoOnMainThread, type) {}
GLOBAL(DoOnMainThread);

DoOnMainThread& DoOnMainThread::Instance() {
    return *Globals<DoOnMainThread>::Instance();
}

void DoOnMainThread::Execute(std::function<void()> action) {
    if (std::this_thread::get_id() == EngineThread) {
        Globals<DoOnMainThread>::Create();
    }
    ExecuteOnMainThread(std::move(action));
}

void DoOnMainThread::ExecuteOnMainThread(std::function<void()> method) {
    if (IsMainThread()) {
        method();
    } else {
        Immortal<ActionQueue>().Add(std::move(method));
    }
}

bool DoOnMainThread::IsMainThread() {
    return RunsActionsAtOnce;
}

void DoOnMainThread::WhenCreated() {
    Immortal<ActionQueue>().SetOpen(true);
}

void DoOnMainThread::WhenStarted() {
    RunsActionsAtOnce = true;
}

void DoOnMainThread::WhenUpdated() {
    for (const auto& action : Immortal<ActionQueue>().TakeAll()) {
        // The try sits inside the loop, so a std::exception from one action does not cost the rest
        // of the batch.
        try {
            action();
        } catch (const std::exception& exception) {
            Dbg::Error("DoOnMainThread.Update exception {0}", exception);
        }
    }
}

void DoOnMainThread::WhenQuitting() {
    // Closed before it is emptied; in the other order an action could slip in between and stay
    // queued.
    Immortal<ActionQueue>().SetOpen(false);
    Immortal<ActionQueue>().TakeAll();
}

void DoOnMainThread::WhenDestroyed() {
    RunsActionsAtOnce = false;
    // Drops what is waiting but does not close the queue, so after a restart's teardown new
    // actions wait for the next instance.
    Immortal<ActionQueue>().TakeAll();
}

} // namespace Vantreel
