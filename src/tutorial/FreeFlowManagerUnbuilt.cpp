/*
 * Weak placeholders for four FreeFlowManager methods, each of which reports its own name through
 * NotBuiltYet; where the program also links an ordinary definition of one, the linker takes that
 * instead.
 */
#include "tutorial/FreeFlowManager.h"

namespace Vantreel {

REFLECT(FreeFlowManager, type) {}

[[gnu::weak]] void FreeFlowManager::ForceTutorial(ETutorialFlags) {
    NotBuiltYet("FreeFlowManager::ForceTutorial");
}

[[gnu::weak]] auto FreeFlowManager::GetManagers(SceneObject&) -> std::vector<Ref<FreeFlowManager>> {
    NotBuiltYet("FreeFlowManager::GetManagers");
    return {};
}

[[gnu::weak]] void FreeFlowManager::InitManagers(const std::vector<Ref<FreeFlowManager>>&) {
    NotBuiltYet("FreeFlowManager::InitManagers");
}

[[gnu::weak]] void FreeFlowManager::Init() {
    NotBuiltYet("FreeFlowManager::Init");
}

} // namespace Vantreel
