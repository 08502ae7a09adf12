#pragma once

#include "engine/core/TypeName.h"
#include "framework/core/Dbg.h"
#include "framework/statemachines/ActivityState.h"
#include "framework/statemachines/EnumStateHandler.h"
#include "framework/statemachines/GameState.h"

namespace Vantreel {

/// The flow of one half of the game: phases that are `GameState` components on or below its object, and objects that
/// are shown by phase. A derived machine calls these hooks first in its own, and `Setup` in `WhenCreated`.
template <NamedEnum EnumType, class DerivedType>
class GlobalStatemachine : public SceneBehaviour {
    REFLECTED_TEMPLATE(GlobalStatemachine, SceneBehaviour) {}

public:
    static Ref<DerivedType> Instance() { return static_cast<DerivedType*>(_Instance.Get()); }

    /// The phase last entered, never a pending one; the enum's zero without a machine.
    static EnumType ActiveStateId() { return _Instance ? _Instance->_StateHandler.CurrentState() : EnumType(); }

    /// Empty in a phase that has no component.
    static Ref<GameState<EnumType>> ActiveState() { return _Instance ? _Instance->_ActiveState : nullptr; }

    /// The current phase's component is of exactly that class.
    template <class T>
    static bool IsActive() {
        const Ref<GameState<EnumType>> state = ActiveState();
        return state && &state->GetType() == &T::StaticType();
    }

    /// Only one machine may live at a time, so finding one to destroy is an error.
    static void ForceDestroyInstance() {
        if (const auto machine = std::exchange(_Instance, nullptr)) {
            Dbg::Error("ForceDestroy {0}", SimpleTypeName<DerivedType>());
            Destroy(machine->GetSceneObject());
        }
    }

    /// The phase is entered in the machine's next update after the delay, which is game time; `onSwitch` runs before
    /// that. Requests made while a delayed one waits queue behind it. One for the current phase is dropped.
    void SwitchState(EnumType stateId, float delayForSeconds = 0.0f, Callback<void()> onSwitch = nullptr) {
        StateSwitch request{stateId, delayForSeconds, std::move(onSwitch)};
        if (_Switching || !(delayForSeconds <= 0.0f)) {
            _QueuedSwitches.push_back(std::move(request));
        } else {
            const SwitchingScope switching(*this);
            DoSwitchState(request);
        }
        if (!_Switching && !_QueuedSwitches.empty()) {
            StartRoutine(DelaySwitch());
        }
    }

protected:
    void WhenCreated() override { _Instance = this; }

    void WhenStarted() override {
        for (const auto& state : _StateHandlers) {
            state->Statemachine_StateInit(*this);
        }
    }

    void WhenUpdated() override { _StateHandler.Update(); }
    void WhenDestroyed() override { _Instance = nullptr; }

    /// Finds the phases' components and requests the enum's zero phase.
    void Setup(const ActivityStateProperty<EnumType>& activityPropery) {
        _ActivityState = ActivityState(activityPropery);
        _StateHandlers = GetComponentsInChildren<GameState<EnumType>>(EInactive::Include);
        for (const EnumType stateId : EnumValues<EnumType>()) {
            const auto found = std::ranges::find(_StateHandlers, stateId, &GameState<EnumType>::StateId);
            AddPhase(stateId, found == _StateHandlers.end() ? nullptr : *found);
        }
        _StateHandler.SwitchImmediate(EnumType(), false);
    }

private:
    struct StateSwitch {
        EnumType StateId;
        float DelayForSeconds;
        Callback<void()> OnSwitch;
    };

    /// Makes other requests queue, however the one being served ends.
    struct SwitchingScope {
        explicit SwitchingScope(GlobalStatemachine& machine) : Machine(machine) { Machine._Switching = true; }
        ~SwitchingScope() { Machine._Switching = false; }

        GlobalStatemachine& Machine;
    };

    void AddPhase(EnumType stateId, Ref<GameState<EnumType>> state) {
        const auto enter = [this, stateId, state] {
            _ActiveState = state;
            _ActivityState.SetState(stateId);
            if (state) {
                state->Statemachine_StateActivate();
            }
        };
        Callback<void()> leave;
        if (state) {
            state->SetEnabled(false);
            leave = {state, &GameState<EnumType>::Statemachine_StateDeactivate};
        }
        _StateHandler.Add(stateId, {this, enter}, std::move(leave));
    }

    void DoSwitchState(const StateSwitch& request) {
        _StateHandler.SwitchImmediate(request.StateId, true);
        request.OnSwitch();
    }

    Routine DelaySwitch() {
        const SwitchingScope switching(*this);
        while (!_QueuedSwitches.empty()) {
            const StateSwitch request = std::move(_QueuedSwitches.front());
            _QueuedSwitches.pop_front();
            if (request.DelayForSeconds > 0.0f) {
                co_yield Seconds(request.DelayForSeconds);
            }
            DoSwitchState(request);
        }
    }

    static inline Ref<GlobalStatemachine> _Instance;

    Ref<GameState<EnumType>> _ActiveState;
    ActivityState<EnumType> _ActivityState;
    EnumStateHandler<EnumType> _StateHandler{ESwitchMode::Deferred};
    std::vector<Ref<GameState<EnumType>>> _StateHandlers;
    bool _Switching = false;
    std::deque<StateSwitch> _QueuedSwitches;
};

} // namespace Vantreel
