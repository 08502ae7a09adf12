#pragma once

#include "framework/Vantreel.h"
#include "tutorial/TutorialArrowId.h"

namespace Vantreel {

/// Points at what the tutorial wants the player to touch.
class TutorialArrow final : public SceneBehaviour {
    REFLECTED(TutorialArrow, SceneBehaviour);

public:
    void Register(TutorialArrowId id);
};

} // namespace Vantreel
