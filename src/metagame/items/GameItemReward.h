#pragma once

#include "metagame/items/GameItemIdentifier.h"
#include "metagame/items/ItemConfigLink.h"

namespace Vantreel {

/// What a reward gives in place of an item that the player already owns.
struct Compensation {
    REFLECTED_VALUE(Compensation);
    JSON_RECORD(Compensation);

    ItemConfigLink ItemConfig{};
    int Amount = 0;
    int NumCards = 0;

    GameItemConfigIdentifier ItemConfigId() const { return ItemConfig.ConfigId(); }
    void SetItemConfigId(GameItemConfigIdentifier id) { ItemConfig = ItemConfigLink(std::move(id)); }
};

/// An amount, a level or cards of one item, in design data and in the server's answers.
struct GameItemReward {
    REFLECTED_VALUE(GameItemReward);
    JSON_RECORD(GameItemReward);

    int Amount = 0;
    std::optional<Compensation> CompensationFor{};
    /// The level that is granted, or that of a box.
    int Level = 0;
    int NumCards = 0;
    ItemConfigLink ItemConfig{};
    /// For an item with a limit: the share of it to fill up to.
    float RefillFactor = 0;
    /// Of a granted box.
    GameItemIdentifier ItemId{};

    GameItemConfigIdentifier ItemConfigId() const { return ItemConfig.ConfigId(); }
    void SetItemConfigId(GameItemConfigIdentifier id) { ItemConfig = ItemConfigLink(std::move(id)); }

    bool HasMaxAmount() const;
    /// What it would add for the local player.
    int GetAmount() const;
};

/// The rewards of one day of a camp level.
struct CampLevelRewardsPerDay {
    REFLECTED_VALUE(CampLevelRewardsPerDay);
    JSON_RECORD(CampLevelRewardsPerDay);

    /// Lends its icon; the amount shown is that of the first reward.
    GameItemReward VisibleReward;
    std::vector<GameItemReward> CampLevelRewards;
};

} // namespace Vantreel
