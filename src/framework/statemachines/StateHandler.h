#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// A state machine whose states have names, matched without regard to case. A switch is carried out in the next
/// `Update`, and exceptions of callbacks reach the caller.
class StateHandler {
public:
    using StateCallback = Callback<void()>;

    /// Seconds of game time in the current state.
    float ElapsedTime = 0.0f;

    void Add(std::string name, StateCallback activate, StateCallback deactivate, StateCallback update);

    /// A name that no state has cancels a pending switch.
    void Switch(std::string_view name);

    /// True when a switch was pending.
    bool Update();

    bool IsStateActive(std::string_view name) const;
    const std::string& StateName() const { return _StateName; }
    std::string NextStateName() const;

private:
    struct StateDesc {
        std::string Name;
        StateCallback ActivateCB;
        StateCallback DeactivateCB;
        StateCallback UpdateCB;
    };

    void EnterNextState();

    std::vector<Shared<StateDesc>> _States;
    Shared<StateDesc> _CurrentState;
    Shared<StateDesc> _NextState;
    std::string _StateName;
};

} // namespace Vantreel
