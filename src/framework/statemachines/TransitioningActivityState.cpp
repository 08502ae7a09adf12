/*
 * Swaps objects between states and lets the handlers on them animate before and after the swap. A
 * switch sorts the objects into leaving, staying and entering ones and gathers their handlers.
 * With no handlers it ends within the same call; otherwise a coroutine tells them of the switch
 * and polls them frame by frame. A swap empties the object lists it works on, so finishing a
 * switch twice changes nothing more. A running switch is forced to its end before a new one fills
 * the shared lists.
 */
#include "framework/statemachines/TransitioningActivityState.h"

#include "framework/core/CoroutineManager.h"
#include "framework/core/Dbg.h"
#include "framework/statemachines/StateTransitionHandler.h"

namespace Vantreel {
namespace {

using Handlers = std::vector<Ref<ITransitionHandler>>;

void GatherHandlers(const SceneObject& target, Handlers& handlers) {
    for (Component* component : target.Components()) {
        auto* const handler = ObjectCast<ITransitionHandler>(component);
        if (handler && component->Enabled() && handler->ActivityTransition()) {
            handlers.push_back(handler);
        }
    }
}

void Tell(const Handlers& handlers, void (ITransitionHandler::*event)(std::string_view), std::string_view state) {
    for (const Ref<ITransitionHandler>& handler : handlers) {
        if (handler) {
            (handler.Get()->*event)(state);
        }
    }
}

void SetAllActive(std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
    objects.clear();
}

} // namespace

TransitioningActivityStateBase::~TransitioningActivityStateBase() {
    // The routine runs on the global manager, which outlives this.
    if (_Runner) {
        _Runner->Stop();
    }
}

bool TransitioningActivityStateBase::IsInTransition() const {
    return !_DeactivateTransitions.empty() || !_ActivatingTransitions.empty() || !_RemainActiveTransitions.empty();
}

// The first force ends a switch left from earlier. The second completes the one started here, so
// the initial state appears without waiting for its handlers.
void TransitioningActivityStateBase::Init(int initialState) {
    ForceStateTransition();
    _TransitionFromState = _State = initialState;
    SwitchStates(std::nullopt);
    ForceStateTransition();
    _Initialized = true;
}

void TransitioningActivityStateBase::SwitchTo(int nextState) {
    if (!_Initialized) {
        Dbg::Error("Initialize state before switching to another state!");
        Init(nextState);
    } else if (nextState != _State) {
        // Must come before the lists are filled again, because the old switch still needs them to
        // swap its own objects.
        ForceStateTransition();
        _TransitionFromState = std::exchange(_State, nextState);
        SwitchStates(_TransitionFromState);
    }
}

void TransitioningActivityStateBase::SwitchStates(std::optional<int> previousState) {
    for (const ActivityStatePair& pair : _Property.Pairs) {
        if (!pair.Target) {
            continue;
        }
        const bool isShown = pair.IsShownIn(_State);
        // Without a previous state this is the opposite of `isShown`, so a shown object enters, a
        // hidden one leaves and none counts as staying.
        const bool wasShown = previousState ? pair.IsShownIn(*previousState) : !isShown;
        if (wasShown && isShown) {
            GatherHandlers(*pair.Target, _RemainActiveTransitions);
        } else if (wasShown) {
            _DeactivateObjects.push_back(pair.Target);
            GatherHandlers(*pair.Target, _DeactivateTransitions);
        } else if (isShown) {
            _ActivateObjects.push_back(pair.Target);
            GatherHandlers(*pair.Target, _ActivatingTransitions);
        }
    }
    if (!IsInTransition()) {
        FinishTransition();
        return;
    }
    _ActiveTransition = DoTransition(previousState ? _Names.ToString(*previousState) : "", _Names.ToString(_State));
    // If the routine throws, the objects are still swapped and the switch counts as finished.
    _Runner = CoroutineManager::StartSafeCoroutine(_ActiveTransition,
                                                   {this, [this](const std::exception&) { FinishTransition(); }});
}

Routine TransitioningActivityStateBase::DoTransition(std::string stateName, std::string nextStateName) {
    Tell(_DeactivateTransitions, &ITransitionHandler::OnDeactivate, nextStateName);
    Tell(_RemainActiveTransitions, &ITransitionHandler::OnRemainActive, stateName);
    while (KeepWaitingFor(_DeactivateTransitions)) {
        co_yield NextFrame;
    }
    SwitchObjects();
    Tell(_ActivatingTransitions, &ITransitionHandler::OnActivate, stateName);
    // The staying handlers were told before the swap but are waited for only here, so they do not
    // delay it.
    while (KeepWaitingFor(_RemainActiveTransitions) || KeepWaitingFor(_ActivatingTransitions)) {
        co_yield NextFrame;
    }
    FinishTransition();
}

bool TransitioningActivityStateBase::KeepWaitingFor(Handlers& handlers) const {
    if (_ForceFinishTransition) {
        for (const Ref<ITransitionHandler>& handler : handlers | std::views::reverse) {
            if (handler) {
                handler->ForceEnd();
            }
        }
        // An empty list makes the result false, so a forced routine runs past its wait without
        // yielding.
        handlers.clear();
    }
    // Even handlers that have finished already take one frame.
    const bool hadHandlers = !handlers.empty();
    std::erase_if(handlers,
                  [](const Ref<ITransitionHandler>& handler) { return !handler || !handler->IsTransitioning(); });
    return hadHandlers;
}

void TransitioningActivityStateBase::SwitchObjects() {
    // Activation comes last, so an object that two pairs put into both lists ends up active.
    SetAllActive(_DeactivateObjects, false);
    SetAllActive(_ActivateObjects, true);
}

void TransitioningActivityStateBase::FinishTransition() {
    _DeactivateTransitions.clear();
    _RemainActiveTransitions.clear();
    _ActivatingTransitions.clear();
    _ActiveTransition = nullptr;
    _TransitionFromState = _State;
    // Does nothing if the routine has swapped already, and makes up for the swap if it failed
    // before that point.
    SwitchObjects();
}

void TransitioningActivityStateBase::ForceStateTransition() {
    if (!_ActiveTransition) {
        return;
    }
    // A forced routine no longer waits, so one step takes it to its end.
    _ForceFinishTransition = true;
    Guarded("a forced state switch", nullptr, [this] { _ActiveTransition.Step(); });
    // Left set, it would cut short the waits of the next switch too.
    _ForceFinishTransition = false;
    _Runner->Stop();
    FinishTransition();
}

} // namespace Vantreel
