#include "tutorial/ScriptedTutorialParts.h"

namespace Vantreel {

REFLECT(ScriptedTutorialStep, type) {}

REFLECT(ScriptedTutorialCondition, type) {}

} // namespace Vantreel
