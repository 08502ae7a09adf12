#include "framework/statemachines/StateTransitionHandler.h"

#include "engine/text/Strings.h"
#include "framework/core/Globals.h"

namespace Vantreel {
namespace {

void Play(const std::vector<Ref<StateTransitionHandler>>& handlers) {
    for (const Ref<StateTransitionHandler>& handler : handlers) {
        if (!handler || handler->IsTransitioning()) {
            return;
        }
        handler->DoTrigger();
    }
}

} // namespace

REFLECT(StateTransitionHandler, type) {
    type.FIELD(Trigger).FIELD(Transition).FIELD(FromState).FIELD(ToState).FIELD(_UseUnscaledTime);
}

void StateTransitionHandler::WhenEnabled() {
    Super::WhenEnabled();
    if (Trigger == ETriggerMode::OnEnable) {
        TransitionManager::Trigger(*this);
    }
}

void StateTransitionHandler::OnActivate(std::string_view fromState) {
    TriggerFor(EActivityTrigger::OnActivate, EActivityTrigger::OnActivateFromState,
               Strings::EqualsIgnoreCase(fromState, FromState));
}

void StateTransitionHandler::OnRemainActive(std::string_view fromState) {
    TriggerFor(EActivityTrigger::OnRemainActive, EActivityTrigger::OnRemainActiveFromState,
               Strings::EqualsIgnoreCase(fromState, FromState));
}

void StateTransitionHandler::OnDeactivate(std::string_view toState) {
    TriggerFor(EActivityTrigger::OnDeactivate, EActivityTrigger::OnDeactivateToState,
               Strings::EqualsIgnoreCase(toState, ToState));
}

void StateTransitionHandler::TriggerFor(EActivityTrigger always, EActivityTrigger whenNamed, bool isNamed) {
    if (ActivityTransition() && (HasFlag(Transition, always) || (HasFlag(Transition, whenNamed) && isNamed))) {
        DoTrigger();
    }
}

void StateTransitionHandler::OnRuntimeInspectorGUI(RuntimeInspectorArgs& args) {
    args.Buttons.push_back({"Trigger Effect", {this, &StateTransitionHandler::DoTrigger}});
}

REFLECT(TransitionManager, type) {}
GLOBAL(TransitionManager);

Ref<TransitionManager> TransitionManager::Instance() {
    return Globals<TransitionManager>::Instance();
}

void TransitionManager::Trigger(StateTransitionHandler& handler) {
    const Ref<TransitionManager> manager = Instance();
    if (manager && std::ranges::count(manager->_TriggerHandler, Ref(&handler)) == 0) {
        manager->_TriggerHandler.push_back(handler);
    }
}

void TransitionManager::WhenLateUpdated() {
    // Handlers that these enable are fired in the next frame.
    for (const Ref<StateTransitionHandler>& handler : std::exchange(_TriggerHandler, {})) {
        if (handler && handler->GetSceneObject().ActiveInHierarchy() &&
            handler->Trigger != StateTransitionHandler::ETriggerMode::FromCode) {
            Guarded("OnTrigger", handler.Get(), [&handler] { handler->DoTrigger(); });
        }
    }
}

REFLECT(StateTransitionsCollection, type) {
    type.FIELD(OneShotHandlers).FIELD(RepetitiveHandlers);
}

void StateTransitionsCollection::PlayOneShot() {
    Play(OneShotHandlers);
}

void StateTransitionsCollection::PlayRepetitive() {
    Play(RepetitiveHandlers);
}

bool StateTransitionsCollection::IsTransitioning() const {
    const auto isPlaying = [](const Ref<StateTransitionHandler>& handler) {
        return handler && handler->IsTransitioning();
    };
    return std::ranges::any_of(OneShotHandlers, isPlaying) || std::ranges::any_of(RepetitiveHandlers, isPlaying);
}

void StateTransitionsCollection::ForceEnd() {
    ForEachHandler(&StateTransitionHandler::ForceEnd);
}

void StateTransitionsCollection::OnRuntimeInspectorGUI(RuntimeInspectorArgs& args) {
    args.Buttons.push_back({"Play Effects", {this, [this] { ForEachHandler(&StateTransitionHandler::DoTrigger); }}});
}

void StateTransitionsCollection::ForEachHandler(void (StateTransitionHandler::*action)()) {
    for (const auto* handlers : {&OneShotHandlers, &RepetitiveHandlers}) {
        for (const Ref<StateTransitionHandler>& handler : *handlers) {
            if (handler) {
                (handler.Get()->*action)();
            }
        }
    }
}

} // namespace Vantreel
