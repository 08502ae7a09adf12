/*
 * Weak definitions for the UI model of a reward, each reporting its own name through NotBuiltYet.
 * A strong definition of the same function takes its place at link time.
 */
#include "ui/shop/GameItemRewardUIModel.h"

namespace Vantreel {

[[gnu::weak]] GameItemRewardUIModel::GameItemRewardUIModel(const GameItemReward&) {
    NotBuiltYet("GameItemRewardUIModel::GameItemRewardUIModel");
}

[[gnu::weak]] auto GameItemRewardUIModel::ItemConfigId() const -> GameItemConfigIdentifier {
    NotBuiltYet("GameItemRewardUIModel::ItemConfigId");
    return {};
}

[[gnu::weak]] void GameItemRewardUIModel::SetItemConfigId(const GameItemConfigIdentifier&) {
    NotBuiltYet("GameItemRewardUIModel::SetItemConfigId");
}

[[gnu::weak]] auto GameItemRewardUIModel::GetSortKey() const -> int {
    NotBuiltYet("GameItemRewardUIModel::GetSortKey");
    // Value-initialises the int, so a caller that gets this far sorts by 0.
    return {};
}

[[gnu::weak]] auto GameItemRewardUIModel::ConvertRewardsToUIModel(const std::vector<GameItemReward>&)
    -> std::vector<GameItemRewardUIModel> {
    NotBuiltYet("GameItemRewardUIModel::ConvertRewardsToUIModel");
    return {};
}

} // namespace Vantreel
