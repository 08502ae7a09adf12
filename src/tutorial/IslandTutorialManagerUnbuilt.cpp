#include "tutorial/IslandTutorialManager.h"

namespace Vantreel {

[[gnu::weak]] auto IslandTutorialManager::IsHordeAutoStart() -> bool {
    NotBuiltYet("IslandTutorialManager::IsHordeAutoStart");
    return {};
}

[[gnu::weak]] auto IslandTutorialManager::IsOnTutorialIsland() -> bool {
    NotBuiltYet("IslandTutorialManager::IsOnTutorialIsland");
    return {};
}

} // namespace Vantreel
