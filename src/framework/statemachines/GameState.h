#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

template <NamedEnum EnumType, class DerivedType>
class GlobalStatemachine;

/// The logic of one phase of a `GlobalStatemachine`. The component is enabled only while its phase runs.
template <NamedEnum EnumType>
class GameState : public SceneBehaviour {
    REFLECTED_TEMPLATE(GameState, SceneBehaviour) {}

public:
    virtual EnumType StateId() const = 0;

protected:
    /// Once, before the machine's first frame.
    virtual void OnInit() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}

    /// A routine that outlasts the phase, and ends with the machine.
    RoutineHandle StartRoutineOnStatemachine(Routine routine) {
        return _Statemachine->StartRoutine(std::move(routine));
    }

private:
    template <NamedEnum, class>
    friend class GlobalStatemachine;

    void Statemachine_StateInit(SceneBehaviour& statemachine) {
        _Statemachine = statemachine;
        OnInit();
    }

    void Statemachine_StateActivate() {
        SetEnabled(true);
        try {
            OnActivate();
        } catch (...) {
            SetEnabled(false);
            throw;
        }
    }

    void Statemachine_StateDeactivate() {
        try {
            OnDeactivate();
        } catch (...) {
            SetEnabled(false);
            throw;
        }
        SetEnabled(false);
    }

    Ref<SceneBehaviour> _Statemachine;
};

/// A phase that can be reached from anywhere, also while it is not the current one. Overrides call these first.
template <NamedEnum EnumType, class DerivedType>
class GlobalGameState : public GameState<EnumType> {
    REFLECTED_TEMPLATE(GlobalGameState, GameState<EnumType>) {}

public:
    static Ref<DerivedType> Instance() { return _Instance; }

protected:
    void WhenCreated() override { Publish(); }
    void OnInit() override { Publish(); }
    void OnActivate() override { Publish(); }
    void WhenDestroyed() override { _Instance = nullptr; }

private:
    void Publish() { _Instance = static_cast<DerivedType*>(this); }

    static inline Ref<DerivedType> _Instance;
};

} // namespace Vantreel
