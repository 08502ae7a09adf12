#pragma once

#include "engine/time/DateTime.h"
#include "metagame/items/ItemTypes.h"
#include "metagame/items/PurchaseCost.h"
#include "metagame/shop/ShopItemConfig.h"
#include "metagame/shop/TargetConfig.h"
#include "network/errors/ErrorResult.h"

namespace Vantreel {

class PlayerProfile;
struct ItemRewardResponse;

/// One offer of the shop's catalogue: whether the player can have it, what it costs and shows, and its purchase.
class ShopItem final : public std::enable_shared_from_this<ShopItem> {
public:
    /// `Busy` while it is being bought.
    ENUM(EState, Idle, Busy);

    /// An offer has become busy or idle.
    struct StateChangedSignal {
        Shared<Vantreel::ShopItem> ShopItem;
        EState NewState = EState::Idle;
        EState OldState = EState::Idle;
    };

    using PurchasedCallback = Callback<void(const Shared<ShopItem>&, const ItemRewardResponse&)>;
    using FailedCallback = Callback<void(const Shared<ShopItem>&, const ErrorResult<BackendErrorCode>&)>;

    explicit ShopItem(Ref<ShopItemConfig> config);
    ShopItem(const ShopItem&) = delete;

    bool IsValid() const { return _ShopItemConfig && _ShopItemConfig->IsValid(); }
    // Both are empty unless it is valid.
    std::string ProductId() const { return IsValid() ? _ShopItemConfig->ProductId : std::string(); }
    std::string ConfigId() const { return IsValid() ? _ShopItemConfig->GUID : std::string(); }

    bool IsActive() const { return _ShopItemConfig->IsActive; }
    bool IsVisible() const { return _ShopItemConfig->IsVisible; }
    bool IsHot() const { return _ShopItemConfig->IsHot; }
    bool IsFree() const { return _ShopItemConfig && _ShopItemConfig->IsFree; }
    bool IsIapBundle() const { return _ShopItemConfig->IsIapBundle(); }
    ShopCategory Category() const { return _ShopItemConfig->Category; }
    EIapType IapType() const { return _ShopItemConfig->IapType; }
    const std::vector<GameItemReward>& Items() const { return _ShopItemConfig->RewardItems; }
    const std::vector<Ref<PurchaseRequirement>>& PurchaseRequirements() const {
        return _ShopItemConfig->PurchaseRequirements;
    }
    int DiscountInPercent() const { return _ShopItemConfig->DiscountInPercent; }
    int FrontPagePriority() const { return _ShopItemConfig->FrontPagePriority; }
    int SortOrder() const { return _ShopItemConfig->Order; }
    const WeakAssetReference& FrontPageSprite() const { return _ShopItemConfig->FrontPageSprite; }

    // An offer of cards shows those of the card's item.
    Ref<LocalizeTextAsset> Title() const { return _CardTitle ? _CardTitle : _ShopItemConfig->Title; }
    Ref<LocalizeTextAsset> Description() const {
        return _CardDescription ? _CardDescription : _ShopItemConfig->Description;
    }
    const WeakAssetReference& ItemIcon() const { return IsCardOffer() ? _CardItemIcon : _ShopItemConfig->ItemIcon; }

    /// The amount of the first reward, or the number of cards; empty without a reward.
    std::string GetRewardText() const;
    /// The percentage that a refill fills up to.
    int GetTitleAddition() const;

    // Offers of cards

    ERarityType CardRarity() const { return _CardRarity; }
    /// Invalid for any other offer.
    GameItemConfigIdentifier ShopCardConfigId() const;
    /// It grows with the cards that the player has collected.
    int GetOfferedCardAmount() const;

    // Availability and price

    /// A special offer must have been opened by the server, and not have run out.
    bool IsActiveFor(const PlayerProfile& player) const;
    /// Whatever the price.
    bool IsPurchasableFor(const PlayerProfile& player) const;

