#pragma once

#include "framework/statemachines/ActivityState.h"

namespace Vantreel {

class ITransitionHandler;
class SafeCoroutine;

/// The machinery of `TransitioningActivityState`, with states as numbers.
class TransitioningActivityStateBase : public Trackable {
public:
    TransitioningActivityStateBase(const TransitioningActivityStateBase&) = delete;
    TransitioningActivityStateBase& operator=(const TransitioningActivityStateBase&) = delete;

    /// A handler of the running switch is still waited for.
    bool IsInTransition() const;

protected:
    TransitioningActivityStateBase(const ActivityStatePropertyBase& property, const EnumTable& names)
        : _Property(property), _Names(names) {}
    ~TransitioningActivityStateBase() override;

    void Init(int initialState);
    void SwitchTo(int nextState);

    std::optional<int> _TransitionFromState;
    int _State = 0;

private:
    using Handlers = std::vector<Ref<ITransitionHandler>>;

    /// Without a previous state, every object either enters or leaves.
    void SwitchStates(std::optional<int> previousState);
    Routine DoTransition(std::string stateName, std::string nextStateName);
    /// True while a frame must pass for the handlers.
    bool KeepWaitingFor(Handlers& handlers) const;
    void SwitchObjects();
    void FinishTransition();
    void ForceStateTransition();

    const ActivityStatePropertyBase& _Property;
    const EnumTable& _Names;
    bool _Initialized = false;
    bool _ForceFinishTransition = false;
    Routine _ActiveTransition;
    Shared<SafeCoroutine> _Runner;
    std::vector<Ref<SceneObject>> _ActivateObjects;
    std::vector<Ref<SceneObject>> _DeactivateObjects;
    Handlers _ActivatingTransitions;
    Handlers _RemainActiveTransitions;
    Handlers _DeactivateTransitions;
};

/// An `ActivityState` whose switches are animated by the transition handlers on its objects: those that leave stay
/// until their handlers have finished, then all objects swap in one frame and the entering handlers play.
template <NamedEnum T>
class TransitioningActivityState final : public TransitioningActivityStateBase {
public:
    /// The property is borrowed, and no object is touched before `Init`.
    explicit TransitioningActivityState(const ActivityStateProperty<T>& property)
        : TransitioningActivityStateBase(property, EnumTableOf<T>()) {}

    /// Shows the first state at once.
    void Init(T initialState) { TransitioningActivityStateBase::Init(ToInt(initialState)); }

    /// A switch that is still running is first forced to its end.
    void SwitchTo(T nextState) { TransitioningActivityStateBase::SwitchTo(ToInt(nextState)); }

    /// During a switch, its target.
    T State() const { return static_cast<T>(_State); }

    /// Where the running switch comes from; otherwise the same as `State`.
    std::optional<T> TransitionFromState() const {
        return _TransitionFromState ? std::optional(static_cast<T>(*_TransitionFromState)) : std::nullopt;
    }
};

} // namespace Vantreel
