/*
 * Takes a pop-up for one shop offer from showing through buying to its report. OnShowing resets
 * the flags of the last showing, checks the offer and fills the layout, and WhenUpdated keeps the
 * busy state and the countdown current. OnPurchaseOffer subscribes to the purchase signals before
 * it starts the purchase, and the handlers pass over signals for other products. OnClosing reports
 * what the player did and unsubscribes; OnHidden brings the mentor back and empties the lists.
 */
#include "ui/shop/offers/TargetedOfferPopUp.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/GlobalLocalizationConfigs.h"
#include "engine/json/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Dbg.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/signals/Signal.h"
#include "framework/util/TextUtils.h"
#include "game/session/MentorScreen.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/IapController.h"
#include "metagame/shop/PremiumPassConfig.h"
#include "metagame/shop/ShopItem.h"
#include "platform/telemetry/SplunkConnector.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIExtensions.h"
#include "ui/menus/UIList.h"
#include "ui/shop/offers/OfferItemElement.h"
#include "ui/shop/rewards/RewardsMenu.h"
#include "ui/shop/store/BuyGemsPopup.h"
#include "ui/shop/store/PremiumModeConfirmation.h"
#include "ui/shop/store/ShopUi.h"
#include "ui/system/NetworkErrorPopup.h"

