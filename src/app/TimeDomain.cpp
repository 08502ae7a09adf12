/*
 * Serves two lists of listeners from one per-frame update: one is called every frame, the other
 * whenever enough game time has accumulated. Changes to the lists are handed to DoOnMainThread, so
 * they happen at once on the main thread and otherwise when its queue is next run.
 */
#include "app/TimeDomain.h"

#include "app/DoOnMainThread.h"
#include "engine/time/Time.h"
#include "framework/core/Globals.h"

namespace Vantreel {
namespace {

constexpr float MillisecondsPerSecond = 1000;
constexpr float SlowTickMilliseconds = 500;

template <class Signature>
void AddOnce(Delegate<Signature>& listeners, const Callback<Signature>& listener) {
    if (!listeners.Contains(listener)) {
        listeners += listener;
    }
}

/// Walks the listeners as they were when the tick began, since a listener may change them.
template <class... Args>
void Tick(const Delegate<void(Args...)>& listeners, Args... arguments) {
    const Delegate<void(Args...)> snapshot = listeners;
    for (const Callback<void(Args...)>& listener : snapshot.Listeners()) {
        // Asks the live list again, because a listener called earlier in this walk may have
        // removed this one.
        if (listeners.Contains(listener)) {
            listener(arguments...);
        }
    }
}

} // namespace

REFLECT(TimeDomain, type) {}
GLOBAL(TimeDomain);

TimeDomain& TimeDomain::Instance() {
    // Brings up the queue's global first, since other threads that register listeners cannot
    // create it.
    DoOnMainThread::Instance();
    return *Globals<TimeDomain>::Instance();
}

void TimeDomain::RegisterToTick(Callback<void(float)> action) {
    DoOnMainThread::Execute(Bind(this, [this, action] { AddOnce(_TickList, action); }));
}

void TimeDomain::DeRegisterFromTick(Callback<void(float)> action) {
    DoOnMainThread::Execute(Bind(this, [this, action] { _TickList -= action; }));
}

void TimeDomain::RegisterToTick500ms(Callback<void()> action) {
    DoOnMainThread::Execute(Bind(this, [this, action] { AddOnce(_Tick500msList, action); }));
}

void TimeDomain::DeRegisterFromTick500ms(Callback<void()> action) {
    DoOnMainThread::Execute(Bind(this, [this, action] { _Tick500msList -= action; }));
}

void TimeDomain::WhenUpdated() {
    Tick(_TickList, Time::DeltaTime());

    _Tick500msAccumulator += Time::DeltaTime() * MillisecondsPerSecond;
    // A long frame can owe several slow ticks: 1200 ms accumulated gives two, and the remaining
    // 200 ms carry over.
    while (_Tick500msAccumulator >= SlowTickMilliseconds) {
        Tick(_Tick500msList);
        _Tick500msAccumulator -= SlowTickMilliseconds;
    }
}

} // namespace Vantreel
