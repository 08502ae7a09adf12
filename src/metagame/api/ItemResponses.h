#pragma once

#include "metagame/items/GameItemReward.h"
#include "metagame/profile/CounterHolder.h"
#include "metagame/profile/Workers.h"
#include "network/rest/Resource.h"

namespace Vantreel {

/// What an item operation has changed.
struct ItemTransactionResponse : RelationBase {
    JSON_RECORD(ItemTransactionResponse);

    ItemTransactionResponse() = default;
    explicit ItemTransactionResponse(Shared<BaseGameItem> changedItem) : ChangedItems{std::move(changedItem)} {}

    /// In their new state. Merging empties this list and the next.
    std::vector<Shared<BaseGameItem>> ChangedItems;
    std::vector<std::string> RemovedItems;
    /// Without these two the client keeps its own.
    std::optional<Workers> Worker;
    std::optional<CounterHolder> Counters;
    std::int64_t PlayerProfileVersion = 0;

    /// Shares the item objects, and has version 0.
    ItemTransactionResponse Clone() const;
};

/// A transaction that has granted rewards.
struct ItemRewardResponse : ItemTransactionResponse {
    JSON_RECORD(ItemRewardResponse);

    std::vector<GameItemReward> RewardItems;

    ItemRewardResponse& AddRewardItem(GameItemReward reward);
    ItemRewardResponse& AddRewardItems(const std::vector<GameItemReward>& rewards);
};

} // namespace Vantreel
