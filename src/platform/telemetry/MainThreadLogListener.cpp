/*
 * Subscribes a component to the log and hands it only the entries written on the thread that
 * called Init.
 */
#include "platform/telemetry/MainThreadLogListener.h"

#include <thread>

namespace Vantreel {

REFLECT(MainThreadLogListener, type) {}

void MainThreadLogListener::Init() {
    // A second subscription would overwrite the first id, which could then no longer be removed.
    if (_Subscription) {
        return;
    }
    _Subscription =
        Log::AddListener([self = Ref(this), mainThread = std::this_thread::get_id()](const LogEntry& entry) {
            // The thread is compared first, so other threads do not test the component reference.
            if (std::this_thread::get_id() == mainThread && self) {
                self->LogCallBack(entry);
            }
        });
}

void MainThreadLogListener::WhenDestroyed() {
    if (_Subscription) {
        Log::RemoveListener(*_Subscription);
    }
}

} // namespace Vantreel
