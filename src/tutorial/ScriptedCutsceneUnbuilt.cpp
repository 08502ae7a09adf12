#include "tutorial/ScriptedCutscene.h"

namespace Vantreel {

REFLECT(ScriptedCutscene, type) {}

[[gnu::weak]] auto ScriptedCutscene::IsLevelIntroActive() -> bool {
    NotBuiltYet("ScriptedCutscene::IsLevelIntroActive");
    return {};
}

} // namespace Vantreel
