#include "metagame/island/IslandEvents.h"

#include "engine/json/JsonBinding.h"

namespace Vantreel {

JSON_MEMBERS(IslandEvent, json) {
    json.Extends<GameEvent>();
    json.MEMBER(LocationId, "locationId");
    json.MEMBER(IslandId, "islandId");
}

JSON_MEMBERS(PlayerRelatedIslandEvent, json) {
    json.Extends<IslandEvent>();
    json.MEMBER(PlayerProfileId, "playerProfileId");
    json.MEMBER(AmountChange, "amountChange");
}

JSON_MEMBERS(HordeRelatedIslandEvent, json) {
    json.Extends<PlayerRelatedIslandEvent>();
    json.MEMBER(HordeId, "hordeId");
    json.MEMBER(HordeMutationType, "hordeMutationType");
}

} // namespace Vantreel
