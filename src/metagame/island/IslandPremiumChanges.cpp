/*
 * Exposes an island's premium changes to reflection and to JSON, where the reference to the island
 * is replaced by the island's id.
 */
#include "metagame/island/IslandPremiumChanges.h"

#include "engine/json/JsonBinding.h"
#include "metagame/island/IslandConfig.h"

namespace Vantreel {

REFLECT(IslandPremiumChanges, type) {
    type.FIELD(IslandConfig).FIELD(SurvivorMultiplicatorForHordes).FIELD(CashMultiplicatorForHordes);
    type.FIELD(IslandFinishRewards).FIELD(CampLevelRewardConfigs);
}

JSON_MEMBERS(IslandPremiumChanges, json) {
    json.MEMBER(SurvivorMultiplicatorForHordes, "survivorMultiplicatorForHordes");
    json.MEMBER(CashMultiplicatorForHordes, "cashMultiplicatorForHordes");
    json.MEMBER(IslandFinishRewards, "islandFinishRewards");
    json.MEMBER(CampLevelRewardConfigs, "campLevelRewardsPerDay");
    // Written but not read, since the id is derived from `IslandConfig`; it is empty while that
    // reference is unset.
    json.WriteOnly("islandConfigId", &IslandPremiumChanges::IslandConfigId);
}

std::string IslandPremiumChanges::IslandConfigId() const {
    return IslandConfig ? IslandConfig->ConfigId() : std::string();
}

} // namespace Vantreel
