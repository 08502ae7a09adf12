#include "tutorial/FreeFlowManager.h"

namespace Vantreel {

REFLECT(FreeFlowManager, type) {}

[[gnu::weak]] void FreeFlowManager::ForceTutorial(ETutorialFlags) {
    NotBuiltYet("FreeFlowManager::ForceTutorial");
}

} // namespace Vantreel
