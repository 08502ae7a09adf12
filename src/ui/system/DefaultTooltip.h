#pragma once

#include "framework/statemachines/ActivityState.h"
#include "metagame/items/GameItemReward.h"
#include "metagame/items/ProConData.h"
#include "ui/menus/UIExtensions.h"
#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// What the tooltip shows, and where.
struct TooltipData {
    /// The place of the box that lies at the screen point. `Bottom` and `Top` fix only the row.
    ENUM(EAlignmentState, BottomLeft, BottomCenter, BottomRight, TopLeft, TopCenter, TopRight, CenterLeft, CenterRight,
         Bottom, Top);

    static constexpr int NoHitpoints = -1;

    /// The tooltip closes when this is gone or inactive.
    Ref<Canvas> SpawnerCanvas{};
    std::string Title{};
    std::string Desc{};
    std::vector<ProConData> ProCons{};
    /// In pixels, with the distance from the camera as z.
    Vector3 Position{};
    /// A tap beside the tooltip closes it.
    bool BGHandler = true;
    /// A second `Show` for the same object closes the tooltip.
    Ref<Object> RefObject{};
    /// Has no effect.
    bool CloseOnRelease = false;
    int Hitpoints = NoHitpoints;
    std::optional<EAlignmentState> ForceAlignment{};
    /// A box whose content is listed.
    std::optional<GameItemReward> RewardItem{};

    TooltipData SetRewardItem(const GameItemReward& rewardItem) {
        RewardItem = rewardItem;
        return *this;
    }
};

/// The game's one tooltip: a small box beside whatever was pressed, turned so that it stays on the screen.
class DefaultTooltip final : public UIMenu<DefaultTooltip, TooltipData> {
    REFLECTED(DefaultTooltip, UIMenu<DefaultTooltip, Vantreel::TooltipData>);

public:
    using TooltipData = Vantreel::TooltipData;
    using EAlignmentState = TooltipData::EAlignmentState;
    ENUM(ETitleState, Default, Zombies, BoxItem);

    UIExtensions::Labels Title;
    UIExtensions::Labels Description;
    UIExtensions::Labels Hitpoints;
    UIExtensions::Parts<UIList> ProConLists;
    /// A box's number of cards, its rarities and its resources.
    UIExtensions::Labels CardsText;
    UIExtensions::Parts<UIList> Contents;
    UIExtensions::Parts<UIList> ResourceContents;
    /// Fades and grows as the tooltip shows.
    Ref<CanvasGroup> HeaderFadeGroup;
    /// Is moved to the screen point. Its first active child is the box.
    Ref<RectTransform> Anchor;
    ActivityStateProperty<EAlignmentState> AlignmentState;
    ActivityStateProperty<ETitleState> TitleState;

    /// Closes the tooltip instead if it is open for the same object.
    static void Show(TooltipData model);

    void ManualHide() { Close(); }
    /// Shows another model in place, while the tooltip shows.
    void SetUI(TooltipData model) {
        SetModel(model);
        SetUI();
    }
    Ref<Object> GetReferencedObject() const { return _Model.RefObject; }
    void UpdatePosition(Vector3 pos);
    void ResetDescription(std::string descText);

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void OnShowing(const TooltipData& model) override;
    void OnShown() override;
    void OnClickedBackground() override;
    Tween PlayShowTween() override;
    Tween PlayHideTween() override;

    void SetUI();
    void SetBoxContentData(const GameItemReward& boxReward) const;
    void ApplyPosition();
    Vector2 BoxSize() const;
    EAlignmentState ChooseAlignment(Vector2 boxSize) const;

    ActivityState<EAlignmentState> _AlignmentState;
    ActivityState<ETitleState> _TitleState;
    /// After a tap beside the tooltip: how many frames without a touch it still stays.
    std::optional<int> _CloseOnRelease;
};

} // namespace Vantreel
