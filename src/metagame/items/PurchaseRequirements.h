#pragma once

#include "engine/scene/DataAsset.h"
#include "metagame/items/GameItemConfigIdentifier.h"

namespace Vantreel {

class BaseGameItem;
class BaseGameItemConfig;
class PlayerProfile;
class PurchaseCost;

/// One price or condition of a purchase. `targetItem` is what the purchase is for, and may be null.
class BasePurchaseRequirement : public DataAsset {
    REFLECTED(BasePurchaseRequirement, DataAsset);
    JSON_RECORD(BasePurchaseRequirement);

public:
    /// It takes something from the player.
    virtual bool IsSpendable() const = 0;
    virtual bool IsFullfilled(const PlayerProfile& profile, const BaseGameItem* targetItem) const = 0;
    /// Adds its share to `totalCosts`.
    virtual void GetCost(const PlayerProfile& profile, const BaseGameItem* targetItem,
                         PurchaseCost& totalCosts) const = 0;
};

/// A requirement about one item.
class ItemPurchaseRequirement : public BasePurchaseRequirement {
    REFLECTED(ItemPurchaseRequirement, BasePurchaseRequirement);
    JSON_RECORD(ItemPurchaseRequirement);

public:
    Ref<BaseGameItemConfig> Item;

    GameItemConfigIdentifier ItemConfigId() const;
    bool IsValid() const { return static_cast<bool>(Item); }
};

/// A requirement of an amount, which grows in steps, or of a level.
class AffordableItemPurchaseRequirement : public ItemPurchaseRequirement {
    REFLECTED(AffordableItemPurchaseRequirement, ItemPurchaseRequirement);
    JSON_RECORD(AffordableItemPurchaseRequirement);

public:
    std::vector<int> Amounts;
    int Level = 0;

    /// The first of `Amounts`, or 0.
    int Amount() const { return Amounts.empty() ? 0 : Amounts.front(); }
    void SetAmount(int amount);

protected:
    /// The last amount serves all later steps. There must be one.
    int AmountAtStep(int step) const;
};

/// The ordinary price, by the target's level, or a level that an item must have.
class PurchaseRequirement final : public AffordableItemPurchaseRequirement {
    REFLECTED(PurchaseRequirement, AffordableItemPurchaseRequirement);
    JSON_RECORD(PurchaseRequirement);

public:
    bool IsSpendable() const override { return Amount() >= 1 && Level < 2; }
    bool IsFullfilled(const PlayerProfile& profile, const BaseGameItem* targetItem) const override;
    void GetCost(const PlayerProfile& profile, const BaseGameItem* targetItem, PurchaseCost& totalCosts) const override;
    /// Charges a given amount of the item.
    void GetCost(PurchaseCost& totalCosts, int amount) const;
};

/// The price of a boost, by the target's boost level.
class BoostItemRequirement final : public AffordableItemPurchaseRequirement {
    REFLECTED(BoostItemRequirement, AffordableItemPurchaseRequirement);
    JSON_RECORD(BoostItemRequirement);

public:
    bool IsSpendable() const override { return true; }
    bool IsFullfilled(const PlayerProfile& profile, const BaseGameItem* targetItem) const override;
    void GetCost(const PlayerProfile& profile, const BaseGameItem* targetItem, PurchaseCost& totalCosts) const override;
};

/// Gems for the time that the target's running job has left.
class TimeDependentPurchaseRequirement final : public ItemPurchaseRequirement {
    REFLECTED(TimeDependentPurchaseRequirement, ItemPurchaseRequirement);
    JSON_RECORD(TimeDependentPurchaseRequirement);

public:
    /// The one that all purchases share.
    static Ref<TimeDependentPurchaseRequirement> Instance();
    static void DestroyInstance();

    bool IsSpendable() const override { return true; }
    bool IsFullfilled(const PlayerProfile& profile, const BaseGameItem* targetItem) const override;
    void GetCost(const PlayerProfile& profile, const BaseGameItem* targetItem, PurchaseCost& totalCosts) const override;

private:
    static inline Ref<TimeDependentPurchaseRequirement> _Instance;
};

} // namespace Vantreel
