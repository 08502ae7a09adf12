/*
 * Extends the shop tile with a reward list, a description, a countdown for limited offers and a
 * premium look with tooltips. Each override runs the base version first, because the base stores
 * the item in _ShopItem and the additions read it afterwards. SetModel chooses between the premium
 * and default look, and WhenUpdated keeps the remaining time current. The EXTERN_ handlers open
 * the purchase confirmation or pass a title and description to one shared tooltip method.
 */
#include "ui/shop/store/MultiRewardShopItemListElement.h"

#include "app/config/GlobalLocalizationConfigs.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/util/TextUtils.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/PremiumPassConfig.h"
#include "ui/menus/UIExtensions.h"
#include "ui/menus/UIList.h"
#include "ui/shop/offers/OfferItemElement.h"
#include "ui/shop/store/PurchaseConfirmationPopUp.h"
#include "ui/shop/store/ShopUi.h"
#include "ui/system/DefaultTooltip.h"
#include "ui/system/widgets/LayoutComponents.h"

namespace Vantreel {
namespace {

/// The tooltip points at the element a little below its centre, by this share of its height.
constexpr float TooltipDrop = 1.0f / 12.0f;

} // namespace

REFLECT(MultiRewardShopItemListElement, type) {
    type.FIELD(TimeLeft)
        .FIELD(TimeLeftText)
        .FIELD(Description)
        .FIELD(DescriptionText)
        .FIELD(_ShopItemRewardList)
        .FIELD(_PremiumListReplacementTransform)
        .FIELD(StatePremium)
        .FIELD(_PremiumContentToolTipAllCardsTitle)
        .FIELD(_PremiumContentToolTipAllCardsDesc)
        .FIELD(_PremiumContentToolTipMoreSurvivorsTitle)
        .FIELD(_PremiumContentToolTipMoreSurvivorsDesc)
        .FIELD(_PremiumContentToolTipNoTimersTitle)
        .FIELD(_PremiumContentToolTipNoTimersDesc)
        .FIELD(_PremiumContentToolTipFreeTrapsTitle)
        .FIELD(_PremiumContentToolTipFreeTrapsDesc)
        .HANDLER(EXTERN_OnTriggerPurchaseInformation)
        .HANDLER(EXTERN_OnTriggerInfoAllCards)
        .HANDLER(EXTERN_OnTriggerInfoMoreSurvivors)
        .HANDLER(EXTERN_OnTriggerInfoNoTimers)
        .HANDLER(EXTERN_OnTriggerInfoNoMetal);
}

void MultiRewardShopItemListElement::WhenCreated() {
    BaseShopItemListElement::WhenCreated();
    InitPremium();
}

// Runs from WhenCreated and from SetModel, in either order. The guard keeps a later creation step
// from discarding the premium state that a model has already set.
void MultiRewardShopItemListElement::InitPremium() {
    if (!_ActivityStatePremium) {
        _ActivityStatePremium = ActivityState<EPremiumType>(StatePremium);
    }
}

void MultiRewardShopItemListElement::SetModel(const Shared<ShopItem>& item) {
    BaseShopItemListElement::SetModel(item);
    InitPremium();
    // The base call has already cleared _ShopItem by now, so the premium state, rewards and
    // description stay as they were.
    if (!item) {
        return;
    }
    const bool isPremium = PremiumPassConfig::Instance()->IsPremiumPassShopItem(*item);
    _ActivityStatePremium.SetState(isPremium ? EPremiumType::Premium : EPremiumType::Default);
    // A premium item does not fill the reward list; the size component follows the replacement
    // transform instead, so that the tile is sized by the premium content. Other items get one
    // list entry per reward, in the item's order.
    if (isPremium) {
        const Ref<SetSizeToChildSize> size = GetComponent<SetSizeToChildSize>();
        if (size && _PremiumListReplacementTransform) {
            size->Child = _PremiumListReplacementTransform;
        }
    } else if (_ShopItemRewardList) {
        std::vector<OfferItemElement::Model> rewards;
        for (const GameItemReward& reward : item->Items()) {
            rewards.emplace_back(reward);
        }
        _ShopItemRewardList->Show(rewards);
    }
    // Called here as well as on each update, so a new model shows its own time at once rather than
    // the previous item's until the next update.
    SetTimeLeft();
    if (Description) {
        const bool hasDescription = static_cast<bool>(item->Description());
        Description->SetActive(hasDescription);
        if (hasDescription) {
            UIExtensions::SetText(DescriptionText, item->Description());
        }
    }
}

void MultiRewardShopItemListElement::WhenUpdated() {
    BaseShopItemListElement::WhenUpdated();
    SetTimeLeft();
}

// The group is hidden for an offer without a time limit. For a limited one with no remaining time
// returned, the group stays visible and the text keeps its last value.
void MultiRewardShopItemListElement::SetTimeLeft() {
    if (!TimeLeft || !_ShopItem) {
        return;
    }
    const bool isLimited = _ShopItem->IsTimeLimitedOffer();
    TimeLeft->SetActive(isLimited);
    if (!isLimited) {
        return;
    }
    if (const std::optional<TimeSpan> left = _ShopItem->GetRemainingTimeForLimitedOfferFor(PlayerProfile::Client())) {
        UIExtensions::SetFormat(TimeLeftText, GlobalLocalizationConfigs::Instance()->TimeLimitedTextFormat,
                                Utils::ToStringDynamicHHMMSS(*left));
    }
}

// Opens the confirmation directly, without the affordability and bundle checks of OnPurchaseItem.
// The success callback is the inherited handler, so a purchase made from here refreshes this tile
// in the same way.
void MultiRewardShopItemListElement::EXTERN_OnTriggerPurchaseInformation() {
    if (_ShopItem) {
        PurchaseConfirmationPopUp::Show(PurchaseConfirmationPopUp::Model(
            _ShopItem, ShopUi::PurchaseSuccessCallback{this, &MultiRewardShopItemListElement::OnPurchasedSuccessful}));
    }
}

void MultiRewardShopItemListElement::EXTERN_OnTriggerInfoAllCards() {
    ShowToolTipForPremiumContent(Localize(_PremiumContentToolTipAllCardsTitle),
                                 Localize(_PremiumContentToolTipAllCardsDesc));
}

void MultiRewardShopItemListElement::EXTERN_OnTriggerInfoMoreSurvivors() {
    ShowToolTipForPremiumContent(Localize(_PremiumContentToolTipMoreSurvivorsTitle),
                                 Localize(_PremiumContentToolTipMoreSurvivorsDesc));
}

void MultiRewardShopItemListElement::EXTERN_OnTriggerInfoNoTimers() {
    ShowToolTipForPremiumContent(Localize(_PremiumContentToolTipNoTimersTitle),
                                 Localize(_PremiumContentToolTipNoTimersDesc));
}

// Despite the handler's name, the texts come from the free traps fields.
void MultiRewardShopItemListElement::EXTERN_OnTriggerInfoNoMetal() {
    ShowToolTipForPremiumContent(Localize(_PremiumContentToolTipFreeTrapsTitle),
                                 Localize(_PremiumContentToolTipFreeTrapsDesc));
}

// Needs a parent canvas with a world camera to turn the tile's position into screen coordinates;
// without either, no tooltip appears.
void MultiRewardShopItemListElement::ShowToolTipForPremiumContent(const std::string& title, const std::string& desc) {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (!canvas || !canvas->WorldCamera()) {
        return;
    }
    Vector3 position = canvas->WorldCamera()->WorldToScreenPoint(GetTransform().Position());
    if (const Ref<RectTransform> rect = GetComponent<RectTransform>()) {
        // For a height of 240, the anchor point moves down by 240 / 12 = 20. Without a
        // RectTransform it stays at the projected position.
        position.y -= rect->GetRect().height * TooltipDrop;
    }
    DefaultTooltip::Show({.SpawnerCanvas = canvas,
                          .Title = title,
                          .Desc = desc,
                          .Position = position,
                          .BGHandler = true,
                          .RefObject = &GetSceneObject(),
                          .CloseOnRelease = true,
                          .Hitpoints = TooltipData::NoHitpoints,
                          .ForceAlignment = TooltipData::EAlignmentState::TopCenter});
}

} // namespace Vantreel
