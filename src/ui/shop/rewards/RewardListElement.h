#pragma once

#include "metagame/items/GameItemReward.h"
#include "ui/menus/UIListElement.h"

namespace Engine {
class Canvas;
class Image;
class Sprite;
class TextLabel;
} // namespace Engine

namespace Vantreel {

class UIButtonBase;

/// One reward as a row shows it.
struct RewardListModel {
    /// As `MaxAmount`: the amount alone, without a range.
    static constexpr int NoMaximum = -1;

    Ref<Engine::Sprite> Sprite{};
    /// There is a tooltip only when all three are set.
    std::string ToolTipTitle{};
    std::string ToolTipDescription{};
    Ref<Engine::Canvas> Canvas{};
    /// 0 for an item, 1 for survivors and 2 for another currency.
    int SortValue = 0;
    int Amount = 0;
    int MaxAmount = NoMaximum;
    bool backgroundActive = true;
    /// Otherwise the row is greyed.
    bool IsAchievable = true;
    int BonusRewardAmount = 0;
    int ListIndex = 0;
    GameItemReward Reward{};

    /// With the icon of the reward's item, and without a background.
    static RewardListModel From(const GameItemReward& reward, int maxAmount = NoMaximum, std::string tooltipTitle = {},
                                std::string tooltipDesc = {}, Ref<Engine::Canvas> canvas = nullptr,
                                bool isAchievable = true, int bonusRewardAmount = 0);
};

/// The small reward row of many lists: an icon, an amount or a range, a plus and a bonus when there is one, and a
/// tooltip. It is as wide as its parts.
class RewardListElement final : public UIListElement<RewardListModel> {
    REFLECTED(RewardListElement, UIListElement<RewardListModel>);

public:
    using Model = RewardListModel;

    /// Holds the parts, side by side.
    Ref<RectTransform> Container;
    Ref<SceneObject> BG;
    Ref<TextLabel> PlusIcon;
    Ref<Image> ItemIcon;
    Ref<Image> ItemIconInactive;
    Ref<TextLabel> ItemAmount;
    Ref<UIButtonBase> TooltipButton;

    static std::vector<Model> ConvertToModel(const std::vector<GameItemReward>& rewards);

    const Model& GetModel() const { return _Model; }

    void CalculateSize() const;
    void EXTERN_OnTriggerTooltip();

private:
    void WhenUpdated() override { CalculateSize(); }
    void SetModel(const Model& model) override;

    bool HasModelToolTip() const;
    void ShowAmounts() const;

    /// The backgrounds of odd and of even rows.
    Ref<SceneObject> _BGBoxA;
    Ref<SceneObject> _BGBoxB;
    Ref<TextLabel> _BonusItemAmount;
    Model _Model;
};

} // namespace Vantreel
