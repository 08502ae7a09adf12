#include "framework/statemachines/StateHandler.h"

#include "engine/text/Strings.h"

namespace Vantreel {

void StateHandler::Add(std::string name, StateCallback activate, StateCallback deactivate, StateCallback update) {
    _States.push_back(
        MakeShared<StateDesc>(std::move(name), std::move(activate), std::move(deactivate), std::move(update)));
}

void StateHandler::Switch(std::string_view name) {
    const auto state =
        std::ranges::find_if(_States, [name](const auto& each) { return Strings::EqualsIgnoreCase(each->Name, name); });
    _NextState = state == _States.end() ? nullptr : *state;
}

bool StateHandler::Update() {
    const bool switches = static_cast<bool>(_NextState);
    if (switches) {
        EnterNextState();
    }
    if (_CurrentState) {
        _CurrentState->UpdateCB();
        ElapsedTime += Time::DeltaTime();
    }
    return switches;
}

void StateHandler::EnterNextState() {
    if (_CurrentState) {
        _CurrentState->DeactivateCB();
    }
    // The leave callback may have replaced the target, or cancelled it.
    _CurrentState = std::exchange(_NextState, nullptr);
    if (_CurrentState) {
        ElapsedTime = 0.0f;
        _StateName = _CurrentState->Name;
        _CurrentState->ActivateCB();
    }
}

bool StateHandler::IsStateActive(std::string_view name) const {
    return Strings::EqualsIgnoreCase(_StateName, name);
}

std::string StateHandler::NextStateName() const {
    return _NextState ? _NextState->Name : std::string();
}

} // namespace Vantreel
