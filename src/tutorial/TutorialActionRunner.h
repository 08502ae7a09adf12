#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class TutorialBase;
class TutorialCondition;

/// Runs a tutorial script in a scene: the steps and conditions on its direct children, collected in child order when it
/// is created. Conditions earlier in the list take precedence over later ones, and an active blocking condition holds
/// the steps. The plain runner switches neither on by itself; the runners derived from it decide when to.
class TutorialActionRunner : public SceneBehaviour {
    REFLECTED(TutorialActionRunner, SceneBehaviour);

public:
    /// Some condition from the last active one on is a build action that is still waited for.
    bool HasPendingBuildActions() const;
    /// Finishes and removes the head step; false, doing nothing, with fewer than two steps left.
    bool SkipStep();

    const std::vector<Ref<TutorialBase>>& Actions() const { return _Actions; }
    const std::vector<Ref<TutorialCondition>>& Conditions() const { return _Conditions; }

protected:
    /// Collects the children.
    void WhenCreated() override;
    /// Runs the conditions and the head step.
    void WhenUpdated() override;

    /// Runs conditions in order until one is active; whether that one blocks the steps.
    bool CheckConditions();

    std::vector<Ref<TutorialBase>> _Actions;
    bool _RunActions = false;
    bool _RunConditions = false;

private:
    std::vector<Ref<TutorialCondition>> _Conditions;
    /// Index of the condition that was active last; -1 for none.
    int _LastRunCondition = -1;
};

} // namespace Vantreel
