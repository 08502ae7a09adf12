#pragma once

#include "metagame/items/GameItemConfigIdentifier.h"

namespace Vantreel {

class BaseGameItem;
class InventoryItem;
class PlayerProfile;
struct GameItemReward;

/// The price of an action: amounts to spend, levels to have reached and cards to hold. The maps are the source; the
/// lists are those resolved against an inventory, and are stale until `MakeLists` runs. An entry whose item the player
/// does not hold counts as fulfilled.
class PurchaseCost {
public:
    /// An amount to spend.
    struct SpendableCost {
        Shared<InventoryItem> Item;
        int Amount = 0;

        bool IsFullfilled() const;
    };

    /// A level to have reached.
    struct LevelRequirement {
        Shared<InventoryItem> Item;
        int Level = 0;

        bool IsFullfilled() const;
    };

    /// Cards to hold.
    struct CardAmountRequirement {
        Shared<InventoryItem> Item;
        int CardAmount = 0;

        bool IsFullfilled() const;
    };

    using Table = OrderedMap<GameItemConfigIdentifier, int>;

    Table Amounts;
    Table Levels;
    Table CardAmounts;
    std::vector<SpendableCost> SpendableCosts;
    std::vector<LevelRequirement> LevelRequirements;
    std::vector<CardAmountRequirement> CardAmountRequirements;

    // Sums stop at the largest integer, which marks what cannot be paid.
    void AddAmount(const GameItemConfigIdentifier& itemConfigId, int amount);
    void AddCardAmount(const GameItemConfigIdentifier& itemConfigId, int amount);
    /// Keeps the higher level.
    void SetMaxLevel(const GameItemConfigIdentifier& itemConfigId, int level);
    void Merge(const PurchaseCost& other);
    void Reset();
    void MakeLists(const PlayerProfile& profile);

    /// The amounts can be paid.
    bool IsAffordable() const;
    /// The levels and cards are there.
    bool IsAvailable() const;

    PurchaseCost CalculateMissingSpendableCosts(const PlayerProfile& profile) const;
    /// What the amounts cost in gems. Only coins and metal have a price.
    PurchaseCost GetGemCostsForPurchasingSpendableCosts(const PlayerProfile& profile) const;
    /// Appends the amounts of the items that the player holds.
    void GetSpendableCostsAsReward(const PlayerProfile& profile, std::vector<GameItemReward>& rewards) const;

    int GetRequiredCardAmount(const BaseGameItem& item) const;
    /// Has no item when all are met.
    LevelRequirement FindFirstUnfulfilledLevelRequirement() const;
    /// The one to show: the first hero whose level is too low, else the last item that is no hero.
    LevelRequirement TakeRelevantLevelRequirement() const;
};

} // namespace Vantreel
