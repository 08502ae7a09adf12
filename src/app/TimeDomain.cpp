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

} // namespace

REFLECT(TimeDomain, type) {}
GLOBAL(TimeDomain);

TimeDomain& TimeDomain::Instance() {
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
    _TickList(Time::DeltaTime());

    _Tick500msAccumulator += Time::DeltaTime() * MillisecondsPerSecond;
    while (_Tick500msAccumulator >= SlowTickMilliseconds) {
        _Tick500msList();
        _Tick500msAccumulator -= SlowTickMilliseconds;
    }
}

} // namespace Vantreel
