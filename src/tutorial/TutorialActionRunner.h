#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Runs the scripted steps of a tutorial in a scene.
class TutorialActionRunner final : public SceneBehaviour {
    REFLECTED(TutorialActionRunner, SceneBehaviour);

public:
    /// Steps of the build phase are still to come.
    bool HasPendingBuildActions() const;
};

} // namespace Vantreel
