/*
 * Flattens a granted reward into the values a reward page needs, translates between item configs
 * and their identifiers, and orders whole lists by GetSortKey.
 */
#include "ui/shop/rewards/GameItemRewardUIModel.h"

#include "framework/content/WeakAssetReference.h"
#include "metagame/items/BaseGameItemConfig.h"

namespace Vantreel {

GameItemRewardUIModel::GameItemRewardUIModel(const GameItemReward& reward)
    : Amount(reward.Amount), NumCards(reward.NumCards), Level(1), ItemConfig(reward.ItemConfig) {
    if (reward.CompensationFor) {
        CompensatedItem = reward.CompensationFor->ItemConfig;
        CompensatedCardAmount = reward.CompensationFor->NumCards;
    }
}

GameItemConfigIdentifier GameItemRewardUIModel::ItemConfigId() const {
    return ItemConfig ? ItemConfig->ConfigId : GameItemConfigIdentifier();
}

void GameItemRewardUIModel::SetItemConfigId(const GameItemConfigIdentifier& id) {
    WeakAssetReference reference;
    reference.AssetGUID = id.Id();
    ItemConfig = reference.Load<BaseGameItemConfig>();
}

// The added 1 keeps 0 free for plain currencies and for rewards without a config: a rarity
// numbered 2 gives 3. A compensation sorts by the rarity of the item it replaces.
int GameItemRewardUIModel::GetSortKey() const {
    if (!ItemConfig) {
        return 0;
    }
    if (ItemConfig->Type == EItemType::Currency) {
        return CompensatedItem ? ToInt(CompensatedItem->RarityType) + 1 : 0;
    }
    return ToInt(ItemConfig->RarityType) + 1;
}

std::vector<GameItemRewardUIModel>
GameItemRewardUIModel::ConvertRewardsToUIModel(const std::vector<GameItemReward>& rewards) {
    std::vector<GameItemRewardUIModel> models(rewards.begin(), rewards.end());
    // Rewards with equal keys keep the order in which they were granted, which a plain sort would
    // not promise.
    std::ranges::stable_sort(models, std::less(), &GameItemRewardUIModel::GetSortKey);
    return models;
}

} // namespace Vantreel
