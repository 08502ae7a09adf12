/*
 * Holds the handlers through which level unloads and application restarts reach the signal
 * channels. A restart arrives through the hook, while `LevelWillUnload` has to be called by
 * whoever changes the level.
 */
#include "framework/signals/Signal.h"

#include "framework/core/Hooks.h"

namespace Vantreel {
namespace {

/// Channels register at their first use, which can be in a static initialiser.
struct Handlers {
    SafeDelegate<> LevelWillUnload;
    SafeDelegate<> ApplicationRestart;
};

} // namespace

HOOK(ApplicationRestart, Signal<>::ApplicationRestart);

void Signal<>::LevelWillUnload() {
    SafeCall(Immortal<Handlers>().LevelWillUnload);
}

void Signal<>::ApplicationRestart() {
    SafeCall(Immortal<Handlers>().ApplicationRestart);
}

void Signal<>::RegisterLevelWillUnload(Callback<void()> handler) {
    Immortal<Handlers>().LevelWillUnload += std::move(handler);
}

void Signal<>::UnregisterLevelWillUnload(const Callback<void()>& handler) {
    Immortal<Handlers>().LevelWillUnload -= handler;
}

// Has no counterpart that removes a handler, so an owner should register just once.
void Signal<>::RegisterApplicationRestart(Callback<void()> handler) {
    Immortal<Handlers>().ApplicationRestart += std::move(handler);
}

} // namespace Vantreel
