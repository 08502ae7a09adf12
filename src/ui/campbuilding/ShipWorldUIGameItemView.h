#pragma once

#include "framework/statemachines/ActivityState.h"
#include "framework/types/GarbageReducedString.h"
#include "ui/menus/UIExtensions.h"
#include "ui/menus/items/UIItemDataSetter.h"

namespace Engine {
class Slider;
}

namespace Vantreel {

class BaseGameItem;
class UIButtonBase;
class UINonStyledButton;
struct PlayerStateChangedEvent;
struct RequestBusyChangedSignal;

/// The item in a ship part's widget: its state, the progress of its upgrade, and the buttons to finish the upgrade with
/// gems or to collect a finished one.
class ShipWorldUIGameItemView final : public SceneBehaviour {
    REFLECTED(ShipWorldUIGameItemView, SceneBehaviour);

public:
    ENUM(EItemState, NoItem, Unlocked, Upgrading, MaxLevel, Locked, NeedCollect);

    /// Characters of the remaining time.
    static constexpr int TimeTextCapacity = 32;

    ActivityStateProperty<EItemState> ItemState;
    UIItemDataSetter ItemData;
    UIExtensions::Parts<Slider> UpgradingProgress;
    UIExtensions::Labels UpgradingTimeText;
    Ref<UIButtonBase> InstantUpgradeBtn;
    Ref<UINonStyledButton> CollectItemBtn;
    Ref<RectTransform> MovingMarker;
    Ref<RectTransform> MovingMarkerSyncTarget;
    Ref<RectTransform> MovingMarkerContainer;

    EItemState ShownState() const { return _ItemState.State(); }
    void SetModel(const Shared<BaseGameItem>& item);
    void OnInstantUpgradeClick();
    void OnCollectItemClicked();

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;
    void OnPlayerStateChanged(const PlayerStateChangedEvent& event);
    void OnRequestBusyChanged(const RequestBusyChangedSignal& signal);

    bool IsRequestPending() const;
    void Refresh();
    void UpdateProgress();
    void FollowMarker() const;

    Shared<BaseGameItem> _Item;
    ActivityState<EItemState> _ItemState;
    Shared<GarbageReducedString> _GarbageReducedString;
};

} // namespace Vantreel
