/*
 * Supplies weak definitions, which give way at link time to ordinary ones; each reports its own
 * name through `NotBuiltYet` before returning an empty value.
 */
#include "metagame/island/IslandConfig.h"

namespace Vantreel {

REFLECT(IslandConfig, type) {}

[[gnu::weak]] auto IslandConfig::ECRespawnTimeInHours() -> float {
    NotBuiltYet("IslandConfig::ECRespawnTimeInHours");
    return {};
}

[[gnu::weak]] auto IslandConfig::ECInstantCost() -> int {
    NotBuiltYet("IslandConfig::ECInstantCost");
    return {};
}

[[gnu::weak]] auto IslandConfig::ConfigId() const -> std::string {
    NotBuiltYet("IslandConfig::ConfigId");
    return {};
}

} // namespace Vantreel
