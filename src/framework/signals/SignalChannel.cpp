/*
 * Ties a channel to the events around it: the dispatcher's pass, level unloads and restarts. The
 * first delayed payload registers the channel with the dispatcher, and the next level unload
 * delivers what is left and ends that registration.
 */
#include "framework/signals/SignalChannel.h"

#include "engine/core/TypeName.h"
#include "framework/core/Dbg.h"
#include "framework/signals/DelayedSignalDispatcher.h"
#include "framework/signals/Signal.h"

namespace Vantreel {

SignalChannelBase::SignalChannelBase(const std::type_info& payloadType) : _PayloadType(payloadType) {
    Signal<>::RegisterLevelWillUnload({this, &SignalChannelBase::OnLevelWillUnload});
    Signal<>::RegisterApplicationRestart({this, &SignalChannelBase::ApplicationRestart});
}

// Returning false makes `Lock` fail, so the caller skips its delivery and leaves the running one
// locked.
bool SignalChannelBase::RefuseReentry() const {
    Dbg::Error("Signal Ignored: Immediate {0} signal was fired again while being received, causing an infinite "
               "loop. Consider using Signal.FireDelayed(..) instead. -- QD",
               SimpleTypeName(_PayloadType));
    return false;
}

void SignalChannelBase::Schedule(Queue& queue) {
    // Only the change from null registers; a second registration would dispatch the queue twice a
    // frame.
    if (!std::exchange(_DelayedEvents, &queue)) {
        DelayedSignalDispatcher::RegisterDelayedDispatch({this, &SignalChannelBase::DispatchDelayedEvents});
    }
}

void SignalChannelBase::DispatchDelayedEvents() {
    // A level unload earlier in the dispatcher's pass may have taken the queue away.
    if (_DelayedEvents) {
        _DelayedEvents->Dispatch();
    }
}

void SignalChannelBase::OnLevelWillUnload() {
    // Delivery comes first, while the listeners are still there. Payloads that they add during it
    // land in the queue again and are cleared below.
    DispatchDelayedEvents();
    if (Queue* const queue = std::exchange(_DelayedEvents, nullptr)) {
        DelayedSignalDispatcher::UnregisterDelayedDispatch({this, &SignalChannelBase::DispatchDelayedEvents});
        queue->Clear();
    }
    KeepOnlyListenersWith(SurvivesLevelUnload);
}

void SignalChannelBase::ApplicationRestart() {
    // No listener has a mark in common with 0, so all of them go.
    KeepOnlyListenersWith(0);
}

} // namespace Vantreel
