/*
 * Ties a purchase requirement to one island: the configured reference is reduced to its id, which
 * is written out as JSON and looked up among the profile's finished islands. Without an island,
 * both use an empty id.
 */
#include "metagame/island/IslandFinishedRequirement.h"

#include "engine/json/JsonBinding.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/profile/PlayerProfile.h"

namespace Vantreel {

REFLECT(IslandFinishedRequirement, type) {
    type.FIELD(Island);
}

JSON_MEMBERS(IslandFinishedRequirement, json) {
    json.Extends<BasePurchaseRequirement>();
    json.WriteOnly("islandConfigId", &IslandFinishedRequirement::IslandConfigId);
}

std::string IslandFinishedRequirement::IslandConfigId() const {
    return Island ? Island->ConfigId() : std::string();
}

bool IslandFinishedRequirement::IsFullfilled(const PlayerProfile& profile, const BaseGameItem*) const {
    return profile.HasFinishedIsland(IslandConfigId());
}

} // namespace Vantreel
