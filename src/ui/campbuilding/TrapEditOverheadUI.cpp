/*
 * Drives the plate and tap buttons over the selected trap in the camp. UpdateTrapOverhead follows
 * the selection of BuildableManager, refreshes the plate for a new item and works out a TrapState,
 * which SetNewState turns into up to two buttons in TapInfoView. The button handlers pass on to
 * the buy, sell, stop, boost and instant-finish flows. SetDirty drops the cached item and sets the
 * state to Count, so the next update builds everything again. Busy signals redraw the buttons;
 * player state changes only refresh the cached upgrade flag.
 */
#include "ui/campbuilding/TrapEditOverheadUI.h"

#include "app/config/GlobalSoundConfig.h"
#include "app/config/GlobalTutorialConfig.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/audio/SoundManager.h"
#include "framework/signals/Signal.h"
#include "game/building/Blocker.h"
#include "game/building/BuildableManager.h"
#include "game/building/BuildableObject.h"
#include "game/building/Trap.h"
#include "game/level/LevelInstance.h"
#include "game/session/CameraMove.h"
#include "game/session/GameMain.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/items/CampItem.h"
#include "metagame/profile/OperationData.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/SessionSignals.h"
#include "tutorial/Tutorial.h"
#include "ui/campbuilding/InstantBuyMenu.h"
#include "ui/campbuilding/SellTrapMenu.h"
#include "ui/campbuilding/StopUpgradeDialog.h"
#include "ui/campbuilding/TrapInfoAndBoostPanel.h"
#include "ui/hud/TapInfoView.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/shop/offers/SpendGemsOffers.h"

