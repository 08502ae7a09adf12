#include "metagame/api/ItemResponses.h"

#include "engine/json/JsonBinding.h"
#include "metagame/items/BaseGameItem.h"

namespace Vantreel {

JSON_MEMBERS(ItemTransactionResponse, json) {
    json.Extends<RelationBase>();
    json.MEMBER(ChangedItems, "changedItems");
    json.MEMBER(RemovedItems, "removedItems");
    json.MEMBER(Worker, "worker");
    json.MEMBER(Counters, "counter");
    json.MEMBER(PlayerProfileVersion, "playerProfileVersion");
}

JSON_MEMBERS(ItemRewardResponse, json) {
    json.Extends<ItemTransactionResponse>();
    json.MEMBER(RewardItems, "rewardItems");
}

ItemTransactionResponse ItemTransactionResponse::Clone() const {
    ItemTransactionResponse clone = *this;
    clone.PlayerProfileVersion = 0;
    return clone;
}

ItemRewardResponse& ItemRewardResponse::AddRewardItem(GameItemReward reward) {
    RewardItems.push_back(std::move(reward));
    return *this;
}

ItemRewardResponse& ItemRewardResponse::AddRewardItems(const std::vector<GameItemReward>& rewards) {
    RewardItems.insert(RewardItems.end(), rewards.begin(), rewards.end());
    return *this;
}

} // namespace Vantreel
