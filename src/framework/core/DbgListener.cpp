#include "framework/core/DbgListener.h"

#include "framework/core/DontDestroyOnLoad.h"
#include "framework/core/ResetStatics.h"

#include <thread>

namespace Vantreel {

REFLECT(DbgListener, type) {}

// Only a test starts the game again in a process whose game has quit.
RESET_STATIC(ApplicationRestart, DbgListener::_ApplicationExited);

Ref<DbgListener> DbgListener::Instance() {
    if (_ApplicationExited) {
        Log::Error("Access to DbgListener.Instance failed because the application exited already. Do not use it from "
                   "code that runs when objects are destroyed or the application quits, or test "
                   "DbgListener.HasInstance first.");
        return nullptr;
    }
    if (!_Instance) {
        _Instance = Utils::FindOrCreateKept<DbgListener>("zzz_DbgListener");
    }
    return _Instance;
}

void DbgListener::Add(LogDelegate listener, int priority) {
    if (const Ref<DbgListener> hub = Instance()) {
        const auto place = std::ranges::upper_bound(hub->_Listeners, priority, {}, &Listener::Priority);
        hub->_Listeners.insert(place, {priority, std::move(listener)});
    }
}

void DbgListener::Remove(const LogDelegate& listener) {
    if (HasInstance()) {
        std::erase_if(_Instance->_Listeners, [&](const Listener& entry) { return entry.Callback == listener; });
    }
}

void DbgListener::WhenCreated() {
    const Callback<void(const LogEntry&)> handler(this, &DbgListener::OnLogMessage);
    _Subscription = Log::AddListener([handler, mainThread = std::this_thread::get_id()](const LogEntry& entry) {
        if (entry.IsFailure() && std::this_thread::get_id() == mainThread) {
            handler(entry);
        }
    });
}

void DbgListener::WhenDestroyed() {
    Log::RemoveListener(_Subscription);
}

void DbgListener::WhenQuitting() {
    _ApplicationExited = true;
}

void DbgListener::OnLogMessage(const LogEntry& entry) {
    std::erase_if(_Listeners, [](const Listener& listener) { return !listener.Callback; });
    const LogArgs args{entry.Type, entry.Message, entry.Stack};
    for (const Listener& listener : std::vector(_Listeners)) {
        listener.Callback(args);
    }
}

} // namespace Vantreel
