#pragma once

#include "framework/statemachines/ActivityState.h"
#include "ui/menus/PlayerProfileSensitiveMenu.h"
#include "ui/menus/UIExtensions.h"

namespace Vantreel {

class CampItem;
class LocalizeTextAssigner;
class UIButton;

/// What the info panel shows, and what it calls when it closes.
struct TrapInfoAndBoostPanelModel {
    TrapInfoAndBoostPanelModel() = default;
    TrapInfoAndBoostPanelModel(Shared<CampItem> item, Callback<void()> onClose)
        : Item(std::move(item)), OnClose(std::move(onClose)) {}

    Shared<CampItem> Item{};
    /// May run twice for one closing.
    Callback<void()> OnClose{};
};

/// The panel over a placed trap: its name, level, description and basic statistics with what the next boost adds, the
/// boost's cost and duration, and the button that starts it.
class TrapInfoAndBoostPanel final
    : public PlayerProfileSensitiveMenu<TrapInfoAndBoostPanel, TrapInfoAndBoostPanelModel> {
    REFLECTED(TrapInfoAndBoostPanel, PlayerProfileSensitiveMenu<TrapInfoAndBoostPanel, TrapInfoAndBoostPanelModel>);

public:
    using Model = TrapInfoAndBoostPanelModel;

    ENUM(EItemState, Boostable, Boosting, MaxBoost, CannotBoost, Instant);
    ENUM(EBoostLevel, None, B1, B2);

    /// Seconds of the show animation, from this scale.
    static constexpr float ShowSeconds = 0.25f;
    static constexpr float ShowStartScale = 0.75f;

    Ref<UIButton> BoostButton;
    Ref<UIButton> InstantBoostButton;
    Ref<LocalizeTextAssigner> MaxLevelDesc;
    Ref<LocalizeTextAssigner> TitleText;
    Ref<LocalizeTextAssigner> DescriptionText;
    UIExtensions::Labels BoostingTimeText;
    Ref<UIList> StatsBasicList;
    Ref<UIList> ResourceCostList;
    ActivityStateProperty<EItemState> ItemState;
    ActivityStateProperty<EBoostLevel> BoostState;
    Ref<CanvasGroup> TweenRoot;

    const Shared<CampItem>& Item() const { return _Model.Item; }
    EItemState ShownState() const { return _ItemState.State(); }

    void BoostButtonClicked();
    /// Does nothing.
    void InstantBoostButtonClicked() {}
    void StartBoost(int spendPremiumAmountMax);

private:
    void WhenCreated() override;
    void OnClosing() override;
    Tween PlayShowTween() override;
    using Super::OnShowing;
    void OnShowing(const Model& model) override;
    void OnPlayerStateChangedEvent(const PlayerStateChangedEvent& eventData) override;

    void FillItemStatsList();
    void UpdateUI();
    void SetBoostButtonBusy(bool busy) const;

    ActivityState<EItemState> _ItemState;
    ActivityState<EBoostLevel> _BoostState;
};

} // namespace Vantreel
