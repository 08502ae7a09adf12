#pragma once

#include "tutorial/GameplayHint.h"

namespace Vantreel {

/// Watches a situation beside a tutorial script: once it has held for `InitialDelay`, the condition is active, shows
/// its hint and, as a rule, holds the script until the situation is resolved.
class TutorialCondition : public SceneBehaviour {
    REFLECTED(TutorialCondition, SceneBehaviour);

public:
    /// Shown while the condition is active.
    GameplayHint::Setup Hint;
    /// Seconds for which the activation test must hold before the condition becomes active.
    float InitialDelay = 0.0f;
    /// After its first deactivation the condition never runs again.
    bool ActivateOnlyOnce = true;

    /// Switched off for good, or resolved.
    bool ConditionDisabled();
    bool IsActive() const { return _IsActive; }

    // The virtual operations follow in their fixed order.
protected:
    /// Whether the watched situation holds now.
    virtual bool CheckActivation() = 0;
    /// Whether the situation has been resolved.
    virtual bool CheckDeactivation() = 0;

public:
    /// One frame of the condition; whether it is active.
    virtual bool Run();
    /// Whether an active condition holds its runner's actions.
    virtual bool IsBlockingActions();

protected:
    /// Starts the activation delay.
    void WhenCreated() override;
    /// Each frame in which the activation test holds: counts down the delay, then shows the hint and becomes active.
    virtual void ConditionActivated();
    /// The active condition's situation was resolved.
    virtual void ConditionDeactivated();

public:
    /// Another condition of the runner took over: forget the hint without closing it, since the new one replaces it.
    virtual void Deactivated();

protected:
    TutorialCondition() = default;

    bool _IsActive = false;
    bool _ConditionIsDisabled = false;
    bool _IsHintVisible = false;

private:
    /// Seconds of the activation delay that remain.
    float _InternalDelayTimer = 0.0f;
};

} // namespace Vantreel
