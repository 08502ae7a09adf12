#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// One step of a tutorial script: the runner that owns it counts down its delay while it is at the head of the script,
/// then calls `Run` once per frame until it reports completion.
///
/// A step is a component on a direct child of its runner, registered by name with its authored fields like any
/// component:
///
///     REFLECT(TutorialWaitForTap, type) { type.FIELD(Hint).FIELD(_Flag); }
class TutorialBase : public SceneBehaviour {
    REFLECTED(TutorialBase, SceneBehaviour);

public:
    /// Seconds the step waits at the head of its script before `Run` is first called. Runners spend it in place, so
    /// it holds what is left of the delay.
    float DelayTime = 0.0f;
    /// Island tutorial only: run even while a menu hides, or is about to hide, the island's root menu.
    bool ForceUpdateOnIsland = false;
    // Island tutorial only: what the player may use while this step is the active one.
    bool AllowHordeFights = false;
    bool AllowIslandHUDButtons = false;
    bool AllowBoxButtons = false;
    bool AllowCardCollectionButton = false;

    /// The step's work for one frame; true once it is complete.
    virtual bool Run() = 0;
    /// Removes what the step shows or listens to and marks it done. Runners call it only when they skip a step.
    virtual void Finish() = 0;

    /// Spends `deltaTime` of the delay, and runs the step once the delay is spent. True when the step is complete.
    bool CountDownAndRun(float deltaTime);

    /// Makes the step play again from the start: its delay goes back to the authored value and its one-shot state is
    /// cleared (`ResetRunState`).
    void Rearm();

protected:
    TutorialBase() = default;

    /// Clears what a step remembers of having run, so that it shows its content again. Base: nothing.
    virtual void ResetRunState() {}

private:
    /// `DelayTime` as authored, taken before the first time it is spent.
    std::optional<float> _AuthoredDelayTime;
};

/// Counts down and runs the head of a script, and removes it once it is complete. A step that completes may have
/// changed the script itself (an island step that finishes picks the next step's actions); the head is then removed
/// only if it is still the step that ran. True when a step completed.
bool RunHeadAction(std::vector<Ref<TutorialBase>>& actions, float deltaTime);

/// The tutorial steps on the direct children of `parent`, in child order; children without one are skipped.
std::vector<Ref<TutorialBase>> CollectChildActions(const SceneObject& parent);

} // namespace Vantreel
