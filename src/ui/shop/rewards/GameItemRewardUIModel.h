#pragma once

#include "metagame/items/GameItemReward.h"

namespace Vantreel {

class BaseGameItemConfig;

/// One reward as the reward screens show it.
struct GameItemRewardUIModel {
    int Amount = 0;
    int NumCards = 0;
    int Level = 0;
    Ref<BaseGameItemConfig> ItemConfig{};
    /// The item that this reward stands in for, when the player could not be given it.
    Ref<BaseGameItemConfig> CompensatedItem{};
    int CompensatedCardAmount = 0;
    bool IsCampItem = false;
    /// -1 for none.
    int SurvivorIdx = -1;
    /// It came out of a box, and is shown in the crate.
    bool IsBoxReward = false;

    GameItemRewardUIModel() = default;
    /// Always at level 1: the reward's own level is not taken.
    explicit GameItemRewardUIModel(const GameItemReward& reward);

    bool IsValid() const { return static_cast<bool>(ItemConfig); }
    GameItemConfigIdentifier ItemConfigId() const;
    /// Loads the config with that GUID.
    void SetItemConfigId(const GameItemConfigIdentifier& id);

    /// Plain currencies first, then compensations and items by rarity.
    int GetSortKey() const;

    static std::vector<GameItemRewardUIModel> ConvertRewardsToUIModel(const std::vector<GameItemReward>& rewards);
};

} // namespace Vantreel