    /// For the local player, with its lists built.
    PurchaseCost CollectCosts() const;
    bool IsAffordable() const { return IsIapBundle() || CollectCosts().IsAffordable(); }
    /// False for a refill that would add nothing.
    bool IsRefillable() const;

    // Those of the first requirement; empty without one.
    std::string PriceText() const;
    WeakAssetReference PriceIcon() const;

    // The purchase

    EState State() const { return _State; }
    bool IsBusy() const { return _State == EState::Busy; }
    void InitiatedPurchase() { SetState(EState::Busy); }
    void SetPurchaseCompleted() { SetState(EState::Idle); }

    /// The server may spend up to `spendPremiumAmountMax` gems on what the player lacks. No callback runs while
    /// offline, or for an offer without a price in the game's currencies.
    void PurchaseIngame(PurchasedCallback onSuccess, FailedCallback onError, int spendPremiumAmountMax);
    /// Pays for an in-app product in the platform's store, and has the server grant it. A cancelled payment fails with
    /// `UserCancelled`. No callback runs while offline.
    void PurchaseInStore(PurchasedCallback onSuccess, FailedCallback onError);

    // Special offers. Any other gives 0, false or nothing.

    bool IsSpecialOffer() const { return static_cast<bool>(Target()); }
    bool IsTimeLimitedOffer() const { return IsSpecialOffer() && Target()->OfferDurationInHours > 0; }
    std::optional<DateTime> GetEndDateForLimitedOfferFor(const PlayerProfile& player) const;
    /// Never negative.
    std::optional<TimeSpan> GetRemainingTimeForLimitedOfferFor(const PlayerProfile& player) const;

    WeakAssetReference BannerIcon() const { return IsSpecialOffer() ? Target()->BannerSprite : WeakAssetReference(); }
    Ref<LocalizeTextAsset> GetContentText() const { return IsSpecialOffer() ? Target()->ContentText : nullptr; }
    std::optional<TargetConfig::ELayoutType> GetLayoutType() const;
    bool OpenShopOnTap() const { return IsSpecialOffer() && Target()->OpenShopOnTap; }

    bool HasTrigger(ETriggerType type) const { return IsSpecialOffer() && Target()->HasTrigger(type); }
    /// The player's survivors, island and battles meet the trigger's conditions.
    bool IsTriggerableFor(ETriggerType type) const;
    int GetTriggerFrequency(ETriggerType type) const {
        return IsSpecialOffer() ? Target()->GetTriggerFrequency(type) : 0;
    }
    int GetTriggerPerLogInFreq() const { return IsSpecialOffer() ? Target()->EveryXLogIns : 0; }
    int GetTriggerPerLogInOffset() const { return IsSpecialOffer() ? Target()->LowerBound.LogInsSinceCreation : 0; }
    int GetTriggerCooldownInMinutes() const { return IsSpecialOffer() ? Target()->CooldownInMinutes : 0; }
    int GetTriggrePriority() const { return IsSpecialOffer() ? Target()->TriggerPrio : 0; }

private:
    Ref<TargetConfig> Target() const { return IsValid() ? _ShopItemConfig->TargetOfferConfig : nullptr; }
    bool IsCardOffer() const { return Category() == ShopCategory::Cards; }
    bool IsCardOnSale() const;
    bool CanReceiveRewards(const PlayerProfile& player) const;

    void AddRefillCosts(PurchaseCost& costs) const;
    void AddCardCosts(PurchaseCost& costs) const;
    void AddBoxCosts(PurchaseCost& costs) const;

    void SetState(EState newState);
    void RedeemStorePurchase(const std::string& transactionId, const std::string& receipt, PurchasedCallback onSuccess,
                             FailedCallback onError);

    Ref<ShopItemConfig> _ShopItemConfig;
    Ref<LocalizeTextAsset> _CardTitle;
    Ref<LocalizeTextAsset> _CardDescription;
    WeakAssetReference _CardItemIcon;
    ERarityType _CardRarity = ERarityType::Common;
    EState _State = EState::Idle;
};

} // namespace Vantreel
