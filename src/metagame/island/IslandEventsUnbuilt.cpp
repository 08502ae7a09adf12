/*
 * Supplies weak relevance checks that yield to ordinary definitions at link time; their empty
 * result, false, means not relevant.
 */
#include "metagame/island/IslandEvents.h"

namespace Vantreel {

[[gnu::weak]] auto IslandEvent::IsValidAndRelevant() const -> bool {
    NotBuiltYet("IslandEvent::IsValidAndRelevant");
    return {};
}

[[gnu::weak]] auto HordeRelatedIslandEvent::IsValidAndRelevant() const -> bool {
    NotBuiltYet("HordeRelatedIslandEvent::IsValidAndRelevant");
    return {};
}

} // namespace Vantreel
