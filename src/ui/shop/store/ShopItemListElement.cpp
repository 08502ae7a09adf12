/*
 * Fills the shop tiles of single rewards and of card offers, and runs the effect attached to a
 * tile. Each SetModel calls its parent's first, so the card tile adds rarity and upgrade progress
 * to an icon and amount that are already set. The effect handle belongs to the tile: PlayEffect
 * creates it, WhenUpdated moves it with the pivot and WhenDisabled stops it. The info button opens
 * the confirmation popup for the tile's item.
 */
#include "ui/shop/store/ShopItemListElement.h"

#include "app/config/GlobalConfig.h"
#include "app/config/GlobalLocalizationConfigs.h"
#include "engine/ui/Image.h"
#include "framework/effects/EffectManager.h"
#include "framework/util/TextUtils.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/items/ItemTypes.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIExtensions.h"
#include "ui/shop/store/PurchaseConfirmationPopUp.h"
#include "ui/shop/store/ShopUi.h"

namespace Vantreel {

REFLECT(ShopItemListElement, type) {
    type.FIELD(Icon).FIELD(Amount).FIELD(EffectPivot).FIELD(IsHotBadge).HANDLER(EXTERN_OnTriggerPurchaseInformation);
}

REFLECT(ShopItemCardListElement, type) {
    type.FIELD(_RarityText).FIELD(_UpgradeBar).FIELD(_CardRatio).FIELD(_RarityImage).FIELD(_RarityImageBG);
}

void ShopItemListElement::SetModel(const Shared<ShopItem>& item) {
    BaseShopItemListElement::SetModel(item);
    if (!item) {
        return;
    }
    UIExtensions::SetSprite(Icon, item->ItemIcon());
    // An item that cannot be refilled shows the not-available text in place of its amount.
    if (item->IsRefillable()) {
        UIExtensions::SetText(Amount, item->GetRewardText());
    } else {
        UIExtensions::SetText(Amount, GlobalLocalizationConfigs::Instance()->RefillNotAvailableLoca);
    }
    UIExtensions::SetEnable(IsHotBadge, item->IsHot());
}

void ShopItemListElement::WhenUpdated() {
    BaseShopItemListElement::WhenUpdated();
    // The effect is created at the pivot's position of that moment, so it has to be moved along
    // when the tile moves, for instance in a scrolled list.
    if (_ShopItem && _ShopItem->IsValid() && _CurrentEffectHandler.IsValid() && EffectPivot) {
        _CurrentEffectHandler.SetPosition(EffectPivot->Position());
    }
}

void ShopItemListElement::WhenDisabled() {
    if (_CurrentEffectHandler.IsValid()) {
        _CurrentEffectHandler.Stop(/*asAuthored=*/false);
    }
    BaseShopItemListElement::WhenDisabled();
}

void ShopItemListElement::EXTERN_OnTriggerPurchaseInformation() {
    if (_ShopItem) {
        // The tile passes itself as the subscriber, so its OnPurchasedSuccessful is what the popup
        // hands on when it starts the purchase.
        PurchaseConfirmationPopUp::Show(PurchaseConfirmationPopUp::Model(
            _ShopItem, ShopUi::PurchaseSuccessCallback{this, &ShopItemListElement::OnPurchasedSuccessful}));
    }
}

void ShopItemListElement::PlayEffect(int order) {
    const std::vector<WeakAssetReference>& effects = GlobalConfig::Instance()->GemsPacksEffects;
    if (effects.empty() || !EffectPivot) {
        return;
    }
    // With three effects, order 5 plays the last one, index 2, and order -1 the first. The list is
    // not empty here, which std::clamp needs, as its upper bound would otherwise be -1.
    const WeakAssetReference& effect =
        effects[static_cast<std::size_t>(std::clamp(order, 0, static_cast<int>(effects.size()) - 1))];
    if (effect.IsNullOrEmpty()) {
        return;
    }
    // A valid instance is played again instead of creating another one. Creation can fail, so the
    // new handle is checked before it plays.
    if (!_CurrentEffectHandler.IsValid()) {
        _CurrentEffectHandler = EffectManager::CreateInstance(effect, EffectPivot->Position(), Quaternion::Identity);
        if (!_CurrentEffectHandler.IsValid()) {
            return;
        }
    }
    _CurrentEffectHandler.Play();
}

void ShopItemCardListElement::WhenDisabled() {
    ShopItemListElement::WhenDisabled();
}

void ShopItemCardListElement::SetModel(const Shared<ShopItem>& item) {
    ShopItemListElement::SetModel(item);
    if (!item) {
        return;
    }
    if (const Shared<InventoryItem> card = PlayerProfile::Client().FindInventoryItem(item->ShopCardConfigId())) {
        if (_RarityText) {
            _RarityText->SetLoca(GlobalLocalizationConfigs::Instance()->GetRarityText(item->CardRarity()));
        }
        const GlobalUIConfig& ui = *GlobalUIConfig::Instance();
        for (const Ref<Image>& rarity : {_RarityImage, _RarityImageBG}) {
            if (rarity) {
                rarity->SetColor(ui.GetRarityColor(card->Config()));
                rarity->GetSceneObject().SetActive(ui.RarityBorderVisible(card->Config()));
            }
        }
        ShowCardProgress(*card);
    }
    // Comes after ShowCardProgress, so a card that was bought already ends as None whatever its
    // progress.
    if (PlayerProfile::Client().HasPurchasedCardWithId(item->ConfigId())) {
        SetType(EType::None);
    }
}

void ShopItemCardListElement::ShowCardProgress(const InventoryItem& card) {
    const GlobalUIConfig& ui = *GlobalUIConfig::Instance();
    if (card.IsMaxLevel()) {
        if (_UpgradeBar) {
            _UpgradeBar->SetColor(ui.GachaFillColorMaxed);
        }
        if (_CardRatio) {
            _CardRatio->SetLoca(GlobalLocalizationConfigs::Instance()->GachaItemMaxLevel);
        }
        _BarFill = 1;
        SetType(EType::None);
    } else {
        // With 30 cards of 50 needed the text reads 30/50, the bar takes the not-possible colour
        // and fills to 0.6; with 80 cards it takes the possible colour and the fill is held at 1.
        const int required = card.GetCosts(InventoryItem::PurchaseAction::UpgradeGachaCard).GetRequiredCardAmount(card);
        if (_UpgradeBar) {
            _UpgradeBar->SetColor(card.CardAmount < required ? ui.GachaFillColorUpgradeNotPossible
                                                             : ui.GachaFillColorUpgradePossible);
        }
        if (_CardRatio) {
            _CardRatio->SetText(
                Format("{0}/{1}", Utils::ToSeparatedString(card.CardAmount), Utils::ToSeparatedString(required)));
        }
        // Nothing left to collect is a full bar.
        _BarFill = required <= 0
                       ? 1.0f
                       : std::clamp(static_cast<float>(card.CardAmount) / static_cast<float>(required), 0.0f, 1.0f);
    }
    // _BarFill is set even when the tile has no bar, so UpgradeBarFill still answers.
    if (_UpgradeBar) {
        _UpgradeBar->SetFillAmount(_BarFill);
    }
}

} // namespace Vantreel