namespace Vantreel {

REFLECT(TrapEditOverheadUI, type) {
    type.FIELD(RotatorHint)
        .FIELD(Name)
        .FIELD(Level)
        .FIELD(UpgradingTimeText)
        .FIELD(UpgradingProgress)
        .FIELD(PositiveButtonStyle)
        .FIELD(NegativeButtonStyle)
        .FIELD(InstantButtonStyle)
        .FIELD(AcceptIcon)
        .FIELD(DeclineIcon)
        .FIELD(UpgradeIcon1)
        .FIELD(UpgradeIcon2)
        .FIELD(SellIcon)
        .FIELD(InfoIcon)
        .FIELD(GemIcon)
        .FIELD(BoostState)
        .FIELD(State);
}

namespace {

using TapButton = TapInfoView::UIButtonSettings;

// The two states that come from a failed placement. _TrapState does not return them;
// UpdateTrapOverhead sets them on top of its result.
bool IsBlockedState(TrapEditOverheadUI::TrapState state) {
    return state == TrapEditOverheadUI::TrapState::PositionBlocked ||
           state == TrapEditOverheadUI::TrapState::InvalidatesZombiePath;
}

// Pairs the item with the current camp. The sell check, the cancel check and the cancel request
// all take this form.
SellCampItemData SaleOf(const Shared<CampItem>& item) {
    return {.CampItem = item, .CampId = LevelInstance::GetCurrentLevelGUID()};
}

/// A trap dragged out of the list is level 0 until it is bought; the server then places it at its design's level,
/// which the list showed, and which the plate shows from the start.
int ShownLevel(const CampItem& item) {
    return !item.ItemId().IsValid() && item.TemplateItem ? item.TemplateItem->Level : item.Level;
}

} // namespace

TrapEditOverheadUI::TrapEditOverheadUI() {
    DestroyWhenAttackedObjDestroyed = true;
}

// Sets up the state wrappers and the time buffer, and returns early once a BuildableManager has
// been found among the parents. UpdateTrapOverhead, SetNewState and SetDirty call it too, so they
// work even if they run before WhenStarted.
void TrapEditOverheadUI::Init() {
    if (_BuildableManager) {
        return;
    }
    _BuildableManager = GetComponentInParent<BuildableManager>();
    _BoostState = ActivityState<EBoostLevel>(BoostState);
    _BoostState.SetState(EBoostLevel::None);
    _UIState = ActivityState<TrapState>(State);
    _Object = &GetSceneObject();
    _UpgradingTimeTextString = MakeShared<GarbageReducedString>(TimeTextCapacity);
    IsTrapSellingBlocked = false;
}

void TrapEditOverheadUI::WhenStarted() {
    Init();
    Signal<RequestBusyChangedSignal>::Event += {this, &TrapEditOverheadUI::BusyChanged};
    Signal<PlayerStateChangedEvent>::Event += {this, &TrapEditOverheadUI::OnPlayerStateChangedEvent};
}

// Takes the plate off the world canvas and undoes the subscriptions of WhenStarted, so neither
// refers to a destroyed object.
void TrapEditOverheadUI::WhenDestroyed() {
    WorldWidgetCanvas::RemoveWidget(*this);
    IsTrapSellingBlocked = false;
    Signal<RequestBusyChangedSignal>::Event -= {this, &TrapEditOverheadUI::BusyChanged};
    Signal<PlayerStateChangedEvent>::Event -= {this, &TrapEditOverheadUI::OnPlayerStateChangedEvent};
}

bool TrapEditOverheadUI::IsInfoPanelOpen() const {
    const Ref<TrapInfoAndBoostPanel> panel = TrapInfoAndBoostPanel::Instance();
    return panel && panel->ShowingOrShown();
}

// Derives the state from the game, not from what is shown. The order matters: another player's
// camp or a side mission rules out any action, and a trap still being placed is a buy decision
// before its upgrade is looked at. _UpgradeAvailable is a cached answer, refreshed on selection
// and on player state changes.
TrapEditOverheadUI::TrapState TrapEditOverheadUI::_TrapState() const {
    const Ref<IslandMissionConfig> mission = GameMain::Mission();
    if (GameMain::VisitingOtherCamp() || (mission && mission->IsSideMission())) {
        return TrapState::NotOwned;
    }
    const Ref<Blocker> blocker = _BuildableManager ? _BuildableManager->CurrentObject().Blocker : nullptr;
    if (blocker && blocker->IsBuilding) {
        return TrapState::BuyDecision;
    }
    if (_CampItem && _CampItem->IsUpgrading()) {
        return TrapState::Upgrading;
    }
    return _UpgradeAvailable ? TrapState::CanUpgrade : TrapState::Info;
}

void TrapEditOverheadUI::UpdateTrapOverhead(bool movedSinceStartDrag) {
    Init();
    // The plate is hidden while the trap is dragged. The two flags being equal means the object is
    // in the wrong state: active during a drag, or inactive without one.
    if (_Object->ActiveSelf() == movedSinceStartDrag) {
        _Object->SetActive(!movedSinceStartDrag);
    }
    if (IsInfoPanelOpen() || movedSinceStartDrag) {
        // Dropping the item here makes the first update after the drag or the info panel rebuild
        // the plate and buttons.
        SetDirty();
        return;
    }
    const BuildableManager::SelectedTrap& selected = _BuildableManager->CurrentObject();
    const Shared<CampItem> item = selected.BuildableObject ? selected.BuildableObject->GameItem() : nullptr;
    if (!item) {
        _CampItem = nullptr;
        return;
    }
    if (item != _CampItem) {
        // Must precede the assignment below, because SetDirty clears _CampItem. It also resets the
        // state to Count, so SetNewState sees a change even if the new trap has the same state as
        // the last one.
        SetDirty();
        _CampItem = item;
        _UpgradeAvailable = item->IsBoostAvailable(PlayerProfile::Client());
        if (Name) {
            Name->SetText(item->Name());
        }
        if (Level) {
            Level->SetDefaultLocaWithArgs({ShownLevel(*item)});
        }
        if (RotatorHint) {
            // The hint appears only for objects other than the barricade, and only while building
            // is not locked.
            RotatorHint->SetActive(!selected.Barricade && !BuildableManager::IsLocked());
        }
        // Removes the widget first, so that it is attached to the new trap's transform and not
        // registered for two.
        WorldWidgetCanvas::RemoveWidget(*this);
        WorldWidgetCanvas::AddWidget(this, selected.Transform);
    }
    // The boost level is cast directly, so the numbers of EBoostLevel have to match the item's
    // levels.
    _BoostState.SetState(static_cast<EBoostLevel>(item->BoostLevel));

    TrapState newState = _TrapState();
    // A failed placement overrides the derived state. Without a blocker the reason counts as None
    // and the state stands.
    switch (selected.Blocker ? selected.Blocker->LastPlacementFailReason() : EPlacementFailReason::None) {
    case EPlacementFailReason::PositionBlocked:
    case EPlacementFailReason::OperationAreaBlocked:
        newState = TrapState::PositionBlocked;
        break;
    case EPlacementFailReason::InvalidatesZombiePath:
        newState = TrapState::InvalidatesZombiePath;
        break;
    default:
        break;
    }
    if (newState == TrapState::Upgrading) {
        // Runs on each update, ahead of SetNewState, which returns early while the state stays
        // Upgrading and would leave the countdown frozen.
        RefreshUpgradeTime();
    }
    SetNewState(newState, false);
}

// Needs a non-null _CampItem. The bar fills as the normalized time falls: 0.1 gives a fill of 0.9.
void TrapEditOverheadUI::RefreshUpgradeTime() {
    _UpgradingTimeTextString->Clear();
    UIGameUtils::ToStringDynamicDHHMMSS_Localized(_CampItem->UpgradeTimeLeft(), _UpgradingTimeTextString.get(),
                                                  /*hideLowerNumberIfZero=*/true);
    UIExtensions::SetStringBuilder(UpgradingTimeText, _UpgradingTimeTextString);
    UIExtensions::SetFillAmount(UpgradingProgress, 1.0f - _CampItem->UpgradeTimeNormalized());
}

// Builds the buttons for a state. Without forceChange an unchanged state returns early, so calling
// it on every update is cheap and plays the negative sound once per change. With forceChange the
// buttons are built again for the same state, which BusyChanged uses to update their busy flags.
void TrapEditOverheadUI::SetNewState(TrapState newUIState, bool forceChange) {
    Init();
    if (!forceChange) {
        if (_UIState.State() == newUIState && _UIState) {
            return;
        }
        TapInfoView::Hide();
    }
    _UIState.SetState(newUIState);
    const bool blocked = IsBlockedState(newUIState);
    if (blocked) {
        SoundManager::Play(GlobalSoundConfig::Instance()->NegativeFeedback, Vector3());
    }
    const bool tutorial = Tutorial::IsTutorialActive();
    // Limits apply only during a tutorial. With a minimum camp level of 4, selling is withheld at
    // level 3 and offered at 4, unless IsTrapSellingBlocked is set. The same flag also withholds
    // the button that stops an upgrade.
    const bool sellingBlocked =
        tutorial && (PlayerProfile::Client().CampLevel() < GlobalTutorialConfig::Instance()->TrapSellingMinCampLevel ||
                     IsTrapSellingBlocked);
    const bool upgradeWithheld = tutorial && !Tutorial::AllowTrapBoost;

    const PlayerProfile& profile = PlayerProfile::Client();
    std::optional<TapButton> first;
    std::optional<TapButton> second;
    // An item the profile rejects as invalid also shows its button as busy.
    const auto upgradeBusy = [&] {
        const TryUpgradeResult check = profile.CheckIfCanReqBoostCampItem(_CampItem);
        return check.Busy || check.Result == UpgradeItemError::InvalidItem;
    };
    const auto sellButton = [&]() -> std::optional<TapButton> {
        if (sellingBlocked) {
            return std::nullopt;
        }
        return TapButton(NegativeButtonStyle, SellIcon, {this, &TrapEditOverheadUI::SellButtonPressed},
                         profile.CheckIfCanReqSellCampItem(SaleOf(_CampItem)).Busy, true);
    };
    // Switches on the derived state, not on newUIState. A blocked placement therefore still
    // reaches BuyDecision and gets its accept and decline buttons; the accept button is disabled
    // further down. NotOwned falls to the default and gets no buttons.
    switch (_TrapState()) {
    case TrapState::CanUpgrade:
        if (!upgradeWithheld) {
            first =
                TapButton(PositiveButtonStyle, _CampItem && _CampItem->BoostLevel == 0 ? UpgradeIcon1 : UpgradeIcon2,
                          {this, &TrapEditOverheadUI::UpgradeButtonPressed}, upgradeBusy(), true);
        }
        second = sellButton();
        break;
    case TrapState::Info:
        if (!upgradeWithheld) {
            first =
                TapButton(nullptr, InfoIcon, {this, &TrapEditOverheadUI::UpgradeButtonPressed}, upgradeBusy(), true);
        }
        second = sellButton();
        break;
    case TrapState::Upgrading:
        first = TapButton(InstantButtonStyle, GemIcon, {this, &TrapEditOverheadUI::InstantFinishButtonPressed},
                          profile.CheckIfCanReqQuickFinishCampItem(_CampItem).Busy, true);
        if (!sellingBlocked) {
            second = TapButton(NegativeButtonStyle, DeclineIcon, {this, &TrapEditOverheadUI::DeclineButtonPressed},
                               profile.CheckIfCanReqCancelUpgradeCampItem(SaleOf(_CampItem)).Busy, true);
        }
        if (const Ref<Trap> trap = _BuildableManager ? _BuildableManager->CurrentObject().Trap : nullptr) {
            trap->UpdateMechanic();
        }
        break;
    case TrapState::BuyDecision: {
        const PlaceCampItemData placing{.LocalItem = _CampItem,
                                        .CampId = LevelInstance::GetCurrentLevelGUID(),
                                        .MaxPremiumCurrencyForMissingResources = 0};
        first = TapButton(PositiveButtonStyle, AcceptIcon, {this, &TrapEditOverheadUI::AcceptButtonPressed},
                          profile.CheckIfCanReqPlaceCampItem(placing).Busy, true);
        second =
            TapButton(NegativeButtonStyle, DeclineIcon, {this, &TrapEditOverheadUI::DeclineButtonPressed}, false, true);
        // True only while the trap could be bought at its present place, so the tutorial does not
        // take a blocked position for a decision.
        Tutorial::IsBuyDecision = !blocked;
        break;
    }
    default:
        break;
    }
    // Only the first button is disabled. Decline stays usable, so the player can still discard a
    // trap that does not fit.
    if (first && blocked) {
        first->Interactable = false;
    }
    // Moves a lone second button into the first slot, which is the one Show1 displays. This
    // happens when the tutorial withholds the upgrade but allows selling.
    if (!first && second) {
        std::swap(first, second);
    }
    const Ref<Transform> target = _BuildableManager ? _BuildableManager->CurrentObject().Transform : Ref<Transform>();
    if (first && second) {
        TapInfoView::Show2(target, /*hideOnTap=*/false, *first, *second, nullptr, /*busyUpdateOnly=*/forceChange);
    } else if (first) {
        TapInfoView::Show1(target, /*hideOnTap=*/false, *first);
    } else {
        TapInfoView::Hide();
    }
    // The visibility is read here, after the show or hide above, although the signal itself is
    // delivered later.
    Signal<>::FireDelayed(TrapEditorOverheadVisibleSignal{TapInfoView::IsShowing()});
}

// Forgets the item and marks the state as Count, which stands for no state shown. Buttons are
// hidden only on the change to Count, so repeated calls during a drag do not fire the visibility
// signal again.
void TrapEditOverheadUI::SetDirty() {
    Init();
    _CampItem = nullptr;
    if (Tutorial::IsTutorialActive()) {
        Tutorial::IsBuyDecision = false;
    }
    if (_UIState.State() != TrapState::Count) {
        _UIState.SetState(TrapState::Count);
        HideButtons();
    }
}

void TrapEditOverheadUI::HideButtons() {
    TapInfoView::Hide();
    Signal<>::FireDelayed(TrapEditorOverheadVisibleSignal{TapInfoView::IsShowing()});
}

// The buttons

void TrapEditOverheadUI::AcceptButtonPressed() {
    if (!_CampItem) {
        return;
    }
    const PlaceCampItemData placing{.LocalItem = _CampItem,
                                    .CampId = LevelInstance::GetCurrentLevelGUID(),
                                    .MaxPremiumCurrencyForMissingResources = 0};
    // The check offers no gems for missing resources. HandlePlacingResults deals with its outcome
    // and gets AcceptBuy as the callback, which takes the gem amount to spend and passes it to
    // ConfirmBuild.
    const TryPlaceResult check = PlayerProfile::Client().CheckIfCanReqPlaceCampItem(placing);
    UIGameUtils::HandlePlacingResults(check, *_CampItem, {this, &TrapEditOverheadUI::AcceptBuy});
}

void TrapEditOverheadUI::AcceptBuy(int gems) {
    if (_BuildableManager) {
        _BuildableManager->ConfirmBuild(gems, nullptr);
    }
    // The trap is no longer a buy decision after confirming, so the next update has to derive its
    // state again.
    SetDirty();
}

// Serves two buttons. For a trap not yet bought it deletes the selected object; for a running
// upgrade it asks before stopping it. In the other states it does nothing.
void TrapEditOverheadUI::DeclineButtonPressed() {
    if (_CampItem && _CampItem->IsBusy()) {
        return;
    }
    // Checks both the shown and the derived state, since a blocked placement is shown as blocked
    // while _TrapState still reports BuyDecision.
    if (!_CampItem || _UIState.State() == TrapState::BuyDecision || _TrapState() == TrapState::BuyDecision) {
        if (_BuildableManager) {
            _BuildableManager->DeleteSelectedTrap();
        }
        SetDirty();
        return;
    }
    if (_TrapState() != TrapState::Upgrading) {
        return;
    }
    // The dialog's callback holds its own reference, because SetDirty may clear _CampItem, or the
    // selection may change, before the player accepts.
    const Shared<CampItem> item = _CampItem;
    StopUpgradeDialog::Show(
        {.UpgradingItemName = item->Name(),
         .Level = item->UpgradeTargetLevel(),
         .RefundResources = UIGameUtils::ConvertSpendableCostToRewardList(item->GetBoostCost(false)),
         .OnAcceptStopUpgrade = {this, [this, item] {
                                     PlayerProfile::Client().RequestCancelBoostCampItem(
                                         SaleOf(item), {this, [this](const ItemTransactionResponse&) { SetDirty(); }},
                                         {this, [this](const SellCampItemError&) { SetDirty(); }});
                                 }}});
}

void TrapEditOverheadUI::SellButtonPressed() {
    if (!_CampItem || _CampItem->IsBusy()) {
        return;
    }
    // Nothing is sold yet; AcceptSell runs as the menu's callback, closes the menu and sells
    // whatever trap is selected at that moment.
    SellTrapMenu::Show(SellTrapMenuModel(_CampItem, {this, &TrapEditOverheadUI::AcceptSell}));
}

void TrapEditOverheadUI::AcceptSell() {
    SellTrapMenu::CloseMenu();
    if (_BuildableManager) {
        _BuildableManager->SellSelectedTrap();
    }
}

// Opens the info and boost panel for both the upgrade and the info button. It needs a main camera,
// but a camera without CameraMove still gets the panel, just without the camera movement.
void TrapEditOverheadUI::UpgradeButtonPressed() {
    const Ref<Camera> camera = Camera::Main();
    if (!_CampItem || _CampItem->IsBusy() || !camera) {
        return;
    }
    const Shared<CampItem> item = _CampItem;
    // Clears the shown state along with the buttons, so they are built again once the panel has
    // closed.
    _UIState.SetState(TrapState::Count);
    HideButtons();
    const Ref<CameraMove> cameraMove = camera->GetComponent<CameraMove>();
    const Ref<Transform> target = _BuildableManager ? _BuildableManager->CurrentObject().Transform : Ref<Transform>();
    if (cameraMove) {
        cameraMove->SetCameraMoveMode(CameraMove::E_MoveMode::TrapInfoMode, target, /*catchUp=*/true,
                                      /*instantKetchup=*/false);
    }
    // The callback captures the CameraMove that was switched to trap mode, so the same one is
    // snapped back.
    TrapInfoAndBoostPanel::Show(TrapInfoAndBoostPanelModel(item, Callback<void()>([cameraMove] {
                                                               if (cameraMove) {
                                                                   cameraMove->SnapBackAfterTrapInfo();
                                                               }
                                                           })));
}

void TrapEditOverheadUI::InstantFinishButtonPressed() {
    if (!_CampItem || _CampItem->IsBusy()) {
        return;
    }
    InstantBuyMenu::Show(InstantBuyMenuModel(_CampItem));
}

// Listeners

void TrapEditOverheadUI::BusyChanged(const RequestBusyChangedSignal&) {
    // _Object is null until Init has run. While the info panel is open the buttons are hidden, and
    // a forced redraw would bring them back.
    if (_Object && _Object->ActiveInHierarchy() && _CampItem && !IsInfoPanelOpen()) {
        SetNewState(_UIState.State(), true);
    }
}

void TrapEditOverheadUI::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {
    // Updates only the cached flag; the next UpdateTrapOverhead turns it into CanUpgrade or Info
    // and redraws the buttons if the state differs.
    if (_CampItem) {
        _UpgradeAvailable = _CampItem->IsBoostAvailable(PlayerProfile::Client());
    }
}

} // namespace Vantreel
