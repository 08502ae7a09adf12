/*
 * Shows one shop offer with its price and, when its only reward is a box, what that box can hold.
 * A new model goes through SetModel to SetupConfirmation, which picks the visible state and fills
 * the matching price button. Confirming closes the popup first and then takes one of three ways:
 * the purchase through ShopUi, gems in place of missing coins, or the in-app products. _Model
 * keeps the offer and its callback for the answer about gems, which comes after closing.
 */
#include "ui/shop/store/PurchaseConfirmationPopUp.h"

#include "metagame/items/BoxItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/ShopItem.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIList.h"
#include "ui/menus/stack/WindowSettings.h"
#include "ui/shop/boxes/BoxContentListElement.h"
#include "ui/shop/rewards/RewardListElement.h"
#include "ui/shop/store/ShopPurchaseRouting.h"

namespace Vantreel {

REFLECT(PurchaseConfirmationPopUp, type) {
    type.FIELD(_PurchaseIapButton)
        .FIELD(_PurchaseOfferButton)
        .FIELD(_Description)
        .FIELD(CardsText)
        .FIELD(Contents)
        .FIELD(ResourceContents)
        .FIELD(State)
        .FIELD(BundleType)
        .HANDLER(OnOKClicked);
}

void PurchaseConfirmationPopUp::WhenCreated() {
    Super::WhenCreated();
    _State = ActivityState<PurchaseConfirmationPopUpState>(State);
    _BundleType = ActivityState<EBundleType>(BundleType);
}

void PurchaseConfirmationPopUp::OnShowing(const Model& model) {
    Super::OnShowing(model);
    SetModel(model);
}

void PurchaseConfirmationPopUp::SetModel(const Model& model) {
    _Model = model;
    SetupConfirmation(model.ItemToPurchase);
}

void PurchaseConfirmationPopUp::SetupConfirmation(const Shared<ShopItem>& item) {
    if (!item) {
        return;
    }
    WindowSettings.SetHeader(item->Title());
    _BundleType.SetState(item->IsIapBundle() ? EBundleType::Premium
                         : item->IsFree()    ? EBundleType::Free
                                             : EBundleType::SoftCurrency);
    const PlayerProfile& player = PlayerProfile::Client();
    const auto showOfferPrice = [&] {
        if (_PurchaseOfferButton) {
            _PurchaseOfferButton->SetInteractable(item->IsRefillable());
            _PurchaseOfferButton->SetListData(item->CollectCosts().SpendableCosts);
        }
    };
    const auto showStorePrice = [&] {
        if (_PurchaseIapButton) {
            _PurchaseIapButton->SetTitle(item->PriceText());
        }
    };

    const std::vector<GameItemReward>& rewards = item->Items();
    // Only a lone reward can switch to the box view: a single box does, while a box together with
    // coins takes the ordinary branch.
    const Ref<BaseGameItemConfig> first = rewards.size() == 1 ? rewards.front().ItemConfig.Get() : nullptr;
    if (first && first->Type == EItemType::Gacha) {
        SetBoxContentData(rewards.front());
        // The state comes before the price, because a button takes its price only when it has been
        // active. A free box that was claimed before then replaces GachaBox with Purchased.
        _State.SetState(PurchaseConfirmationPopUpState::GachaBox);
        if (item->IsIapBundle()) {
            showStorePrice();
        } else if (item->IsFree()) {
            if (player.HasPurchasedFreeItemWithId(item->ConfigId())) {
                _State.SetState(PurchaseConfirmationPopUpState::Purchased);
            }
        } else {
            showOfferPrice();
        }
    } else {
        const Shared<InventoryItem> card =
            item->Category() == ShopCategory::Cards ? player.FindInventoryItem(item->ShopCardConfigId()) : nullptr;
        // A card offer is done once it was bought, or when the player's card is at its highest
        // level; if the lookup finds no card, only the purchase count decides.
        const bool isCardBought =
            item->Category() == ShopCategory::Cards &&
            (player.GetShopPurchaseAmountFor(item->ConfigId()) > 0 || (card && card->IsMaxLevel()));
        if (isCardBought) {
            _State.SetState(PurchaseConfirmationPopUpState::Purchased);
        } else if (item->IsIapBundle()) {
            _State.SetState(PurchaseConfirmationPopUpState::Default_IapProduct);
            showStorePrice();
        } else {
            _State.SetState(PurchaseConfirmationPopUpState::Default_Offer);
            showOfferPrice();
        }
    }
    if (_Description) {
        _Description->SetLoca(item->Description());
    }
}

void PurchaseConfirmationPopUp::SetBoxContentData(const GameItemReward& boxReward) {
    const Ref<BoxItemConfig> box = boxReward.ItemConfig.Get().As<BoxItemConfig>();
    const int level = box ? PlayerProfile::Client().GetCurrentBoxLevel(boxReward) : -1;
    // A null box gives level -1, so the first test also keeps box from being read when it is null.
    // With three level configs, levels 0 to 2 have content and level 3 has none.
    const bool hasContent = level >= 0 && level < std::ssize(box->BoxLevelConfigs);
    // A level that the box's design data lacks lists no content, rather than the last box's.
    std::vector<BoxContentListElement::Model> rarities;
    std::vector<RewardListElement::Model> resources;
    if (hasContent) {
        const BoxLevelConfig& content = box->BoxLevelConfigs[static_cast<std::size_t>(level)];
        rarities = BoxContentListElement::RowsOf(*box, content);
        for (const BoxResourceAmount& resource : content.ResourceAmounts) {
            resources.push_back({.Sprite = resource.ItemConfig ? resource.ItemConfig->GetIconOrDefault() : nullptr,
                                 .Amount = resource.MinAmount,
                                 .MaxAmount = resource.MaxAmount});
        }
        if (CardsText) {
            CardsText->SetDefaultLocaWithArgs({content.TotalCards});
        }
    }
    if (CardsText) {
        CardsText->GetSceneObject().SetActive(hasContent);
    }
    // Empty lists are passed on too, so that no rows of an earlier box stay.
    if (ResourceContents) {
        ResourceContents->Show(resources);
        ResourceContents->GetSceneObject().SetActive(!resources.empty());
    }
    if (Contents) {
        Contents->Show(rarities);
    }
}

// The model is copied before closing, so the offer and its callback stay alive whatever closing
// does to _Model.
void PurchaseConfirmationPopUp::OnOKClicked() {
    const Model model = _Model;
    const Shared<ShopItem>& item = model.ItemToPurchase;
    Close();
    if (!item) {
        return;
    }
    if (item->IsAffordable()) {
        if (const Ref<ShopUi> shop = ShopUi::Instance()) {
            shop->InitiatePurchase(item, model.OnSuccess, 0);
        }
        return;
    }
    // When 300 coins are all that is missing, the player is offered gems and
    // OnPurchaseMissingResources gets the agreed number. When gems are missing, or coins and
    // something else, the call returns false and the shop opens at the product for the offer's
    // first price.
    if (!ShopPurchaseRouting::OfferGemsForMissingCoins(
            item->CollectCosts(), {this, &PurchaseConfirmationPopUp::OnPurchaseMissingResources})) {
        ShopPurchaseRouting::ShowInAppProducts(ShopPurchaseRouting::CurrencyProductFor(*item));
    }
}

// The agreed gems are passed as the most that may be spent, which lets InitiatePurchase accept an
// offer that the player cannot afford without them.
void PurchaseConfirmationPopUp::OnPurchaseMissingResources(int gems) {
    if (const Ref<ShopUi> shop = ShopUi::Instance()) {
        shop->InitiatePurchase(_Model.ItemToPurchase, _Model.OnSuccess, gems);
    }
}

} // namespace Vantreel
