/*
 * Owns the tutorial's event listeners and ends them by success, failure, cancellation or timeout.
 * `Add` gives a listener its id, stores it and subscribes it; `CancelListener` and the per-frame
 * update take it out of the list before ending it. `Succeed` and `Fail` both pass through
 * `Expire`, which drops the callbacks and the subscription.
 */
#include "tutorial/TutorialUtils.h"

#include "framework/core/Globals.h"
#include "metagame/api/ServerSavegame.h"

namespace Vantreel {

REFLECT(TutorialUtils, type) {}

GLOBAL(TutorialUtils, GlobalAttribute::EOption::DestroyOnLoad);

using ListenerBase = TutorialUtils::TutorialEventListenerBase;

ListenerBase::TutorialEventListenerBase(ETutorialFlags flag, float timeout, SafeDelegate<> success, SafeDelegate<> fail)
    : _TutorialFlag(flag), _Success(std::move(success)), _Fail(std::move(fail)) {
    // Measured in unscaled time, so a timeout runs on while a tutorial step holds game time at
    // zero.
    if (timeout > NoTimeout) {
        _TimeoutAtUnscTime = Time::UnscaledTime() + timeout;
    }
}

void ListenerBase::Succeed() {
    if (_TutorialFlag != ETutorialFlags::None) {
        TutorialTracker::Set({_TutorialFlag});
        // `Set` changes the savegame in memory only, hence the explicit save.
        ServerSavegame::Save();
    }
    // Moved out first because `Expire` clears both callbacks. The call comes last, so the callback
    // meets a listener that is already expired and unsubscribed.
    SafeDelegate<> success = std::move(_Success);
    Expire();
    SafeCall(success);
}

void ListenerBase::Fail() {
    SafeDelegate<> fail = std::move(_Fail);
    Expire();
    SafeCall(fail);
}

void ListenerBase::Expire() {
    // Makes a repeated end harmless: `Unsubscribe` runs once.
    if (_State == EState::Expired) {
        return;
    }
    _State = EState::Expired;
    _Success = {};
    _Fail = {};
    Unsubscribe();
}

void ListenerBase::EndAs(ETutorialListenerCancel method) {
    switch (method) {
    case ETutorialListenerCancel::Silently:
        Expire();
        return;
    case ETutorialListenerCancel::Succeed:
        Succeed();
        return;
    case ETutorialListenerCancel::Fail:
        Fail();
        return;
    }
    // Reached only by a number outside the enum, such as one cast from an integer.
    throw OutOfRangeError(Format("No way to cancel a tutorial listener is numbered {0}", ToInt(method)));
}

Ref<TutorialUtils> TutorialUtils::Instance() {
    return Globals<TutorialUtils>::Instance();
}

bool TutorialUtils::IsFlagDone(ETutorialFlags flag) {
    return flag != ETutorialFlags::None && TutorialTracker::IsSet(flag);
}

int TutorialUtils::Add(std::unique_ptr<TutorialEventListenerBase> listener) {
    listener->Id = _NextListenerId++;
    // The reference is taken before the move empties `listener`. It stays valid when the vector
    // grows, because the listener itself lives on the heap.
    TutorialEventListenerBase& added = *listener;
    _Listeners.push_back(std::move(listener));
    added._State = TutorialEventListenerBase::EState::WaitingForEvent;
    // Subscribing comes last, so an event that arrives at once finds a listener with an id, in the
    // list and waiting.
    added.Subscribe();
    return added.Id;
}

bool TutorialUtils::CancelListener(int id, ETutorialListenerCancel method) {
    const Ref<TutorialUtils> owner = Instance();
    return owner && owner->CancelListenerInt(id, method);
}

bool TutorialUtils::CancelListenerInt(int id, ETutorialListenerCancel method) {
    const auto found = std::ranges::find(_Listeners.rbegin(), _Listeners.rend(), id, &TutorialEventListenerBase::Id);
    if (found == _Listeners.rend()) {
        return false;
    }
    // Out of the list first: its callback may add or cancel listeners.
    std::unique_ptr<TutorialEventListenerBase> listener = std::move(*found);
    // A reverse iterator's `base()` lies one element further on, so it is stepped once first. For
    // the last of three, `found.base()` is `end()`, while `std::next(found).base()` is index 2.
    _Listeners.erase(std::next(found).base());
    listener->Cancel(method);
    return true;
}

void TutorialUtils::WhenUpdated() {
    const float now = Time::UnscaledTime();
    // Going backwards, an erase shifts only listeners already visited. The size is checked again
    // because `TimedOut` may lead to cancellations: if index 4 of five times out and two more are
    // cancelled, two remain, and indices 3 and 2 are skipped.
    for (std::size_t index = _Listeners.size(); index-- > 0;) {
        if (index >= _Listeners.size() || now < _Listeners[index]->TimeoutAtUnscaledTime()) {
            continue;
        }
        // Held here, the listener outlives its removal from the list until `TimedOut` returns.
        std::unique_ptr<TutorialEventListenerBase> listener = std::move(_Listeners[index]);
        _Listeners.erase(_Listeners.begin() + static_cast<std::ptrdiff_t>(index));
        listener->TimedOut();
    }
}

} // namespace Vantreel
