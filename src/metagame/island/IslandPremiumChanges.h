#pragma once

#include "metagame/items/GameItemReward.h"

namespace Vantreel {

class IslandConfig;

/// What the premium pass changes on one island.
struct IslandPremiumChanges {
    REFLECTED_VALUE(IslandPremiumChanges);
    JSON_RECORD(IslandPremiumChanges);

    Ref<Vantreel::IslandConfig> IslandConfig;
    int SurvivorMultiplicatorForHordes = 3;
    float CashMultiplicatorForHordes = 2;
    std::vector<GameItemReward> IslandFinishRewards;
    /// By camp level.
    std::vector<CampLevelRewardsPerDay> CampLevelRewardConfigs;

    std::string IslandConfigId() const;
};

} // namespace Vantreel
