#pragma once

#include "framework/content/WeakAssetReference.h"
#include "metagame/items/GameItemReward.h"

namespace Vantreel {

class LocalizeTextAsset;
class PurchaseRequirement;
class TargetConfig;

/// The tab of the shop that an offer belongs to.
ENUM(ShopCategory, None, IapProducts, ItemOffers, BundleOffers, Cards, CrossPromotion);

/// The kind of product that an offer is to a store.
ENUM(EIapType, Consumable, NonConsumable, Subscription);

/// The design data of one offer of the shop: what it gives, what it costs and how it is shown.
class ShopItemConfig : public DataAsset {
    REFLECTED(ShopItemConfig, DataAsset);
    JSON_RECORD(ShopItemConfig);

public:
    /// Of all offers but those of cards.
    static constexpr std::string_view ConfigDirectory = "Assets/GameDesign/ShopItems/";

    /// The valid offer below `ConfigDirectory` with that GUID, ignoring case.
    static Ref<ShopItemConfig> FindByGuid(std::string_view guid);

    /// The asset's own. Content can give it as the asset's path, under "Self".
    std::string GUID;
    /// The key in the catalogue.
    std::string ProductId;
    ShopCategory Category = ShopCategory::None;
    EIapType IapType = EIapType::Consumable;

    Ref<LocalizeTextAsset> Title;
    Ref<LocalizeTextAsset> Description;
    WeakAssetReference ItemIcon;
    WeakAssetReference FrontPageSprite;
    /// The highest gets the front page.
    int FrontPagePriority = 0;
    /// The lowest is listed first.
    int Order = 0;
    /// Only shown; it changes no price.
    int DiscountInPercent = 0;

    /// Only then does it enter the catalogue.
    bool IsActive = false;
    /// In the shop's lists.
    bool IsVisible = false;
    bool IsHot = false;
    bool IsFree = false;

    /// Per player; 0 for no limit. Only the server applies the daily one.
    int PurchaseLimit = 0;
    int DailyPurchaseLimit = 0;

    std::vector<GameItemReward> RewardItems;
    std::vector<Ref<PurchaseRequirement>> PurchaseRequirements;
    /// Makes it a special offer.
    Ref<TargetConfig> TargetOfferConfig;

    bool IsValid() const { return !ProductId.empty() || Category == ShopCategory::CrossPromotion; }

    /// It has no price in the game's currencies.
    bool IsIapBundle() const { return Category != ShopCategory::Cards && PurchaseRequirements.empty(); }

    /// Every reward fills a currency up to a share of its storage.
    bool IsRefillBundle() const;

private:
    void SetSelf(WeakAssetReference self) { GUID = std::move(self.AssetGUID); }
};

} // namespace Vantreel
