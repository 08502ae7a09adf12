/*
 * Drives one shop tile from a ShopItem. SetModel writes the look for a new model, while
 * WhenUpdated polls the item for its state, its busy flag and, for a few updates, its price.
 * OnPurchaseItem branches on affordability and the kind of item, and hands OnPurchasedSuccessful
 * to the purchase calls as their callback; that handler refreshes the tile and presents what was
 * bought. They share _ShopItem, which may be null.
 */
#include "ui/shop/store/BaseShopItemListElement.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/IapController.h"
#include "metagame/shop/PremiumPassConfig.h"
#include "ui/currency/ResourceBar.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIExtensions.h"
#include "ui/shop/rewards/RewardsMenu.h"
#include "ui/shop/store/BuyGemsPopup.h"
#include "ui/shop/store/PremiumModeConfirmation.h"
#include "ui/shop/store/PurchaseConfirmationPopUp.h"
#include "ui/shop/store/ShopPurchaseRouting.h"
#include "ui/shop/store/ShopUi.h"

namespace Vantreel {
namespace {

/// Degrees a second of unscaled time.
constexpr float BusyIconSpeed = 256;
/// The store's price text may come after the first set-up.
constexpr int PriceRewrites = 5;

} // namespace

REFLECT(BaseShopItemListElement, type) {
    type.FIELD(State)
        .FIELD(Type)
        .FIELD(Title)
        .FIELD(BgDecorations)
        .FIELD(DiscountGrp)
        .FIELD(DiscountFormatLoca)
        .FIELD(DiscountText)
        .FIELD(PurchaseIapBtn)
        .FIELD(PurchaseOfferBtn)
        .FIELD(BusyIcon)
        .HANDLER(OnPurchaseItem);
}

void BaseShopItemListElement::WhenCreated() {
    Super::WhenCreated();
    Init();
    for (const Ref<Image>& decoration : BgDecorations) {
        if (decoration) {
            decoration->GetSceneObject().SetActive(GlobalRandom::Range(0, 2) == 1);
        }
    }
}

// Called from both WhenCreated and SetModel; whichever comes second does nothing. Without the
// guard, creation would replace state objects that a model had already set.
void BaseShopItemListElement::Init() {
    // A list may give an element its model before the element's own creation step has run.
    if (!_ActivityState) {
        _ActivityState = ActivityState<ShopItem::EState>(State);
        _ActivityType = ActivityState<EType>(Type);
    }
}

void BaseShopItemListElement::WhenDestroyed() {
    Signal<IapPurchaseProductSuccessfulSignal>::Event -= {this, &BaseShopItemListElement::OnPurchasedSuccessful};
    Super::WhenDestroyed();
}

void BaseShopItemListElement::SetModel(const Shared<ShopItem>& item) {
    Init();
    _ShopItem = item;
    // A null model clears _ShopItem but leaves the visuals as they were.
    if (!item) {
        return;
    }
    // Free is tested before the bundle check, so a free item does not get the IAP type here. One
    // this player has already taken becomes None, which matches neither price branch below.
    if (item->IsFree()) {
        SetType(PlayerProfile::Client().HasPurchasedFreeItemWithId(item->ConfigId()) ? EType::None : EType::FreeOffer);
    } else {
        SetType(item->IsIapBundle() ? EType::IapProduct : EType::ShopOffer);
    }
    _ActivityState.SetState(item->State());
    UIExtensions::SetFormat(Title, item->Title(), item->GetTitleAddition());
    if (PurchaseOfferBtn) {
        PurchaseOfferBtn->SetInteractable(item->IsRefillable());
    }
    if (ShownType() == EType::ShopOffer && PurchaseOfferBtn) {
        PurchaseOfferBtn->SetListData(item->CollectCosts().SpendableCosts);
    } else if (ShownType() == EType::IapProduct) {
        if (PurchaseIapBtn) {
            PurchaseIapBtn->SetTitle(item->PriceText());
        }
        // WhenUpdated counts this down from 5, so the price is written here and then up to five
        // times more.
        _WorkaroundCounter = PriceRewrites;
    }
    const bool hasDiscount = item->DiscountInPercent() != 0 && DiscountFormatLoca;
    if (DiscountGrp) {
        DiscountGrp->SetActive(hasDiscount);
    }
    if (hasDiscount) {
        UIExtensions::SetFormat(DiscountText, DiscountFormatLoca, item->DiscountInPercent());
    }
}

void BaseShopItemListElement::WhenUpdated() {
    // An item that is no longer valid stops the update here, so state, busy look and price
    // countdown keep their last values.
    if (!_ShopItem || !_ShopItem->IsValid()) {
        return;
    }
    _ActivityState.SetState(_ShopItem->State());
    const bool busy = _ShopItem->IsBusy();
    if (busy && BusyIcon) {
        // At 256 degrees a second, an update lasting 1/64 s turns the icon by 4 degrees. Unscaled
        // time keeps it turning while the time scale is 0.
        BusyIcon->Rotate(Vector3(0, 0, -BusyIconSpeed * Time::UnscaledDeltaTime()));
    }
    if (ShownType() == EType::IapProduct && _WorkaroundCounter > 0) {
        if (PurchaseIapBtn) {
            PurchaseIapBtn->SetTitle(_ShopItem->PriceText());
        }
        --_WorkaroundCounter;
    }
    UIExtensions::SetIsBusy({PurchaseIapBtn, PurchaseOfferBtn}, busy);
}

void BaseShopItemListElement::OnPurchaseItem() {
    const Shared<ShopItem> item = _ShopItem;
    const Ref<ShopUi> shop = ShopUi::Instance();
    if (!item) {
        return;
    }
    const ShopUi::PurchaseSuccessCallback onSuccess{this, &BaseShopItemListElement::OnPurchasedSuccessful};
    // An affordable bundle goes straight to the shop with 0 as its gems argument, and nothing
    // happens if there is no shop. Other affordable items ask for confirmation first.
    if (item->IsAffordable()) {
        if (item->IsIapBundle()) {
            if (shop) {
                shop->InitiatePurchase(item, onSuccess, 0);
            }
        } else {
            PurchaseConfirmationPopUp::Show(PurchaseConfirmationPopUp::Model(item, onSuccess));
        }
        return;
    }
    // False sends the press on to RouteToGems; otherwise the callback handed over here continues
    // the purchase with a gem amount.
    if (!ShopPurchaseRouting::OfferGemsForMissingCoins(item->CollectCosts(),
                                                       {this, &BaseShopItemListElement::OnPurchaseMissingResources})) {
        RouteToGems();
    }
}

// Needs a non-null _ShopItem, which OnPurchaseItem has checked. With the new flow on, only the
// first cost decides: a price of 300 gems looks for the pack closest to 300 and offers it in
// BuyGemsPopup. A first cost in another currency, or no pack found, ends at the in-app products.
void BaseShopItemListElement::RouteToGems() {
    if (!GlobalFeatureToggleConfig::Instance()->UseNewMissingGemFlow) {
        ShopPurchaseRouting::ShowInAppProducts(ShopPurchaseRouting::CurrencyProductFor(*_ShopItem));
        return;
    }
    const std::vector<PurchaseCost::SpendableCost> costs = _ShopItem->CollectCosts().SpendableCosts;
    if (costs.empty()) {
        ShopPurchaseRouting::ShowInAppProducts({});
        return;
    }
    const Ref<GameItemConfig> gems = MetaGameGlobalConfig::Instance()->Currencies.Gems;
    if (costs.front().Item && costs.front().Item->Config() == gems) {
        if (const Shared<ShopItem> pack = IapController::Instance().FindClosestShopGemsItem(costs.front().Amount)) {
            BuyGemsPopup::Show({.OfferedShopItem = pack});
            return;
        }
    }
    ShopPurchaseRouting::ShowInAppProducts(ShopPurchaseRouting::CurrencyProductFor(*_ShopItem));
}

void BaseShopItemListElement::OnPurchaseMissingResources(int gems) {
    if (const Ref<ShopUi> shop = ShopUi::Instance()) {
        shop->InitiatePurchase(_ShopItem, {this, &BaseShopItemListElement::OnPurchasedSuccessful}, gems);
    }
}

void BaseShopItemListElement::OnPurchasedSuccessful(const IapPurchaseProductSuccessfulSignal& signal) {
    if (!_ShopItem || !signal.PurchasedProduct || signal.PurchasedProduct->ProductId() != _ShopItem->ProductId()) {
        return;
    }
    Signal<IapPurchaseProductSuccessfulSignal>::Event -= {this, &BaseShopItemListElement::OnPurchasedSuccessful};
    // SetModel is virtual, so a derived tile refreshes its own parts too. A free offer that now
    // counts as purchased turns to None here.
    if (ShownType() != EType::IapProduct) {
        SetModel(_ShopItem);
    }
    // A premium pass gets its own confirmation, unless that is already active, and returns either
    // way so that no rewards menu opens for it.
    if (PremiumPassConfig::Instance()->IsPremiumPassShopItem(*signal.PurchasedProduct)) {
        const Ref<PremiumModeConfirmation> confirmation = PremiumModeConfirmation::Instance();
        if (confirmation && !confirmation->GetSceneObject().ActiveSelf()) {
            PremiumModeConfirmation::Show();
        }
        return;
    }
    RewardsModel rewards = ShopUi::GetRewardsFromPurchaseData(signal);
    if (!rewards.Rewards.empty()) {
        RewardsMenu::Show(std::move(rewards));
    }
}

} // namespace Vantreel
