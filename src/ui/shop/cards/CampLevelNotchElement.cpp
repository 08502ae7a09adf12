/*
 * Turns a camp level's model into a notch on the survivor bar. The reward's sprite is loaded when
 * the model is constructed, so filling an element only hands it on. SetModel picks the box or
 * plain item look from the reward's type, sets the width, then fills icons, texts and the
 * collected mark. Labels, icons and layout are each tested before use, so a notch may lack some of
 * them.
 */
#include "ui/shop/cards/CampLevelNotchElement.h"

#include "engine/rendering/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/util/TextUtils.h"
#include "metagame/items/BaseGameItemConfig.h"

namespace Vantreel {

REFLECT(CampLevelNotchElement, type) {
    type.FIELD(LayoutElement)
        .FIELD(RescuedSurvivors)
        .FIELD(AmountText)
        .FIELD(TrapLimitText)
        .FIELD(CollectedIcon)
        .FIELD(State)
        .FIELD(_IconItem)
        .FIELD(_IconItemBox);
}

namespace {

void SetText(const Ref<TextLabel>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

} // namespace

// The initialiser list reads the icon through rewardConfig, so it must not be null here. SetModel
// does accept a model without a reward, such as a default-constructed one, and treats it as a
// plain item.
CampLevelNotchElementModel::CampLevelNotchElementModel(float space, Ref<BaseGameItemConfig> rewardConfig,
                                                       int rewardAmount, int survivorCount, bool wasCollected,
                                                       int trapLimit)
    : Space(space),
      Sprite(rewardConfig->GetIcon().Load<Engine::Sprite>()),
      RewardConfig(rewardConfig),
      RewardAmount(rewardAmount),
      SurvivorCount(survivorCount),
      WasCollected(wasCollected),
      TrapLimit(trapLimit) {}

void CampLevelNotchElement::WhenCreated() {
    Super::WhenCreated();
    Init();
}

void CampLevelNotchElement::Init() {
    // A list may give an element its model before the element's own creation step has run.
    if (!_State) {
        _State = ActivityState<EIconState>(State);
    }
}

void CampLevelNotchElement::SetModel(const Model& model) {
    Init();
    const bool isBox = model.RewardConfig && model.RewardConfig->Type == EItemType::Gacha;
    _State.SetState(isBox ? EIconState::GachaBox : EIconState::NonBoxItem);
    if (LayoutElement) {
        // Minimum and preferred width are equal, so the layout is asked for exactly Space and not
        // just for a wish it may shrink.
        LayoutElement->SetMinWidth(model.Space);
        LayoutElement->SetPreferredWidth(model.Space);
    }
    // Both images get the sprite, so the right one is filled whichever look the state has chosen.
    for (const Ref<Image>& icon : {_IconItem, _IconItemBox}) {
        if (icon) {
            icon->SetSprite(model.Sprite);
        }
    }
    SetText(RescuedSurvivors, ToText(model.SurvivorCount));
    // A box is always given one at a time, so it reads "X1" too.
    const std::string amount = Utils::ToSeparatedString(model.RewardAmount);
    SetText(AmountText, model.RewardAmount == 1 ? Format("X{0}", amount) : amount);
    SetText(TrapLimitText, ToText(model.TrapLimit));
    SetCollectedState(model.WasCollected);
}

void CampLevelNotchElement::SetCollectedState(bool collected) {
    if (CollectedIcon) {
        CollectedIcon->SetActive(collected);
    }
}

} // namespace Vantreel
