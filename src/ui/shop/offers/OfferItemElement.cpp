/*
 * Turns a reward into a small tile in two steps. The model's constructor works out the sprite, the
 * number and the card flag, and reads the player's profile for a level reward. SetModel then keeps
 * a copy and derives the tile's state, frame, info icon and button from it. The number is fixed
 * when the model is built, so a later change of the owned level shows only in a new model.
 */
#include "ui/shop/offers/OfferItemElement.h"

#include "engine/ui/Image.h"
#include "framework/util/TextUtils.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButtonBase.h"
#include "ui/shop/cards/GachaItemCelebrateScreen.h"

namespace Vantreel {

REFLECT(OfferItemElement, type) {
    type.FIELD(Icon).FIELD(_Amount).FIELD(RarityFrame).FIELD(_InfoIcon).FIELD(State).HANDLER(ShowCardUpgradeInfoScreen);
}

OfferItemModel::OfferItemModel(const GameItemReward& reward)
    : ItemConfig(reward.ItemConfig), isGachaCard(reward.NumCards > 0) {
    if (ItemConfig) {
        Sprite = ItemConfig->GetIconOrDefault();
    }
    if (reward.Level >= 1) {
        // A level reward shows the levels gained, not the level reached: level 5 for an item owned
        // at level 3 gives 2. Without an owned item, or without a config to look it up by, the
        // full 5 is shown.
        const Shared<InventoryItem> owned =
            ItemConfig ? PlayerProfile::Client().FindInventoryItem(ItemConfig->ConfigId) : nullptr;
        Amount = reward.Level - (owned ? owned->Level : 0);
    } else {
        Amount = reward.NumCards > 0 ? reward.NumCards : reward.Amount;
    }
}

void OfferItemElement::WhenCreated() {
    Super::WhenCreated();
    Init();
}

void OfferItemElement::Init() {
    // A list may give an element its model before the element's own creation step has run.
    if (!_State) {
        _State = ActivityState<EItemType>(State);
    }
}

void OfferItemElement::WhenDestroyed() {
    for (const Ref<Image>& icon : Icon) {
        if (icon) {
            icon->SetSprite(nullptr);
        }
    }
    Super::WhenDestroyed();
}

void OfferItemElement::SetModel(const Model& model) {
    Init();
    // Has to be stored before the steps below, because DetermineAndSetState and IsRewardClickable
    // read _Model and take no argument.
    _Model = model;
    for (const Ref<Image>& icon : Icon) {
        if (icon) {
            icon->SetSprite(model.Sprite);
        }
    }
    DetermineAndSetState();
    if (_Amount) {
        _Amount->SetText(Utils::ToSeparatedString(model.Amount));
    }
    const bool isClickable = IsRewardClickable();
    if (RarityFrame) {
        RarityFrame->SetColor(GlobalUIConfig::Instance()->GetRarityColor(model.ItemConfig));
        RarityFrame->GetSceneObject().SetActive(isClickable);
    }
    if (_InfoIcon) {
        _InfoIcon->SetActive(isClickable);
    }
    // Pooled tiles are set up again for another reward, so the button follows each model.
    if (const Ref<UIButtonBase> button = GetComponent<UIButtonBase>()) {
        button->SetEnabled(isClickable);
    }
}

void OfferItemElement::DetermineAndSetState() {
    // The namespace is spelled out because a plain EItemType inside this class means the tile's
    // own three states. Currency and Special share one state, and a missing config gives None and
    // so ends in Default.
    const Vantreel::EItemType type = _Model.ItemConfig ? _Model.ItemConfig->Type : Vantreel::EItemType::None;
    if (type == Vantreel::EItemType::Currency || type == Vantreel::EItemType::Special) {
        _State.SetState(EItemType::Currency);
    } else if (type == Vantreel::EItemType::Hero) {
        _State.SetState(EItemType::Hero);
    } else {
        _State.SetState(EItemType::Default);
    }
}

bool OfferItemElement::IsRewardClickable() const {
    // Uses the flag kept by the model, since Amount alone cannot tell three cards from three
    // coins.
    return _Model.isGachaCard && GlobalUIConfig::Instance()->RarityBorderVisible(_Model.ItemConfig);
}

void OfferItemElement::ShowCardUpgradeInfoScreen() {
    // The handler can be reached before a model is set, when there is no config to take the id
    // from.
    if (!_Model.ItemConfig) {
        return;
    }
    GachaItemCelebrateScreen::Show(
        GachaItemScreenModel(PlayerProfile::Client().GetInventoryItem(_Model.ItemConfig->ConfigId)));
    if (const Ref<GachaItemCelebrateScreen> screen = GachaItemCelebrateScreen::Instance()) {
        screen->ForceDefaultOpenSound();
    }
}

GameItemConfigIdentifier OfferItemElement::ItemConfigId() const {
    return _Model.ItemConfig ? _Model.ItemConfig->ConfigId : GameItemConfigIdentifier();
}

} // namespace Vantreel
