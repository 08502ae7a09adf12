/*
 * Decides where a purchase goes that the player cannot pay for. The confirmation popup tries
 * OfferGemsForMissingCoins first and, when that returns false, passes the product from
 * CurrencyProductFor to ShowInAppProducts. Nothing is kept between calls: what is missing is
 * worked out anew from the client's player profile.
 */
#include "ui/shop/store/ShopPurchaseRouting.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/ShopItem.h"
#include "ui/currency/ResourceBar.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/shop/offers/SpendGemsPopup.h"
#include "ui/shop/store/ShopUi.h"

namespace Vantreel::ShopPurchaseRouting {
namespace {

bool IsIn(const PurchaseCost::SpendableCost& cost, const Ref<GameItemConfig>& currency) {
    return cost.Item && currency && cost.Item->Config() == currency;
}

} // namespace

bool OfferGemsForMissingCoins(const PurchaseCost& price, Callback<void(int)> accept) {
    const PlayerProfile& player = PlayerProfile::Client();
    const PurchaseCost missing = price.CalculateMissingSpendableCosts(player);
    const Ref<GameItemConfig> coins = MetaGameGlobalConfig::Instance()->Currencies.Coins_;
    // The test for empty is needed because all_of is true for an empty range. Missing 200 coins
    // passes; missing 200 coins and 5 gems returns false without a popup.
    if (missing.SpendableCosts.empty() ||
        !std::ranges::all_of(missing.SpendableCosts, [&](const auto& cost) { return IsIn(cost, coins); })) {
        return false;
    }
    SpendGemsPopup::Data data;
    data.BlockType = SpendGemsPopup::EBlockType::NeedResources;
    data.MissingResources = UIGameUtils::ConvertSpendableCostToRewardList(missing);
    data.GemCosts = missing.GetGemCostsForPurchasingSpendableCosts(player);
    data.OnAcceptSpendGems = std::move(accept);
    SpendGemsPopup::Show(std::move(data));
    return true;
}

std::string CurrencyProductFor(const ShopItem& item) {
    const std::vector<PurchaseCost::SpendableCost> costs = item.CollectCosts().SpendableCosts;
    const Ref<ResourceBar> bar = ResourceBar::Instance();
    if (costs.empty() || !bar) {
        return {};
    }
    // Only the first cost decides, and anything other than gems leads to the coin product.
    const bool isGems = IsIn(costs.front(), MetaGameGlobalConfig::Instance()->Currencies.Gems);
    return bar->GetCurrencyProductId(isGems ? ResourceBar::EResource::Gems : ResourceBar::EResource::Coins);
}

void ShowInAppProducts(const std::string& productId) {
    if (const Ref<ShopUi> shop = ShopUi::Instance()) {
        // The change is forced, as ChangeTab would otherwise ignore a shop that is already on its
        // in-app products.
        shop->ChangeTab(ShopUiModel(ShopCategory::IapProducts, productId, nullptr), true);
    }
}

} // namespace Vantreel::ShopPurchaseRouting
