/*
 * Presents a single item with its state, upgrade countdown and two buttons. SetModel stores the
 * item, and Refresh picks the state from it, both then and on each player state change. While the
 * item upgrades, WhenUpdated refreshes the time and slider and drags the moving marker's container
 * along. One button opens the instant purchase; the other collects a finished upgrade through an
 * introduction screen or the rewards menu. The signal subscriptions made at creation are removed
 * at destruction.
 */
#include "ui/campbuilding/ShipWorldUIGameItemView.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "framework/signals/Signal.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/SessionSignals.h"
#include "ui/campbuilding/InstantBuyMenu.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButtonBase.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/menus/widgets/UINonStyledButton.h"
#include "ui/shop/rewards/RewardsMenu.h"
#include "ui/system/IntroTrapZombieScreen.h"

namespace Vantreel {

REFLECT(ShipWorldUIGameItemView, type) {
    type.FIELD(ItemState)
        .FIELD(ItemData)
        .FIELD(UpgradingProgress)
        .FIELD(UpgradingTimeText)
        .FIELD(InstantUpgradeBtn)
        .FIELD(CollectItemBtn)
        .FIELD(MovingMarker)
        .FIELD(MovingMarkerSyncTarget)
        .FIELD(MovingMarkerContainer);
}

namespace {

/// Beyond this share of the container's width from its middle, the marker pushes the container along.
constexpr float MarkerReach = 0.25f;
/// The container follows by this much upwards for each unit sideways.
constexpr float MarkerRise = 0.07f;

} // namespace

void ShipWorldUIGameItemView::WhenCreated() {
    _ItemState = ActivityState<EItemState>(ItemState);
    _ItemState.SetState(EItemState::Locked);
    // One text buffer serves all countdown updates; UpdateProgress clears and refills it instead
    // of building a new string each frame.
    _GarbageReducedString = MakeShared<GarbageReducedString>(TimeTextCapacity);
    if (InstantUpgradeBtn) {
        InstantUpgradeBtn->SetOnClickListener({this, &ShipWorldUIGameItemView::OnInstantUpgradeClick});
    }
    if (CollectItemBtn) {
        CollectItemBtn->SetOnClickListener({this, &ShipWorldUIGameItemView::OnCollectItemClicked});
    }
    Signal<PlayerStateChangedEvent>::Event += {this, &ShipWorldUIGameItemView::OnPlayerStateChanged};
    Signal<RequestBusyChangedSignal>::Event += {this, &ShipWorldUIGameItemView::OnRequestBusyChanged};
}

// Mirrors the two subscriptions in WhenCreated. Without it the signals would keep handlers bound
// to a destroyed object.
void ShipWorldUIGameItemView::WhenDestroyed() {
    Signal<PlayerStateChangedEvent>::Event -= {this, &ShipWorldUIGameItemView::OnPlayerStateChanged};
    Signal<RequestBusyChangedSignal>::Event -= {this, &ShipWorldUIGameItemView::OnRequestBusyChanged};
}

// Asks the profile's quick-finish check only for its Busy flag. The cast yields null for an item
// that is not an InventoryItem, and that null is what the check then receives.
bool ShipWorldUIGameItemView::IsRequestPending() const {
    return PlayerProfile::Client()
        .CheckIfCanReqQuickFinishInventoryItem(std::dynamic_pointer_cast<InventoryItem>(_Item))
        .Busy;
}

void ShipWorldUIGameItemView::SetModel(const Shared<BaseGameItem>& item) {
    if (!item) {
        _ItemState.SetState(EItemState::NoItem);
        return;
    }
    _Item = item;
    if (InstantUpgradeBtn) {
        // Sets the busy look right away, since a request may already be running and its signal
        // fired earlier.
        InstantUpgradeBtn->SetIsBusy(IsRequestPending());
    }
    Refresh();
}

// Chooses one state by priority: upgrading, then locked, then maximum level, with Unlocked as the
// remainder.
void ShipWorldUIGameItemView::Refresh() {
    if (!_Item) {
        _ItemState.SetState(EItemState::NoItem);
        return;
    }
    ItemData.Set(*_Item);
    EItemState state = EItemState::Unlocked;
    if (_Item->IsUpgrading()) {
        state = EItemState::Upgrading;
    } else if (_Item->IsLocked()) {
        state = EItemState::Locked;
    } else if (_Item->IsMaxLevel()) {
        state = EItemState::MaxLevel;
    }
    // Overrides whatever was chosen above. An item whose finished upgrade took it to its maximum
    // level shows NeedCollect until the player confirms it, and MaxLevel after that.
    if (_Item->HasUnconfirmedUpgrade()) {
        state = EItemState::NeedCollect;
    }
    _ItemState.SetState(state);
}

void ShipWorldUIGameItemView::OnPlayerStateChanged(const PlayerStateChangedEvent&) {
    Refresh();
}

void ShipWorldUIGameItemView::OnRequestBusyChanged(const RequestBusyChangedSignal&) {
    // Hidden views skip the signal; SetModel reads the busy flag afresh.
    if (GetSceneObject().ActiveInHierarchy() && InstantUpgradeBtn) {
        InstantUpgradeBtn->SetIsBusy(IsRequestPending());
    }
}

void ShipWorldUIGameItemView::WhenUpdated() {
    // Asks the item itself on each update, so the countdown stops as soon as the item no longer
    // upgrades, even before the state is refreshed.
    if (_Item && _Item->IsUpgrading()) {
        UpdateProgress();
    }
}

void ShipWorldUIGameItemView::UpdateProgress() {
    // The slider rises as the normalized time falls: 0.4 gives 0.6.
    UIExtensions::SetValue(UpgradingProgress, 1.0f - _Item->UpgradeTimeNormalized());
    _GarbageReducedString->Clear();
    UIGameUtils::ToStringDynamicDHHMMSS_Localized(_Item->UpgradeTimeLeft(), _GarbageReducedString.get(),
                                                  /*hideLowerNumberIfZero=*/true);
    UIExtensions::SetStringBuilder(UpgradingTimeText, _GarbageReducedString);
    FollowMarker();
}

// Puts the marker on its sync target, then shifts the container just far enough to bring the
// marker back within reach. For a container 200 wide the reach is 50. A marker 80 to the left has
// an excess of -30, so the container moves by -30 sideways and by 0.07 * -30 = -2.1 in height.
// Within the reach nothing moves.
void ShipWorldUIGameItemView::FollowMarker() const {
    if (!MovingMarker || !MovingMarkerSyncTarget || !MovingMarkerContainer) {
        return;
    }
    // Has to come before the offset is measured, which would otherwise use the marker's previous
    // place.
    MovingMarker->SetPosition(MovingMarkerSyncTarget->Position());
    const float offset = MovingMarker->AnchoredPosition().x - MovingMarkerContainer->AnchoredPosition().x;
    const float reach = MovingMarkerContainer->GetRect().width * MarkerReach;
    if (std::abs(offset) <= reach) {
        return;
    }
    // Carries the sign of the offset, so the container follows to the side the marker left on.
    const float excess = (std::abs(offset) - reach) * (offset < 0.0f ? -1.0f : 1.0f);
    MovingMarkerContainer->SetLocalPosition(MovingMarkerContainer->LocalPosition() +
                                            Vector3(excess, MarkerRise * excess, 0.0f));
}

void ShipWorldUIGameItemView::OnInstantUpgradeClick() {
    // A busy item is ignored, so a second tap cannot open another purchase while a request for it
    // runs.
    if (!_Item || _Item->IsBusy()) {
        return;
    }
    InstantBuyMenu::Show(InstantBuyMenuModel(_Item));
}

void ShipWorldUIGameItemView::OnCollectItemClicked() {
    if (!_Item) {
        return;
    }
    // A trap whose first level is still unconfirmed is new to the player, so it gets the
    // introduction screen if the feature toggle is on. Everything else, including later upgrades
    // of the same trap, goes to the rewards menu.
    if (_Item->Type() == EItemType::Trap && _Item->IsUnconfirmedFirstLevel() &&
        GlobalFeatureToggleConfig::Instance()->FeatureToggleNewIntroduction) {
        const Shared<ItemLevelData> level = _Item->Config() ? _Item->Config()->Default() : nullptr;
        IntroTrapZombieScreen::Show({.Title = level ? Localize(level->Name) : std::string(),
                                     .Desc = level ? Localize(level->Desc) : std::string(),
                                     .Hitpoints = -1,
                                     .ProCons = _Item->Config()->ProsAndCons,
                                     .Zombie = nullptr,
                                     .Trap = _Item});
        return;
    }
    RewardsMenu::Show(RewardsModel(*_Item));
}

} // namespace Vantreel