namespace Vantreel {
namespace {

void HideMentor(bool hide) {
    if (const Ref<MentorScreen> mentor = MentorScreen::Instance()) {
        mentor->SetHiddenTemporary(hide);
    }
}

// Works on its own copy of the list. A reward without a config is kept, since it cannot be told to
// be a box.
std::vector<GameItemReward> WithoutBoxes(std::vector<GameItemReward> rewards) {
    std::erase_if(rewards, [](const GameItemReward& reward) {
        const Ref<BaseGameItemConfig> config = reward.ItemConfig;
        return config && config->Type == EItemType::Gacha;
    });
    return rewards;
}

// Compares product ids and not pointers, so another ShopItem object for the same product still
// matches. A missing item on either side never matches.
bool IsProduct(const Shared<ShopItem>& product, const Shared<ShopItem>& offer) {
    return product && offer && product->ProductId() == offer->ProductId();
}

} // namespace

REFLECT(TargetedOfferPopUp, type) {
    type.FIELD(Type)
        .FIELD(LayoutType)
        .FIELD(DisupterType)
        .FIELD(BgImage)
        .FIELD(_Title)
        .FIELD(_Description)
        .FIELD(_PurchaseOfferBtn)
        .FIELD(_TimeLimitedGrp)
        .FIELD(_OfferItemList)
        .FIELD(TimeLimitedText)
        .FIELD(OfferSavings)
        .FIELD(ContentText)
        .HANDLER(OnPurchaseOffer);
}

void TargetedOfferPopUp::WhenCreated() {
    Super::WhenCreated();
    _ActivityType = ActivityState<EType>(Type);
    _ActivityLayoutType = ActivityState<TargetConfig::ELayoutType>(LayoutType);
    _ActivityDisupterType = ActivityState<EDisupterType>(DisupterType);
}

void TargetedOfferPopUp::WhenDestroyed() {
    // A purchase may still be unanswered when the pop-up goes away, and its signals must not reach
    // a destroyed object.
    StopListening();
    Super::WhenDestroyed();
}

bool TargetedOfferPopUp::HasValidOffer() const {
    return _Model.Offer && _Model.Offer->IsValid();
}

void TargetedOfferPopUp::OnShowing(const Model& model) {
    Super::OnShowing(model);
    // The same pop-up can be shown again, so what the last showing left behind has to go. A
    // leftover _IsPurchased, for one, would report a cancelled offer as bought.
    _IsPurchased = false;
    _HasLoadedBanner = false;
    _HasValidShowing = false;
    _ClosesWhenShown = false;
    HideMentor(true);
    OnDoneCallback = model.OnDone;
    if (!model.Offer || !model.Offer->IsValid()) {
        // A menu closes only once it is shown.
        _ClosesWhenShown = true;
        return;
    }
    _HasValidShowing = true;
    const ShopItem& offer = *model.Offer;
    _ActivityType.SetState(offer.IsTimeLimitedOffer() ? EType::TimeLimited : EType::SpecialOffer);
    // An offer that names no layout gets LayoutA.
    _ActivityLayoutType.SetState(offer.GetLayoutType().value_or(TargetConfig::ELayoutType::LayoutA));
    // A discount below 1 percent counts as none: 0 gives BuyNow and 15 gives Discount. The savings
    // labels further down are filled only for a discount above 0.
    _ActivityDisupterType.SetState(offer.DiscountInPercent() < 1 ? EDisupterType::BuyNow : EDisupterType::Discount);
    const std::string title = Localize(offer.Title());
    for (const Ref<TextLabel>& label : _Title) {
        if (label) {
            label->SetText(title);
        }
    }
    if (const WeakAssetReference banner = offer.BannerIcon(); !banner.IsNullOrEmpty()) {
        const Ref<Sprite> sprite = banner.Load<Sprite>();
        // Remembers that this showing really got a sprite; OnHidden unloads the banner only then.
        _HasLoadedBanner = static_cast<bool>(sprite);
        for (const Ref<Image>& image : BgImage) {
            if (image) {
                image->SetSprite(sprite);
            }
        }
    }
    if (offer.DiscountInPercent() > 0) {
        for (const Ref<LocalizeTextAssigner>& label : OfferSavings) {
            if (label) {
                label->SetDefaultLocaWithArgs({offer.DiscountInPercent()});
            }
        }
    }
    if (const Ref<LocalizeTextAsset> content = offer.GetContentText()) {
        UIExtensions::SetText(ContentText, content);
    }
    const Ref<LocalizeTextAsset> description = offer.Description();
    // A description that is empty once localized counts as none. Its labels are then disabled, so
    // that the text of an earlier offer does not stay visible.
    const bool hasDescription = description && !Localize(description).empty();
    for (const Ref<TextLabel>& label : _Description) {
        if (label) {
            label->SetEnabled(hasDescription);
            if (hasDescription) {
                label->SetText(Localize(description));
            }
        }
    }
    // Free offers and in-app bundles show their price as text alone; the others also get the icon
    // of what they are paid with.
    const bool isTitleOnly = offer.IsFree() || offer.IsIapBundle();
    for (const Ref<UIButton>& button : _PurchaseOfferBtn) {
        if (!button) {
            continue;
        }
        button->SetTitle(offer.PriceText());
        button->SetLayout(isTitleOnly ? UIButtonStyle::ELayout::Title : UIButtonStyle::ELayout::IconsTitle);
        if (!isTitleOnly) {
            button->SetIcon(offer.PriceIcon());
        }
    }
    std::vector<OfferItemModel> items;
    for (const GameItemReward& reward : offer.Items()) {
        // Limits only what the tiles show; the offer's own list stays whole.
        if (std::ssize(items) == MaxOfferItems) {
            break;
        }
        items.emplace_back(reward);
    }
    for (const Ref<UIList>& list : _OfferItemList) {
        if (list) {
            list->Show(items);
        }
    }
}

void TargetedOfferPopUp::OnShown() {
    Super::OnShown();
    // Clears the flag while reading it, so one rejected offer closes the pop-up once.
    if (std::exchange(_ClosesWhenShown, false)) {
        CloseMenu();
    }
}

void TargetedOfferPopUp::WhenUpdated() {
    Super::WhenUpdated();
    // Repeated on each update because HideMentor does nothing without a mentor screen, and one may
    // appear after the pop-up was shown.
    HideMentor(true);
    // The offer is tested again here, as it can become invalid while the pop-up is open. The
    // buttons and the countdown then stay as they are.
    if (!_HasValidShowing || !HasValidOffer()) {
        return;
    }
    const bool isBusy = _Model.Offer->IsBusy();
    for (const Ref<UIButton>& button : _PurchaseOfferBtn) {
        if (button) {
            button->SetIsBusy(isBusy);
        }
    }
    SetTimeLeft();
}

void TargetedOfferPopUp::SetTimeLeft() {
    if (_ActivityType.State() != EType::TimeLimited) {
        return;
    }
    const std::optional<TimeSpan> left = _Model.Offer->GetRemainingTimeForLimitedOfferFor(PlayerProfile::Client());
    // Without a remaining time the labels keep their last text.
    if (!left) {
        return;
    }
    const std::string text =
        Localize(GlobalLocalizationConfigs::Instance()->TimeLimitedTextFormat, Utils::ToStringDynamicHHMMSS(*left));
    UIExtensions::SetText(TimeLimitedText, text);
}

void TargetedOfferPopUp::OnPurchaseOffer() {
    // The busy test keeps a second tap from starting another purchase while the first is under
    // way.
    if (!_HasValidShowing || !HasValidOffer() || _Model.Offer->IsBusy()) {
        return;
    }
    // The local pointer keeps the item alive for the calls below, even after the menu has closed.
    const Shared<ShopItem> offer = _Model.Offer;
    if (offer->OpenShopOnTap()) {
        CloseMenu();
        // The shop finds the item to scroll to by its product id.
        ShopUi::Show(ShopUiModel(offer->Category(), offer->ProductId(), nullptr));
        return;
    }
    // Removes earlier subscriptions first, so that a repeated tap does not leave a handler
    // registered twice and handle one purchase two times.
    StopListening();
    Signal<IapPurchaseProductSuccessfulSignal>::Event += {this, &TargetedOfferPopUp::OnPurchasedSuccessful};
    Signal<IapPurchaseProductErrorSignal>::Event += {this, &TargetedOfferPopUp::OnPurchaseError};
    // The tap is the player's decision, also when the purchase fails at once and closes the pop-up.
    _IsPurchased = true;
    // Comes last because the answer may arrive before this call returns; the handlers and the flag
    // have to be in place by then.
    IapController::Instance().PurchaseItem(offer, 0);
}

void TargetedOfferPopUp::OnPurchasedSuccessful(const IapPurchaseProductSuccessfulSignal& signal) {
    if (!IsProduct(signal.PurchasedProduct, _Model.Offer)) {
        return;
    }
    // Only the success handler is dropped here; OnClosing removes both.
    Signal<IapPurchaseProductSuccessfulSignal>::Event -= {this, &TargetedOfferPopUp::OnPurchasedSuccessful};
    CloseMenu();
    // Later listeners of the same signal see the server's list as it came.
    const std::vector<GameItemReward> granted = WithoutBoxes(signal.RewardItems);
    // Boxes are taken out of both lists, so that the positions compared below refer to the same
    // rewards.
    std::vector<GameItemReward> shown = WithoutBoxes(signal.PurchasedProduct->Items());
    if (!granted.empty()) {
        // The product's list says what is shown, and the server's list gives the amounts by
        // position. With 100 and 5 in the product and 120, 5 and 1 from the server, the menu shows
        // 120 and 5. If the server's list is the shorter one, it is shown itself, because going by
        // position would run past its end.
        if (granted.size() < shown.size()) {
            Dbg::Error("Reward items from server should not be less than PurchasedProduct.Items");
            shown = granted;
        } else {
            for (std::size_t index = 0; index < shown.size(); ++index) {
                shown[index].Amount = granted[index].GetAmount();
            }
        }
    }
    std::vector<GameItemRewardUIModel> rewards;
    for (const GameItemReward& reward : shown) {
        GameItemRewardUIModel model;
        model.Amount = reward.GetAmount();
        model.NumCards = reward.NumCards;
        model.ItemConfig = reward.ItemConfig;
        rewards.push_back(std::move(model));
    }
    // Stays empty when nobody waits for the end of the offer, so the rewards menu gets no closing
    // action.
    Callback<void()> closing;
    if (OnDoneCallback) {
        // The rewards menu stays open until its closing action closes it.
        closing = {this, [this] {
                       RewardsMenu::CloseMenu();
                       SafeCall(OnDoneCallback);
                   }};
    }
    // The premium pass has its own confirmation in place of the rewards menu. It is opened only if
    // its instance exists and is not already on screen.
    if (PremiumPassConfig::Instance()->IsPremiumPassShopItem(*signal.PurchasedProduct)) {
        const Ref<PremiumModeConfirmation> confirmation = PremiumModeConfirmation::Instance();
        if (confirmation && !confirmation->ShowingOrShown()) {
            PremiumModeConfirmation::Show();
        }
        return;
    }
    // The list is empty when the product held nothing but boxes, and no rewards menu opens then.
    if (!rewards.empty()) {
        RewardsModel model(std::move(rewards), closing);
        model.IsPurchased = true;
        model.NeedSilence = false;
        RewardsMenu::Show(std::move(model));
    }
}

void TargetedOfferPopUp::OnPurchaseError(const IapPurchaseProductErrorSignal& signal) {
    if (!IsProduct(signal.PurchasedProduct, _Model.Offer)) {
        return;
    }
    // Ends this attempt; the next tap subscribes afresh. A player who cancels gets no message and
    // finds the pop-up still open to try again.
    StopListening();
    switch (signal.ErrorCode) {
    case BackendErrorCode::UserCancelled:
        return;
    case BackendErrorCode::NotAffordable:
    case BackendErrorCode::InventoryItemNotEnoughPremiumCurrency: {
        // The older flow closes the pop-up and opens the shop. The newer one leaves it open and
        // proposes a single gem bundle on top.
        if (!GlobalFeatureToggleConfig::Instance()->UseNewMissingGemFlow) {
            CloseMenu();
            ShopUi::Show(ShopUiModel(ShopCategory::IapProducts));
            return;
        }
        const std::vector<PurchaseCost::SpendableCost> costs = _Model.Offer->CollectCosts().SpendableCosts;
        // The search gets the full amount of the first cost, not the part the player lacks: an
        // offer for 500 looks for a bundle by 500. Without costs or a match, the shop opens at the
        // in-app products.
        const Shared<ShopItem> bundle =
            costs.empty() ? nullptr : IapController::Instance().FindClosestShopGemsItem(costs.front().Amount);
        if (bundle) {
            BuyGemsPopup::Show({.OfferedShopItem = bundle});
        } else {
            ShopUi::Show(ShopUiModel(ShopCategory::IapProducts));
        }
        return;
    }
    default:
        // The log gets the details, while the player sees a message made from the error code
        // alone.
        Dbg::ReleaseWarning("Purchase related error for item {0} : {1} -> {2}", _Model.Offer->ProductId(),
                            EnumName(signal.ErrorCode), signal.ErrorMessage);
        NetworkErrorPopup::Show(NetworkErrorPopupModel::From(ErrorResult<BackendErrorCode>::From(signal.ErrorCode)));
        return;
    }
}

void TargetedOfferPopUp::StopListening() {
    Signal<IapPurchaseProductSuccessfulSignal>::Event -= {this, &TargetedOfferPopUp::OnPurchasedSuccessful};
    Signal<IapPurchaseProductErrorSignal>::Event -= {this, &TargetedOfferPopUp::OnPurchaseError};
}

// Also ends the wait for a purchase: if the pop-up closes before the answer arrives, neither
// handler reacts to it any more.
void TargetedOfferPopUp::OnClosing() {
    Super::OnClosing();
    // A showing that closed itself over a missing offer has no offer of its own to report.
    if (_HasValidShowing) {
        // The offer can be dereferenced here because _HasValidShowing is set only after OnShowing
        // has found one.
        SplunkConnector::SendData(
            Json::Object({{"eventName", "TargetedOfferBannerShown"},
                          {"productId", _Model.Offer->ProductId()},
                          {"userAction", std::string(_IsPurchased ? "PurchasedClicked" : "Canceled")},
                          {"triggerType", std::string(EnumName(_Model.TriggerType))}}));
    }
    StopListening();
}

void TargetedOfferPopUp::OnHidden() {
    Super::OnHidden();
    HideMentor(false);
    for (const Ref<UIList>& list : _OfferItemList) {
        if (list) {
            // Done once the pop-up is hidden and not in OnClosing, so the tiles do not vanish
            // while it is still on screen.
            list->Show(std::vector<OfferItemModel>{});
            list->SetCapacity(0);
        }
    }
    // Unloads only a banner that this showing has loaded, and only for a special offer with the
    // toggle on. HasValidOffer has to stand before the last test, which dereferences the offer.
    const bool releasesBanner = GlobalFeatureToggleConfig::Instance()->UseAutoUnloadingForBanners && _HasLoadedBanner &&
                                HasValidOffer() && _Model.Offer->IsSpecialOffer();
    if (releasesBanner) {
        ContentManager::Unload(_Model.Offer->BannerIcon());
    }
    _HasLoadedBanner = false;
}

} // namespace Vantreel
