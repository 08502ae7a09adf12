#pragma once

#include "tutorial/TutorialTracker.h"

namespace Vantreel {

/// Starts the short tutorials that events of normal play bring up.
class FreeFlowManager : public SceneBehaviour {
    REFLECTED(FreeFlowManager, SceneBehaviour);

public:
    /// Asks for the tutorial of that flag, unless the flag is set.
    static void ForceTutorial(ETutorialFlags flag);
};

} // namespace Vantreel
