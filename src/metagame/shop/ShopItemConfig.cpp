/*
 * Binds an offer's design data to its asset fields and to its JSON names, finds an offer by its
 * GUID, and tells refill bundles from ordinary offers. The refill test matters beyond this class,
 * because `ShopItem` chooses its way of pricing by it.
 */
#include "metagame/shop/ShopItemConfig.h"

#include "engine/json/JsonBinding.h"
#include "engine/text/Strings.h"
#include "framework/content/ContentManager.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "metagame/items/PurchaseRequirements.h"
#include "metagame/shop/TargetConfig.h"

namespace Vantreel {

REFLECT(ShopItemConfig, type) {
    type.FIELD(GUID)
        .Shorthand("Self", &ShopItemConfig::SetSelf)
        .FIELD(ProductId)
        .Unique()
        .FIELD(Category)
        .FIELD(IapType);
    type.FIELD(Title).FIELD(Description).FIELD(ItemIcon).FIELD(FrontPageSprite).FIELD(FrontPagePriority);
    type.FIELD(Order).FIELD(DiscountInPercent).FIELD(IsActive).FIELD(IsVisible).FIELD(IsHot).FIELD(IsFree);
    type.FIELD(PurchaseLimit).NotNegative().FIELD(DailyPurchaseLimit).NotNegative();
    type.FIELD(RewardItems).FIELD(PurchaseRequirements).FIELD(TargetOfferConfig);
}

// Some names differ from their fields, such as "discount" and "items", so renaming a field must
// leave its string alone. Texts, sprites and the front page priority are not part of the record.
JSON_MEMBERS(ShopItemConfig, json) {
    json.MEMBER(GUID, "guid");
    json.MEMBER(ProductId, "productId");
    json.MEMBER(DiscountInPercent, "discount");
    json.MEMBER(IsActive, "isActive");
    json.MEMBER(IsVisible, "isVisible");
    json.MEMBER(IsHot, "isHot");
    json.MEMBER(IsFree, "isFree");
    json.MEMBER(Order, "order");
    json.MEMBER(PurchaseLimit, "purchaseLimit");
    json.MEMBER(DailyPurchaseLimit, "dailyPurchaseLimit");
    json.MEMBER(Category, "shopCategory");
    json.MEMBER(IapType, "iapType");
    json.MEMBER(RewardItems, "items");
    json.MEMBER(PurchaseRequirements, "purchaseRequirements");
    json.MEMBER(TargetOfferConfig, "targetOfferConfig");
}

// Each call searches the directory again and loads assets one by one until the first match, so it
// is costly to repeat. Assets of another type are skipped, and no match gives null.
Ref<ShopItemConfig> ShopItemConfig::FindByGuid(std::string_view guid) {
    for (const auto& file : ContentManager::FindAssets(ConfigDirectory, "", "asset", ESearchOption::AllDirectories)) {
        const auto offer = ContentManager::Load<DataAsset>(file).As<ShopItemConfig>();
        if (offer && offer->IsValid() && Strings::EqualsIgnoreCase(offer->GUID, guid)) {
            return offer;
        }
    }
    return nullptr;
}

bool ShopItemConfig::IsRefillBundle() const {
    // As the server has it: a reward of a capped item without a share to fill up to is an ordinary reward.
    return Category != ShopCategory::Cards && !RewardItems.empty() &&
           std::ranges::all_of(RewardItems, [](const GameItemReward& reward) {
               return reward.HasMaxAmount() && reward.RefillFactor > 0;
           });
}

} // namespace Vantreel
