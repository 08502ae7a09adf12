#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class TutorialBase;

/// A plain ordered script without conditions, started on demand: its steps are those of its direct children.
class TutorialActionsCollection : public SceneBehaviour {
    REFLECTED(TutorialActionsCollection, SceneBehaviour);

public:
    /// Appends the children's steps to the script, without clearing it first, and starts it.
    void StartTutorial();
    bool IsRunning() const { return _IsActive; }

protected:
    /// Runs the head step; on the frame after the last one completed, stops and calls `Finished`.
    void WhenUpdated() override;
    virtual void Finished() {}
    virtual void Started() {}

    std::vector<Ref<TutorialBase>> _Actions;
    bool _IsActive = false;
};

} // namespace Vantreel
