#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The tutorial step that opens the mentor screen.
class TutorialShowDialogue final : public SceneBehaviour {
    REFLECTED(TutorialShowDialogue, SceneBehaviour);

public:
    /// Of all loaded dialogues.
    static void PreloadVoiceOver();
};

} // namespace Vantreel
