#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// A cutscene of the tutorial that is played from a script, such as the one that opens a level.
class ScriptedCutscene final : public SceneBehaviour {
    REFLECTED(ScriptedCutscene, SceneBehaviour);

public:
    /// A level's opening cutscene is running.
    static bool IsLevelIntroActive();
};

} // namespace Vantreel
