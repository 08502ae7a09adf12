/*
 * Presents one gem offer and carries out the player's answer. OnShowing copies the data and fills
 * the texts, the resource list and the button from it. The click works on that copy and empties
 * its callbacks, while Offer() reads the separate _Model. If the price is covered, the callbacks
 * run with the amount of gems; if not, the player is led to the in-app products, and in both cases
 * the pop-up closes.
 */
#include "ui/shop/offers/SpendGemsPopup.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "ui/currency/ResourceBar.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIList.h"
#include "ui/shop/rewards/RewardListElement.h"
#include "ui/shop/store/ShopUi.h"

namespace Vantreel {

REFLECT(SpendGemsPopup, type) {
    type.FIELD(BlockType).FIELD(Desc).FIELD(SpendGemsBtn).FIELD(BoughtResources).HANDLER(onAcceptSpendGemsClick);
}

void SpendGemsPopup::WhenCreated() {
    Super::WhenCreated();
    _BlockType = ActivityState<EBlockType>(BlockType);
}

void SpendGemsPopup::OnShowing(const Data& data) {
    Super::OnShowing(data);
    _Data = data;
    _BlockType.SetState(data.BlockType);
    for (const Ref<LocalizeTextAssigner>& desc : Desc) {
        if (desc) {
            desc->SetDefaultLocaWithArgs({data.AlreadyUpgradingItemName, data.BlockedItemName});
        }
    }
    if (BoughtResources) {
        BoughtResources->Show(RewardListElement::ConvertToModel(data.MissingResources));
    }
    if (SpendGemsBtn) {
        SpendGemsBtn->SetListData(data.GemCosts.SpendableCosts);
    }
}

void SpendGemsPopup::onAcceptSpendGemsClick() {
    const std::vector<PurchaseCost::SpendableCost>& costs = _Data.GemCosts.SpendableCosts;
    // Only the first cost entry decides the price and whether it can be paid. An empty list counts
    // as free, so the callbacks run with 0 gems.
    const PurchaseCost::SpendableCost* const first = costs.empty() ? nullptr : &costs.front();
    const int gems = first ? first->Amount : 0;
    if (!first || first->IsFullfilled()) {
        // Each action runs at most once per showing.
        if (const auto accept = std::exchange(_Data.OnAcceptSpendGems, {})) {
            // The stored callback is already empty at this point, so a second click made while it
            // runs finds nothing to call.
            SafeCall(accept, gems);
        }
        if (const auto acceptFor = std::exchange(_Data.OnAcceptSpendGemsFor, {})) {
            SafeCall(acceptFor, gems, _Data.ItemToPurchase);
        }
    } else {
        const Ref<GameItemConfig> gemsConfig = MetaGameGlobalConfig::Instance()->Currencies.Gems;
        // Picks the product to point at in the shop: the one for gems if gems are short, otherwise
        // the one for coins. A cost without an item counts as coins.
        const bool isGems = first->Item && first->Item->Config() == gemsConfig;
        const Ref<ResourceBar> bar = ResourceBar::Instance();
        const std::string productId =
            bar ? bar->GetCurrencyProductId(isGems ? ResourceBar::EResource::Gems : ResourceBar::EResource::Coins)
                : std::string();
        const Ref<ShopUi> shop = ShopUi::Instance();
        // A shop that is already on screen only changes its tab and gets the product id; otherwise
        // it is opened at the category alone.
        if (shop && shop->GetSceneObject().ActiveInHierarchy() && shop->Enabled()) {
            shop->ChangeTab(ShopUiModel(ShopCategory::IapProducts, productId, nullptr), true);
        } else {
            ShopUi::Show(ShopUiModel(ShopCategory::IapProducts));
        }
    }
    Close();
}

} // namespace Vantreel
