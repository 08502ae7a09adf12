/*
 * Fills one row of a reward list and keeps its layout width in step with the parts that show. A
 * RewardListModel is built from a granted reward, then SetModel stores it and sets icons,
 * backgrounds, texts and the tooltip button from it. CalculateSize adds up the active parts at the
 * end, and runs again on each update. A press on the tooltip button goes back to the stored model
 * and opens a tooltip at the row's screen position.
 */
#include "ui/shop/rewards/RewardListElement.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/util/TextUtils.h"
#include "metagame/items/GameItemConfig.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/system/DefaultTooltip.h"

namespace Vantreel {
namespace {

// A missing config is treated like an item and not like a currency, so it gets 0 as well.
int SortValueOf(Ref<BaseGameItemConfig> config) {
    if (!config || config->Type != EItemType::Currency) {
        return 0;
    }
    return config == MetaGameGlobalConfig::Instance()->Currencies.Survivors ? 1 : 2;
}

} // namespace

REFLECT(RewardListElement, type) {
    type.FIELD(Container).FIELD(BG).FIELD(_BGBoxA).FIELD(_BGBoxB).FIELD(PlusIcon).FIELD(ItemIcon);
    type.FIELD(ItemIconInactive).FIELD(ItemAmount).FIELD(TooltipButton).FIELD(_BonusItemAmount);
    type.HANDLER(EXTERN_OnTriggerTooltip);
}

RewardListModel RewardListModel::From(const GameItemReward& reward, int maxAmount, std::string tooltipTitle,
                                      std::string tooltipDesc, Ref<Engine::Canvas> canvas, bool isAchievable,
                                      int bonusRewardAmount) {
    const Ref<BaseGameItemConfig> config = reward.ItemConfig;
    return {.Sprite = config ? config->GetIconOrDefault() : nullptr,
            .ToolTipTitle = std::move(tooltipTitle),
            .ToolTipDescription = std::move(tooltipDesc),
            .Canvas = canvas,
            .SortValue = SortValueOf(config),
            .Amount = reward.Amount,
            .MaxAmount = maxAmount,
            .backgroundActive = false,
            .IsAchievable = isAchievable,
            .BonusRewardAmount = bonusRewardAmount,
            .Reward = reward};
}

// The rows come out in the order of the rewards, without tooltip, range or bonus, since From gets
// nothing but the reward here.
std::vector<RewardListModel> RewardListElement::ConvertToModel(const std::vector<GameItemReward>& rewards) {
    std::vector<Model> models;
    for (const GameItemReward& reward : rewards) {
        models.push_back(Model::From(reward));
    }
    return models;
}

// The model is stored first, because HasModelToolTip and ShowAmounts read _Model and not the
// argument. CalculateSize stays last: it counts active parts only, so it must follow the SetActive
// calls.
void RewardListElement::SetModel(const Model& model) {
    _Model = model;
    SetEnabled(TooltipButton, HasModelToolTip());
    ItemIcon->SetSprite(model.Sprite);
    ItemIconInactive->SetSprite(model.Sprite);
    SetActive(ItemIcon->GetSceneObject(), model.IsAchievable);
    SetActive(ItemIconInactive->GetSceneObject(), !model.IsAchievable);
    SetActive(BG, model.backgroundActive);
    // Index 0 shows _BGBoxB and index 1 shows _BGBoxA, so neighbouring rows alternate.
    SetActive(_BGBoxA, model.ListIndex % 2 != 0);
    SetActive(_BGBoxB, model.ListIndex % 2 == 0);
    ShowAmounts();
    CalculateSize();
}

void RewardListElement::ShowAmounts() const {
    const Ref<GlobalUIConfig> colors = GlobalUIConfig::Instance();
    // The plus joins the bonus to the amount, so that an amount without a bonus stands alone: "60 + 15", "40".
    const bool hasBonus = _Model.BonusRewardAmount > 0;
    _BonusItemAmount->SetText(hasBonus ? Utils::ToSeparatedString(_Model.BonusRewardAmount) : "");
    _BonusItemAmount->SetColor(colors->UpgradedLevelTextColor);
    SetActive(_BonusItemAmount->GetSceneObject(), hasBonus);

    const bool hasMaximum = _Model.MaxAmount != Model::NoMaximum;
    const std::string amount = Utils::ToSeparatedString(_Model.Amount);
    // A range needs a maximum that differs from the amount: 5 with a maximum of 10 reads "5-10",
    // while 5 with a maximum of 5, or with NoMaximum, reads "5".
    const bool isRange = hasMaximum && _Model.MaxAmount != _Model.Amount;
    ItemAmount->SetText(isRange ? Format("{0}-{1}", amount, Utils::ToSeparatedString(_Model.MaxAmount)) : amount);

    const Color color = _Model.IsAchievable ? Color::White : colors->NoGachaRewardsTextColor;
    ItemAmount->SetColor(color);
    PlusIcon->SetColor(color);
    SetActive(PlusIcon->GetSceneObject(), hasBonus);
}

void RewardListElement::CalculateSize() const {
    const Ref<HorizontalLayoutGroup> layout = Container->GetComponent<HorizontalLayoutGroup>();
    const Ref<LayoutElement> element = GetComponent<LayoutElement>();
    if (!layout || !element) {
        return;
    }
    // Paddings of 5 and 5, a spacing of 4 and active parts 40 and 60 wide give 10 + 44 + 64 = 118:
    // the last part adds its spacing too.
    float width = layout->Padding().Left + layout->Padding().Right;
    for (const Transform* const part : Container->ChildrenInPlace()) {
        if (part->GetSceneObject().ActiveSelf()) {
            width += RectTransformOf(*part)->Width() + layout->Spacing();
        }
    }
    element->SetMinWidth(width);
}

bool RewardListElement::HasModelToolTip() const {
    return !_Model.ToolTipTitle.empty() && !_Model.ToolTipDescription.empty() && _Model.Canvas;
}

void RewardListElement::EXTERN_OnTriggerTooltip() {
    if (!HasModelToolTip()) {
        return;
    }
    TooltipData tooltip{.SpawnerCanvas = _Model.Canvas,
                        .Title = _Model.ToolTipTitle,
                        .Desc = _Model.ToolTipDescription,
                        .Position = _Model.Canvas->WorldCamera()->WorldToScreenPoint(GetTransform().Position()),
                        .RefObject = this,
                        .CloseOnRelease = true,
                        .ForceAlignment = TooltipData::EAlignmentState::CenterLeft};
    // Only a gacha item hands its whole reward to the tooltip; for other items RewardItem keeps
    // its default.
    if (_Model.Reward.ItemConfig && _Model.Reward.ItemConfig->Type == EItemType::Gacha) {
        tooltip.RewardItem = _Model.Reward;
    }
    DefaultTooltip::Show(std::move(tooltip));
}

} // namespace Vantreel
