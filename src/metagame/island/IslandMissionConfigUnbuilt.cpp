/*
 * Gives the item overload of `IsWeakAgainst` a weak definition, which an ordinary definition
 * overrides at link time.
 */
#include "metagame/island/IslandMissionConfig.h"

namespace Vantreel {

REFLECT(IslandMissionConfig, type) {}

[[gnu::weak]] auto IslandMissionConfig::IsWeakAgainst(Ref<GameItemConfig>) const -> bool {
    NotBuiltYet("IslandMissionConfig::IsWeakAgainst");
    return {};
}

} // namespace Vantreel
