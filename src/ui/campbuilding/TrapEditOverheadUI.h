#pragma once

#include "framework/statemachines/ActivityState.h"
#include "framework/types/GarbageReducedString.h"
#include "ui/hud/WorldWidget.h"
#include "ui/menus/UIExtensions.h"

namespace Engine {
class Image;
class Sprite;
class TextLabel;
} // namespace Engine

namespace Vantreel {

class BuildableManager;
class CampItem;
class LocalizeTextAssigner;
struct PlayerStateChangedEvent;
struct RequestBusyChangedSignal;

/// Says whether the tap-info view over the selected trap shows, after each change of its buttons.
struct TrapEditorOverheadVisibleSignal {
    bool Visible = false;
};

/// The widget over the selected trap or barricade: its name and level, the rotation hint, a running upgrade's time
/// and progress, and one or two buttons in the tap-info view to accept or discard a new trap, upgrade or sell an owned
/// one, or finish or stop an upgrade. It sends nothing itself: the build editor, the dialogs and the info panel do.
class TrapEditOverheadUI final : public WorldWidget {
    REFLECTED(TrapEditOverheadUI, WorldWidget);

public:
    using TrapEditorOverheadVisibleSignal = Vantreel::TrapEditorOverheadVisibleSignal;

    ENUM(TrapState, PositionBlocked, InvalidatesZombiePath, CanUpgrade, Info, Upgrading, BuyDecision, NotOwned, Count,
         Invalid = 7);
    ENUM(EBoostLevel, None, B1, B2);

    /// Characters of the remaining time.
    static constexpr int TimeTextCapacity = 15;

    Ref<SceneObject> RotatorHint;
    Ref<TextLabel> Name;
    Ref<LocalizeTextAssigner> Level;
    UIExtensions::Labels UpgradingTimeText;
    UIExtensions::Parts<Image> UpgradingProgress;
    Ref<SceneObject> PositiveButtonStyle;
    Ref<SceneObject> NegativeButtonStyle;
    Ref<SceneObject> InstantButtonStyle;
    Ref<Sprite> AcceptIcon;
    Ref<Sprite> DeclineIcon;
    Ref<Sprite> UpgradeIcon1;
    Ref<Sprite> UpgradeIcon2;
    Ref<Sprite> SellIcon;
    Ref<Sprite> InfoIcon;
    Ref<Sprite> GemIcon;
    ActivityStateProperty<EBoostLevel> BoostState;
    ActivityStateProperty<TrapState> State;

    /// Set by the tutorial while selling is not to be offered.
    static inline bool IsTrapSellingBlocked = false;

    TrapEditOverheadUI();

    /// Called every frame while something is selected; true while it is dragged and has moved.
    void UpdateTrapOverhead(bool movedSinceStartDrag);
    /// Forgets the item and hides the buttons.
    void SetDirty();
    void SetNewState(TrapState newUIState, bool forceChange);
    /// The state that the item's data calls for.
    TrapState _TrapState() const;
    TrapState CurrentState() const { return _UIState.State(); }
    const Shared<CampItem>& ShownItem() const { return _CampItem; }

    void AcceptButtonPressed();
    void DeclineButtonPressed();
    void SellButtonPressed();
    void UpgradeButtonPressed();
    void InstantFinishButtonPressed();
    void AcceptBuy(int gems);
    void AcceptSell();

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void Init();
    void BusyChanged(const RequestBusyChangedSignal& signal);
    void OnPlayerStateChangedEvent(const PlayerStateChangedEvent& event);
    void RefreshUpgradeTime();
    void HideButtons();
    bool IsInfoPanelOpen() const;

    Ref<BuildableManager> _BuildableManager;
    Shared<CampItem> _CampItem;
    bool _UpgradeAvailable = false;
    ActivityState<EBoostLevel> _BoostState;
    ActivityState<TrapState> _UIState;
    Ref<SceneObject> _Object;
    Shared<GarbageReducedString> _UpgradingTimeTextString;
};

} // namespace Vantreel
