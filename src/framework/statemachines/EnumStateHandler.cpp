/*
 * Runs a state machine over numbered states. A request passes from `Switch` to `Accept`, which
 * picks the target, and `DoSwitch` carries it out, either inside the request or in the next
 * `Update`. While callbacks of a switch run, `_Switching` sends new requests to a queue, so a
 * switch is finished before the next begins. States can be added or replaced but not removed, so
 * the current state can be looked up without a null check.
 */
#include "framework/statemachines/EnumStateHandler.h"

#include "framework/core/Dbg.h"

namespace Vantreel {

std::string EnumStateHandlerBase::StateName() const {
    return _CurrentState ? _Names->ToString(*_CurrentState) : std::string();
}

// Null for a number out of range and for a gap between registered states. The check against
// `_StateCount` also keeps the index into `_MoreStates` within its size.
EnumStateHandlerBase::StateDesc* EnumStateHandlerBase::FindState(int state) {
    if (state < 0 || state >= _StateCount) {
        return nullptr;
    }
    if (state >= InlineStates) {
        return FindMoreState(state);
    }
    std::optional<StateDesc>& slot = _States[static_cast<std::size_t>(state)];
    return slot ? &*slot : nullptr;
}

EnumStateHandlerBase::StateDesc* EnumStateHandlerBase::FindMoreState(int state) {
    std::optional<StateDesc>& slot = _MoreStates[static_cast<std::size_t>(state - InlineStates)];
    return slot ? &*slot : nullptr;
}

// Must follow every change to a state's update callbacks, or `Update` would skip new listeners.
void EnumStateHandlerBase::NoteUpdates(int state) {
    if (state >= MaskedStates) {
        return;
    }
    const std::uint32_t bit = std::uint32_t{1} << state;
    const StateDesc* const desc = FindState(state);
    _StatesWithUpdates =
        desc && !desc->UpdateCB.Listeners().empty() ? _StatesWithUpdates | bit : _StatesWithUpdates & ~bit;
}

bool EnumStateHandlerBase::HasUpdates(int state) const {
    // States from 32 on have no bit, so they count as having updates and their callbacks are
    // looked up each time.
    return state >= MaskedStates || (_StatesWithUpdates & std::uint32_t{1} << state) != 0;
}

void EnumStateHandlerBase::Add(int state, StateDesc callbacks) {
    if (state < 0) {
        throw OutOfRangeError("A state cannot have a negative number");
    }
    _StateCount = std::max(_StateCount, state + 1);
    if (state < InlineStates) {
        _States[static_cast<std::size_t>(state)] = std::move(callbacks);
    } else {
        const auto more = static_cast<std::size_t>(state - InlineStates);
        // State 10 goes to index 2, so the vector grows to at least 3 entries; 8 and 9 stay empty,
        // and thus unregistered, until they are added.
        _MoreStates.resize(std::max(_MoreStates.size(), more + 1));
        _MoreStates[more] = std::move(callbacks);
    }
    NoteUpdates(state);
}

bool EnumStateHandlerBase::AddCallback(int state, StateCallback activate, StateCallback deactivate,
                                       StateCallback update) {
    StateDesc* const desc = FindState(state);
    if (desc) {
        desc->ActivateCB += std::move(activate);
        desc->DeactivateCB += std::move(deactivate);
        desc->UpdateCB += std::move(update);
        NoteUpdates(state);
    }
    return desc != nullptr;
}

bool EnumStateHandlerBase::RemoveCallback(int state, const StateCallback& activate, const StateCallback& deactivate,
                                          const StateCallback& update) {
    StateDesc* const desc = FindState(state);
    if (desc) {
        desc->ActivateCB -= activate;
        desc->DeactivateCB -= deactivate;
        desc->UpdateCB -= update;
        NoteUpdates(state);
    }
    return desc != nullptr;
}

bool EnumStateHandlerBase::Switch(int state, bool onlyDifferentState) {
    if (_Switching) {
        _SwitchQueue.push_back({state, onlyDifferentState});
        return false;
    }
    return Accept({state, onlyDifferentState});
}

bool EnumStateHandlerBase::Accept(StateSwitch request) {
    // Before the first switch the current state counts as 0, so a request for 0 that asks for a
    // different state is refused.
    if (request.OnlyDifferentState && request.State == _CurrentState.value_or(0)) {
        return false;
    }
    // Overwrites an earlier target that is still waiting, which is how the last deferred request
    // wins.
    _NextState = FindState(request.State) ? std::optional(request.State) : std::nullopt;
    DebugOnSwitch(_CurrentState.value_or(0), _NextState.value_or(0));
    return _Mode == ESwitchMode::Immediate && DoSwitch();
}

bool EnumStateHandlerBase::DoSwitch() {
    bool switched = _NextState.has_value();
    if (switched) {
        _Switching = true;
        EnterNextState();
        _Switching = false;
    }
    // In immediate mode `Accept` carries out each queued request at once, through a nested call of
    // this method. In deferred mode it only sets the target, which waits for the next `Update`.
    while (!_SwitchQueue.empty()) {
        const StateSwitch request = _SwitchQueue.front();
        // Removed before it is served, since the nested call drains the same queue and would serve
        // it again.
        _SwitchQueue.erase(_SwitchQueue.begin());
        switched = Accept(request);
    }
    return switched;
}

// Each step catches its own exceptions, so a failing callback neither stops the switch halfway nor
// keeps `DoSwitch` from clearing `_Switching`.
void EnumStateHandlerBase::EnterNextState() {
    const std::optional<int> left = _CurrentState;
    const int entered = *_NextState;
    try {
        if (left) {
            FindState(*left)->DeactivateCB();
        }
    } catch (const std::exception& exception) {
        Dbg::Error("Caught exception while deactivating state: {0}. Exception: {1}", StateName(), exception);
    }

    // Set between the two callbacks: leaving still sees the old state and its elapsed time,
    // entering sees the new state at time 0. The names in the error messages follow from this too.
    _CurrentState = entered;
    _NextState.reset();
    ElapsedTime = 0.0f;
    try {
        FindState(entered)->ActivateCB();
    } catch (const std::exception& exception) {
        Dbg::Error("Caught exception while activating state: {0}. Exception: {1}", StateName(), exception);
    }

    try {
        OnStateChanged(left.value_or(0), entered);
    } catch (const std::exception& exception) {
        Dbg::Error("Caught exception while switching state: {0}", exception);
    }
}

bool EnumStateHandlerBase::Update() {
    // A waiting switch comes first, so the state just entered gets its update in the same frame.
    const bool switched = _Mode == ESwitchMode::Deferred && DoSwitch();
    if (_CurrentState) {
        if (HasUpdates(*_CurrentState)) {
            FindState(*_CurrentState)->UpdateCB();
        }
        // Added after the callbacks, so the first update after a deferred switch sees an elapsed
        // time of 0.
        ElapsedTime += Time::DeltaTime();
    }
    return switched;
}

bool EnumStateHandlerBase::UpdatesOnlyTime() const {
    // A queued request counts as waiting too, because `DoSwitch` drains the queue even without a
    // target.
    const bool switchWaits = _Mode == ESwitchMode::Deferred && (_NextState || !_SwitchQueue.empty());
    return !switchWaits && (!_CurrentState || !HasUpdates(*_CurrentState));
}

} // namespace Vantreel
