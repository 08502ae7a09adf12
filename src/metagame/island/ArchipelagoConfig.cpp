/*
 * Decides which groups of islands are open and gathers the islands of all groups into one list. A
 * group is open when its requirements hold for the client's profile and, if it names a savegame
 * key, the flag under that key is set. Unlock sets that flag, and IsUnlocked reads it back.
 */
#include "metagame/island/ArchipelagoConfig.h"

#include "engine/json/JsonBinding.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/island/FindFirst.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/ShownMap.h"
#include "metagame/items/PurchaseRequirements.h"
#include "metagame/profile/PlayerProfile.h"

namespace Vantreel {
namespace {

/// What the savegame holds under the key of an unlocked group.
constexpr int UnlockedFlag = 1;

} // namespace

REFLECT(IslandGroup, type) {
    type.FIELD(Islands).FIELD(AvailabilityRequirements).FIELD(CloudControllerId);
}

JSON_MEMBERS(IslandGroup, json) {
    json.MEMBER(AvailabilityRequirements, "availabilityRequirements");
    // The ids are computed from Islands, so they go out with the JSON but are not read back from
    // it.
    json.WriteOnly("islandGuids", &IslandGroup::IslandIds);
}

REFLECT(ArchipelagoConfig, type) {
    type.FIELD(IslandGroups);
}

JSON_MEMBERS(ArchipelagoConfig, json) {
    json.MEMBER(IslandGroups, "islandGroups");
}

std::vector<std::string> IslandGroup::IslandIds() const {
    std::vector<std::string> ids;
    for (const Ref<IslandConfig> island : Islands) {
        ids.push_back(island->ConfigId());
    }
    return ids;
}

// A group without requirements passes, since all_of holds for an empty list.
bool IslandGroup::CanUnlock() const {
    return std::ranges::all_of(AvailabilityRequirements, [](Ref<BasePurchaseRequirement> requirement) {
        return requirement->IsFullfilled(PlayerProfile::Client(), nullptr);
    });
}

bool IslandGroup::IsUnlocked() const {
    // The requirements are checked anew on each call, so the flag alone does not keep a group open
    // once they stop holding.
    return CanUnlock() && (CloudControllerId.empty() || ServerSavegame::GetInt(CloudControllerId) == UnlockedFlag);
}

// Does not check CanUnlock itself. A group without a key has nothing to store and only gets the
// redraw.
void IslandGroup::Unlock() const {
    if (!CloudControllerId.empty()) {
        ServerSavegame::SetInt(CloudControllerId, UnlockedFlag);
        ServerSavegame::Save();
    }
    ShownMap::RedrawIslandGroups();
}

std::vector<Ref<IslandConfig>> ArchipelagoConfig::Islands() const {
    std::vector<Ref<IslandConfig>> islands;
    for (const IslandGroup& group : IslandGroups) {
        islands.insert(islands.end(), group.Islands.begin(), group.Islands.end());
    }
    return islands;
}

Ref<IslandConfig> ArchipelagoConfig::FindIsland(const Callback<bool(Ref<IslandConfig>)>& predicate) const {
    return FindFirst(Islands(), [&](IslandConfig& island) { return predicate(&island); });
}

} // namespace Vantreel
