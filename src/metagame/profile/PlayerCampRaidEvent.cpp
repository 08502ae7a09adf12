/*
 * Binds a raid event and its list of taken items to JSON, and judges its relevance.
 */
#include "metagame/profile/PlayerCampRaidEvent.h"

#include "engine/json/JsonBinding.h"

namespace Vantreel {

JSON_MEMBERS(PlayerCampRaidEvent::Raidresult, json) {
    json.MEMBER(ConfigId, "configId");
    json.MEMBER(Amount, "amount");
}

JSON_MEMBERS(PlayerCampRaidEvent, json) {
    json.Extends<HordeRelatedIslandEvent>();
    json.MEMBER(RaidResults, "raidResults");
}

// A raid without results is irrelevant, whatever the base class would say.
bool PlayerCampRaidEvent::IsValidAndRelevant() const {
    return !RaidResults.empty() && HordeRelatedIslandEvent::IsValidAndRelevant();
}

} // namespace Vantreel
