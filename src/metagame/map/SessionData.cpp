/*
 * Stores a fight's rewards and keeps the survivor amount beside them, so that reading it needs no
 * search.
 */
#include "metagame/map/SessionData.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "metagame/items/GameItemConfig.h"

namespace Vantreel {

namespace {

bool IsSurvivors(const GameItemReward& reward) {
    return reward.ItemConfig &&
           reward.ItemConfig->ConfigId == MetaGameGlobalConfig::Instance()->Currencies.Survivors->ConfigId;
}

} // namespace

void SessionData::SetCurrentSessionRewards(std::vector<GameItemReward> rewards) {
    Rewards = std::move(rewards);
    // Only the first match counts: survivor entries of 5 and 3 give 5. Without a match the amount
    // returns to 0.
    const auto survivors = std::ranges::find_if(Rewards, IsSurvivors);
    _SurvivorReward = survivors == Rewards.end() ? 0 : survivors->Amount;
}

} // namespace Vantreel
