#pragma once

#include "engine/ui/UIBehaviour.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Something on an object that plays when an animated state switch shows, keeps or hides that object.
class ITransitionHandler {
public:
    virtual void OnActivate(std::string_view fromState) = 0;
    virtual void OnRemainActive(std::string_view fromState) = 0;
    /// The object is hidden once the handler is no longer transitioning.
    virtual void OnDeactivate(std::string_view toState) = 0;
    virtual void ForceEnd() = 0;
    virtual bool IsTransitioning() const = 0;
    /// Whether it takes part in state switches.
    virtual bool ActivityTransition() const = 0;

protected:
    ~ITransitionHandler() = default;
};

/// Collects the buttons that a component offers to a debug inspector.
struct RuntimeInspectorArgs {
    struct Button {
        std::string Label;
        Callback<void()> Action;
    };

    std::vector<Button> Buttons;
};

/// A tween, effect or sound that plays when its object is enabled, in a state switch, or when code says so.
class StateTransitionHandler : public UIBehaviour, public ITransitionHandler {
    REFLECTED(StateTransitionHandler, UIBehaviour);

public:
    ENUM(ETriggerMode, ActivityTransition = 1, OnEnable = 2, FromCode = 3);
    FLAGS(EActivityTrigger, OnActivate = 1, OnDeactivate = 2, OnActivateFromState = 4, OnDeactivateToState = 8,
          OnRemainActive = 16, OnRemainActiveFromState = 32);

    ETriggerMode Trigger = ETriggerMode::OnEnable;
    /// The events of a state switch that fire it; the two names are matched without regard to case.
    EActivityTrigger Transition = EActivityTrigger::OnActivate;
    std::string FromState;
    std::string ToState;

    ETriggerMode TriggerMode() const { return Trigger; }

    /// Plays now, whatever the mode.
    void DoTrigger() { OnTrigger(); }

    void OnActivate(std::string_view fromState) final;
    void OnRemainActive(std::string_view fromState) final;
    void OnDeactivate(std::string_view toState) final;
    bool IsTransitioning() const override { return false; }
    bool ActivityTransition() const final { return Trigger == ETriggerMode::ActivityTransition; }

    void OnRuntimeInspectorGUI(RuntimeInspectorArgs& args);

protected:
    void WhenEnabled() override;
    virtual void OnTrigger() = 0;

    bool _UseUnscaledTime = false;

private:
    void TriggerFor(EActivityTrigger always, EActivityTrigger whenNamed, bool isNamed);
};

/// Fires the handlers that were enabled during a frame after all its updates, each once.
class TransitionManager final : public SceneBehaviour {
    REFLECTED(TransitionManager, SceneBehaviour);

public:
    static Ref<TransitionManager> Instance();
    static void Trigger(StateTransitionHandler& handler);

private:
    void WhenLateUpdated() override;

    std::vector<Ref<StateTransitionHandler>> _TriggerHandler;
};

/// Handlers that a screen plays together.
class StateTransitionsCollection final : public SceneBehaviour {
    REFLECTED(StateTransitionsCollection, SceneBehaviour);

public:
    std::vector<Ref<StateTransitionHandler>> OneShotHandlers;
    std::vector<Ref<StateTransitionHandler>> RepetitiveHandlers;

    /// Both stop at the first handler that is missing or still playing.
    void PlayOneShot();
    void PlayRepetitive();

    bool IsTransitioning() const;
    void ForceEnd();

    void OnRuntimeInspectorGUI(RuntimeInspectorArgs& args);

private:
    void ForEachHandler(void (StateTransitionHandler::*action)());
};

} // namespace Vantreel
