#pragma once

#include "framework/effects/EffectHandle.h"
#include "tutorial/TutorialTracker.h"

namespace Vantreel {

class TutorialBase;

/// A one-time hint of normal play: once its trigger holds, it plays the tutorial steps on its direct children and
/// then books its flag, after which it never plays again for the player. Subclasses carry the trigger.
class FreeFlowTutorial : public SceneBehaviour {
    REFLECTED(FreeFlowTutorial, SceneBehaviour);

public:
    /// The flag that marks the hint as done.
    ETutorialFlags TutorialId = ETutorialFlags::None;

    /// Collects the steps and plays them.
    void StartTutorial();
    /// The hint's object is active itself, the hint was not done when it started, and its trigger holds.
    bool CheckTriggerCondition();
    /// Books the flag and ends the hint; only while it plays.
    void FinishTutorial();

    /// Marks the horde of interest on the island map.
    void ShowArrow3D();
    void HideArrow3D();

    bool IsActive() const { return _IsActive; }
    bool IsFullfilled() const { return _IsFullfilled; }

protected:
    FreeFlowTutorial() = default;

    /// Reads whether the hint is done already.
    void WhenStarted() override;
    virtual bool CheckTrigger() { return false; }
    virtual void Finished() {}
    virtual void Started() {}

    EffectHandle _Arrow3D;

private:
    void WhenUpdated() override;

    std::vector<Ref<TutorialBase>> _Actions;
    bool _IsActive = false;
    bool _IsFullfilled = false;
};

} // namespace Vantreel
