/*
 * Gives signal channels a call once a frame in which to deliver their delayed payloads. The start
 * hook creates the one global behaviour, and its update runs whatever is registered at that time.
 */
#include "framework/signals/DelayedSignalDispatcher.h"

#include "framework/core/Globals.h"
#include "framework/core/Hooks.h"
#include "framework/core/SafeDelegate.h"

namespace Vantreel {
namespace {

// Belongs to no instance, so a channel can register before the dispatcher exists.
SafeDelegate<> DispatchDelayedEvents;

} // namespace

REFLECT(DelayedSignalDispatcher, type) {}

// Only the start hook makes one, and a restart does not run that again.
GLOBAL(DelayedSignalDispatcher, GlobalAttribute::EOption::DontDestroyOnApplicationRestart);
HOOK(ApplicationStartMethod, DelayedSignalDispatcher::ApplicationStartMethod);

void DelayedSignalDispatcher::RegisterDelayedDispatch(Callback<void()> dispatchDelayedEvents) {
    DispatchDelayedEvents += std::move(dispatchDelayedEvents);
}

void DelayedSignalDispatcher::UnregisterDelayedDispatch(const Callback<void()>& dispatchDelayedEvents) {
    DispatchDelayedEvents -= dispatchDelayedEvents;
}

void DelayedSignalDispatcher::ApplicationStartMethod() {
    Globals<DelayedSignalDispatcher>::Create();
}

void DelayedSignalDispatcher::WhenUpdated() {
    SafeCall(DispatchDelayedEvents);
}

} // namespace Vantreel
