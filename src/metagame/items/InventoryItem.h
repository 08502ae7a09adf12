#pragma once

#include "metagame/items/BaseGameItem.h"

namespace Vantreel {

/// The player's holding of one configuration: a currency, hero, weapon, consumable, trap design or ship part.
class InventoryItem final : public BaseGameItem {
    JSON_RECORD(InventoryItem);

public:
    ENUM(PurchaseAction, BuyConsumableBeforeAction, BuyConsumableInAction, PlaceTrap, UpgradeItemOverTime,
         InstantFinishUpgradeOverTime, UpgradeGachaCard);
    ENUM(PurchaseMode, Buy, BuyInstant, Upgrade, UpgradeInstant, Sell, GachaUpgrade, Undefined);

    /// How an action is priced, and by which level entry.
    struct Pricing {
        PurchaseMode Mode = PurchaseMode::Undefined;
        int Level = 0;
    };

    int CardAmount = 0;

    /// At level 0; empty when the library does not know the id.
    static Shared<InventoryItem> Create(const GameItemConfigIdentifier& configId);
    /// Whether the profile's item of the same id is upgrading.
    static bool IsItemUpdating(const PlayerProfile& profile, const InventoryItem& gameItem);

    GameItemIdentifier ItemId() const override { return GameItemIdentifier(ConfigId.Id()); }
    /// Has no effect: the id is that of the configuration.
    void SetItemId(GameItemIdentifier) override {}
    bool IsBusy() const override;
    bool IsEqualTo(const Shared<InventoryItem>& item) const;
    std::string ToString() const { return _Config ? _Config->Name() : "InventoryItem"; }

    bool IsStackable() const override { return !_Config || _Config->IsStackable; }
    /// With what has been refilled since it was stored.
    int Amount() const override;
    /// Refuses a negative amount and the largest integer.
    void SetAmount(int amount) override;
    int MaxAmount() const override;
    void SetMaxAmount(int maxAmount) override { _MaxAmount = maxAmount; }
    int RateOfChangePerHour() const;
    /// None when it does not refill, or has been full for a while.
    std::optional<DateTime> GetTimeWhenAmountRefield() const;
    /// How many of a consumable a hero can carry into a fight, and how many of those the player has.
    int ActionSessionMaxAmount(const GameItemConfigIdentifier& heroId) const;
    int GetActionSessionAmountFor(const GameItemConfigIdentifier& heroId) const;

    bool DoesUpgradeExist() const override { return Level < MaxLevel(); }
    int NextLevel() const override { return Level < MaxLevel() ? Level + 1 : MaxLevel(); }
    /// A further level exists and, for a card item, its cards are there.
    bool isUpgradeable() const;
    bool NeedsWorkerForUpgrade() const override { return !IsGachaCard() && Type() != EItemType::Special; }
    Shared<Job> RunningJob() const override { return IsGachaCard() ? nullptr : BaseGameItem::RunningJob(); }

    /// For the local player. Empty at the last level entry and, after error lines, for an action that does not apply.
    PurchaseCost GetCosts(PurchaseAction action) const;
    /// With that many gems to buy what is missing.
    bool IsAffordable(PurchaseAction action, int maxPremiumCurrencyForMissingResources = 0) const;
    bool IsAvailable(PurchaseAction action) const;
    Pricing MapActionToMode(PurchaseAction action) const;
    Shared<ItemPurchaseConfig> GetConfigForMode(PurchaseMode mode, int level) const;
    PurchaseCost GetUpgradeGachaCost() const;

    /// The first island whose boxes can hold the item, or -1.
    int getUnlockIslandIndex() const;
    int DefaultInitialLevel() const { return _Config->IsLockedByDefault() ? 0 : 1; }
    std::string LinkedShopItemId() const { return _Config->LinkedShopItemId(); }
    Shared<ItemLevelData> CurrentItemLevelConfig() const { return _Config->Get(Level); }
    bool IsRewardable() const { return true; }
    Ref<LocalizeTextAsset> BonusText() const { return _Config->BonusText; }

    void LinkToConfig(const PlayerProfile* profile) override;
    void UpdateFrom(const BaseGameItem& item) override;

private:
    Shared<BaseGameItem> CreateOfSameKind() const override { return MakeShared<InventoryItem>(); }
    double UnlimitedAmount() const;
    PurchaseCost CostsOf(Pricing pricing) const;

    /// As of `LastUpdated`.
    int _Amount = 0;
    /// The server's, for an item without amount rows.
    int _MaxAmount = 0;
    mutable std::weak_ptr<InventoryItem> _AmountReferenceItem;
};

} // namespace Vantreel
