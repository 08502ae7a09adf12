/*
 * Shows one box reward as a card and turns it over on request. The model's constructor picks the
 * icon and the starting face, SetModel fills the widgets and enters that face, and Flip later
 * animates a face-down card to its front. The flip state and the element's own transform are set
 * up once by Init, which both WhenCreated and SetModel call because either may come first.
 */
#include "ui/shop/cards/GachaItemListElement.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/statemachines/StateTransitionEffect.h"
#include "framework/util/TextUtils.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/LocalizeTextAssigner.h"

namespace Vantreel {

REFLECT(GachaItemListElement, type) {
    type.FIELD(FlipState)
        .FIELD(TweenRoot)
        .FIELD(MultipleBG)
        .FIELD(NewIndicator)
        .FIELD(ItemIcon)
        .FIELD(RarityImage)
        .FIELD(ItemAmount)
        .FIELD(FlipEffect);
}

GachaItemListModel::GachaItemListModel(const GameItemReward& reward, GachaItemFlipState startState)
    : Reward(reward), StartState(startState) {
    const Ref<BaseGameItemConfig> config = reward.ItemConfig;
    if (config) {
        Sprite = config->GetIconOrDefault();
    }
    // A positive amount makes the reward a resource even without a config. Only a face-up start is
    // redirected, so a face-down card keeps Flipside until it is flipped.
    const bool isResource = reward.Amount > 0 || (config && config->Type == EItemType::Currency);
    if (startState == GachaItemFlipState::Frontside && isResource) {
        StartState = GachaItemFlipState::CurrencyFrontside;
    }
}

void GachaItemListElement::WhenCreated() {
    Super::WhenCreated();
    Init();
}

void GachaItemListElement::Init() {
    // A list may give an element its model before the element's own creation step has run.
    if (!_FlipState) {
        _FlipState = ActivityState<EFlipState>(FlipState);
        _ThisTransform = GetComponent<RectTransform>();
    }
}

void GachaItemListElement::SetModel(const Model& model) {
    Init();
    _Model = model;
    if (ItemIcon) {
        ItemIcon->SetSprite(model.Sprite);
    }
    const GameItemReward& reward = model.Reward;
    const Ref<BaseGameItemConfig> config = reward.ItemConfig;
    const Shared<InventoryItem> item = config ? PlayerProfile::Client().FindInventoryItem(config->ConfigId) : nullptr;
    // Read before the confirmation below, so the marker and IsNewItem tell what held when the card
    // was filled.
    _NewItem = item && !item->IsLocked() && item->IsUnconfirmedItem() && item->IsUnconfirmedFirstLevel();
    if (NewIndicator) {
        NewIndicator->SetActive(_NewItem);
    }
    // Only a card that starts face down confirms its item here; one dealt face up leaves it
    // unconfirmed. The item cannot be null, since _NewItem already requires it.
    if (_NewItem && model.StartState == EFlipState::Flipside) {
        item->ConfirmUpgrade(/*save=*/true);
    }
    // Without an amount the level stands in. With no cards, an amount of 0 and level 3 give "+3",
    // while 5 cards give "x5" whatever the amount is.
    const int amount = reward.Amount >= 1 ? reward.Amount : reward.Level;
    // When the reward compensates for another one, the card count comes from that other reward.
    const bool isCompensation = reward.CompensationFor && reward.CompensationFor->ItemConfig;
    const int cards = isCompensation ? reward.CompensationFor->NumCards : reward.NumCards;
    if (ItemAmount) {
        ItemAmount->SetText(cards >= 1 ? "x" + Utils::ToSeparatedString(cards)
                                       : "+" + Utils::ToSeparatedString(amount));
    }
    if (MultipleBG) {
        MultipleBG->SetActive(amount > 1 || reward.NumCards > 1);
    }
    if (RarityImage) {
        const GlobalUIConfig& ui = *GlobalUIConfig::Instance();
        RarityImage->SetColor(ui.GetRarityColor(config));
        RarityImage->GetSceneObject().SetActive(ui.RarityBorderVisible(config));
    }
    _FlipState.SetState(model.StartState);
}

void GachaItemListElement::Flip() {
    if (_Model.StartState != EFlipState::Flipside || !TweenRoot || !_ThisTransform) {
        return;
    }
    // The full size comes from the element itself, not from TweenRoot, whose width the flip is
    // changing.
    const Vector2 size = _ThisTransform->GetRect().Size();
    const Ref<RectTransform> root = TweenRoot;
    const auto getSize = [root] { return Vector3(root->SizeDelta(), 0); };
    const auto setSize = [root](Vector3 value) { root->SetSizeDelta({value.x, value.y}); };
    const Ref<BaseGameItemConfig> config = _Model.Reward.ItemConfig;
    const EFlipState face =
        config && config->Type == EItemType::Currency ? EFlipState::CurrencyFrontside : EFlipState::Frontside;
    // The root narrows to zero width, the face changes while nothing of it can be seen, and the
    // root widens again. Each half takes 0.25 seconds, so the whole turn takes half a second, in
    // unscaled time, which keeps it running while the game's time scale is zero.
    Tweens::Sequence()
        .Append(Tweens::Vector(root, getSize, setSize, Vector3(0, size.y, 0), FlipHalfSeconds))
        .AppendCallback({this,
                         [this, face] {
                             _FlipState.SetState(face);
                             if (FlipEffect) {
                                 FlipEffect->DoTrigger();
                             }
                         }})
        .Append(Tweens::Vector(root, getSize, setSize, Vector3(size.x, size.y, 0), FlipHalfSeconds))
        .SetUnscaled();
}

} // namespace Vantreel
