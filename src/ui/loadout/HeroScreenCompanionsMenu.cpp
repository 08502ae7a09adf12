/*
 * Runs the companion picker, from requesting the offer to saving the choice. OnShowing takes the
 * opener's setup and asks the profile for companions; the reply is sorted, drawn as cards and
 * passed through OnSelectItem, which writes the centred companion into the setup and marks it
 * dirty. Scroller notices take the same path. Play selects the centred card once more, saves, and
 * closes when the request ends. Card indices refer to the sorted offer, so they are valid only for
 * the offer last received. A pending request keeps the menu open.
 */
#include "ui/loadout/HeroScreenCompanionsMenu.h"

#include "app/config/GlobalSoundConfig.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/controls/PageScroller.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Dbg.h"
#include "framework/signals/Signal.h"
#include "framework/util/VideoReplay.h"
#include "game/session/GameMain.h"
#include "metagame/island/Island.h"
#include "metagame/items/heroes/PlayerHeroSetup.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/errors/ErrorResponse.h"
#include "network/session/SessionSignals.h"
#include "platform/telemetry/GameDataTracker.h"
#include "tutorial/IslandTutorialManager.h"
#include "ui/loadout/LoadoutItems.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIList.h"
#include "ui/menus/UIManager.h"

namespace Vantreel {

REFLECT(HeroScreenCompanionsMenu, type) {
    type.FIELD(SelectButton)
        .FIELD(CompanionsList)
        .FIELD(_LoadoutPowerAmount)
        .FIELD(VideoReplayFeatureToggle)
        .FIELD(CompanionState)
        .HANDLER(EXTERN_OnPlayClicked)
        .HANDLER(EXTERN_OnBackClicked)
        .HANDLER(EXTERN_OnClickVideoReplayFeatureEnabled)
        .HANDLER(EXTERN_OnClickVideoReplayFeatureDisabled);
}

namespace {

PlayerProfile& Profile() {
    return PlayerProfile::Client();
}

/// Friends first, then other players, then the player's own heroes.
int SortKey(const AvailableCompanion& companion) {
    switch (companion.PlayerType()) {
    case AvailableCompanion::EPlayerType::Friend:
        return 0;
    case AvailableCompanion::EPlayerType::Other:
        return 1;
    // Any player type not named above sorts last.
    default:
        return 2;
    }
}

} // namespace

void HeroScreenCompanionsMenu::WhenCreated() {
    Super::WhenCreated();
    // The scroller is optional: without it the cards are still shown, but no swipe or selection
    // notices arrive.
    if (const Ref<PageScroller> scroller = Scroller()) {
        scroller->OnSwipeStarted += {this, &HeroScreenCompanionsMenu::OnSwipe};
        scroller->OnSelected += {this, &HeroScreenCompanionsMenu::OnSelectItem};
        scroller->OnUnselected += {this, &HeroScreenCompanionsMenu::OnDeselectItem};
    }
    // Both wrappers must exist before the first showing, since Refresh and the companion reply set
    // states through them.
    _VideoReplayFeatureToggle = ActivityState<EToggleReplayFeature>(VideoReplayFeatureToggle);
    _CompanionState = ActivityState<EState>(CompanionState);
}

void HeroScreenCompanionsMenu::WhenDestroyed() {
    // OnHidden removes the same handler; this covers a menu that is destroyed while still showing.
    Signal<RequestBusyChangedSignal>::Event -= {this, &HeroScreenCompanionsMenu::BusyChanged};
    Super::WhenDestroyed();
}

Ref<PageScroller> HeroScreenCompanionsMenu::Scroller() const {
    return CompanionsList ? CompanionsList->GetComponent<PageScroller>() : nullptr;
}

void HeroScreenCompanionsMenu::OnShowing(const DataModel& model) {
    Super::OnShowing(model);
    if (SelectButton) {
        SelectButton->SetIsBusy(_RequestPending());
    }
    Signal<RequestBusyChangedSignal>::Event += {this, &HeroScreenCompanionsMenu::BusyChanged};
    // The setup is shared with the opener, not copied, so a selection is visible there even before
    // it is saved.
    _LocalSetup = model.LocalSetup;
    // Cards from an earlier showing are still held here, so the scroller is reset before the new
    // offer is requested.
    if (!_AvailableCompanions.empty()) {
        if (const Ref<PageScroller> scroller = Scroller()) {
            scroller->Reset(false);
        }
    }
    Refresh();
}

void HeroScreenCompanionsMenu::OnHidden() {
    Super::OnHidden();
    Signal<RequestBusyChangedSignal>::Event -= {this, &HeroScreenCompanionsMenu::BusyChanged};
}

// The replay toggle is drawn at once, while the cards wait for the profile's reply.
void HeroScreenCompanionsMenu::Refresh() {
    RefreshStaticUI();
    UpdateAvailableCompanions();
}

void HeroScreenCompanionsMenu::RefreshStaticUI() {
    // Lack of support wins over the stored setting, so the toggle shows NotSupported even if
    // IsEnabled is true.
    if (!VideoReplay::IsAvailable() || IslandTutorialManager::IsOnTutorialIsland()) {
        _VideoReplayFeatureToggle.SetState(EToggleReplayFeature::NotSupported);
    } else {
        _VideoReplayFeatureToggle.SetState(VideoReplay::IsEnabled ? EToggleReplayFeature::Enabled
                                                                  : EToggleReplayFeature::Disabled);
    }
}

void HeroScreenCompanionsMenu::UpdateAvailableCompanions() {
    // An exception while sending is handled like a failed reply. The null error is fine because
    // the handler ignores its argument.
    try {
        Profile().RequestAvailableCompanions({this, &HeroScreenCompanionsMenu::OnCompanionsReceived},
                                             {this, &HeroScreenCompanionsMenu::OnGetCompanionsListFail});
    } catch (const std::exception&) {
        OnGetCompanionsListFail(nullptr);
    }
}

void HeroScreenCompanionsMenu::OnGetCompanionsListFail(const Shared<ErrorResponse>& /*error*/) {
    // Only the displayed state changes: the last offer and the companion already in the setup stay
    // as they were.
    _CompanionState.SetState(EState::NoCompanions);
}

void HeroScreenCompanionsMenu::OnCompanionsReceived(const AvailableCompanions& companions) {
    _AvailableCompanions = companions.Companions;
    // The sort is stable, so companions of the same group keep the order of the reply. Keys 2, 0,
    // 1, 0 become 0, 0, 1, 2 with the first friend still first.
    std::ranges::stable_sort(_AvailableCompanions, [](const AvailableCompanion& a, const AvailableCompanion& b) {
        return CompanionSorter(a, b) < 0;
    });
    // With -1 no card is marked as selected yet. The result refers to the cached list, which
    // OnSelectItem below rebuilds, so it must not be relied on after that call.
    const std::vector<HeroCompanionListElementData>& cards = GetCompanionList(-1);
    if (!_AvailableCompanions.empty()) {
        _CompanionState.SetState(EState::HasCompanions);
        if (CompanionsList) {
            CompanionsList->Show(cards);
        }
        if (const Ref<PageScroller> scroller = Scroller()) {
            scroller->Reset(false);
        }
        // The index is the one kept from before, so outside a swipe this selects without the
        // scroll sound.
        OnSelectItem(_CurrSelectedItemId);
        // The search starts at the selected card, so a ready one stays where it is. With four
        // cards, card 2 selected and cards 2 and 3 cooling, a ready card 0 is found and scrolled
        // to.
        const int available = FindFirstAvailableCompanionId(_AvailableCompanions, _CurrSelectedItemId);
        if (available >= 0 && available != _CurrSelectedItemId) {
            StartRoutine(DelayedScrollTo(available));
        }
    } else {
        _CompanionState.SetState(EState::NoCompanions);
        if (_LocalSetup) {
            _LocalSetup->ClearCompanion();
        }
        // Makes the cleared companion count as a change, so that the next save sends it.
        _Dirty = true;
    }
    TrackIfUsableCompanionExists();
}

void HeroScreenCompanionsMenu::TrackIfUsableCompanionExists() const {
    // For an empty offer any_of is false, so the record then says that no companion is ready.
    const bool ready = std::ranges::any_of(
        _AvailableCompanions, [](const AvailableCompanion& companion) { return !companion.IsOnCooldown(); });
    GameDataTracker::Add("companionReady", ready);
}

int HeroScreenCompanionsMenu::CompanionSorter(const AvailableCompanion& a, const AvailableCompanion& b) {
    // A negative result puts a first: a friend against one's own hero gives 0 - 2 = -2. The keys
    // run from 0 to 2, so the subtraction cannot overflow.
    return SortKey(a) - SortKey(b);
}

// Rebuilds the cached list and returns a reference to it, so the next call replaces what an
// earlier caller received. Each card carries its sorted position, which also picks its background.
const std::vector<HeroCompanionListElementData>& HeroScreenCompanionsMenu::GetCompanionList(int selected) {
    _ChachedCompanionList.clear();
    for (int index = 0; index < std::ssize(_AvailableCompanions); ++index) {
        _ChachedCompanionList.push_back(
            {.Companion = _AvailableCompanions[index], .IsSelected = index == selected, .Index = index});
    }
    return _ChachedCompanionList;
}

void HeroScreenCompanionsMenu::OnSelectItem(int itemId) {
    // The first notice after a swipe only ends the swipe: it plays no sound and leaves
    // _CurrSelectedItemId alone. Going from card 1 to 2, that notice keeps 1 there but sets
    // _CentreItemId to 2 and puts companion 2 into the setup; a second notice for 2 then updates
    // the index and plays the sound.
    if (_IsSwiping) {
        _IsSwiping = false;
    } else if (itemId != _CurrSelectedItemId) {
        _CurrSelectedItemId = itemId;
        SoundManager::Play(GlobalSoundConfig::Instance()->UIScrollEnd, Vector3::Zero);
    }
    _CentreItemId = itemId;
    if (CompanionsList) {
        // Redraws the cards so that only the centred one is marked as selected.
        CompanionsList->Show(GetCompanionList(itemId));
    }
    if (!_LocalSetup) {
        return;
    }
    if (_AvailableCompanions.empty()) {
        _LocalSetup->ClearCompanion();
    } else if (itemId < 0 || itemId >= std::ssize(_AvailableCompanions)) {
        Dbg::Error("Invalid companion item id: {0}", itemId);
    } else {
        _LocalSetup->SelectCompanion(_AvailableCompanions[itemId]);
        // Set without comparing with the former companion, so merely showing a valid offer already
        // counts as a change.
        _Dirty = true;
    }
}

void HeroScreenCompanionsMenu::OnSwipe() {
    _IsSwiping = true;
    SoundManager::Play(GlobalSoundConfig::Instance()->UIScrollSound, Vector3::Zero);
}

int HeroScreenCompanionsMenu::FindFirstAvailableCompanionId(const std::vector<AvailableCompanion>& companions,
                                                            int selectedId) {
    const int count = static_cast<int>(companions.size());
    for (int step = 0; step < count; ++step) {
        // Starts at the selection and wraps round: with five companions and 3 selected, the order
        // is 3, 4, 0, 1, 2. A selection below 1 starts at 0, which keeps a negative id from
        // producing a negative index.
        const int index = selectedId < 1 ? step % count : (step + selectedId) % count;
        if (!companions[index].IsOnCooldown()) {
            return index;
        }
    }
    return -1;
}

Routine HeroScreenCompanionsMenu::DelayedScrollTo(int availableCompanionId) {
    // The reply can come before the menu is active, so scrolling waits for that and then for one
    // more frame.
    while (!UIManager::IsActive(StaticType(), false)) {
        co_yield NextFrame;
    }
    co_yield NextFrame;
    if (const Ref<PageScroller> scroller = Scroller()) {
        scroller->ScrollToIndex(availableCompanionId);
    }
}

void HeroScreenCompanionsMenu::EXTERN_OnPlayClicked() {
    if (!SelectButton || !SelectButton->Interactable()) {
        return;
    }
    // From here on a player state change no longer leads to Refresh, which would request the offer
    // again while the choice is being saved.
    Signal<PlayerStateChangedEvent>::Event -= {this, &HeroScreenCompanionsMenu::OnPlayerStateChangedEvent};
    // The card in the centre, also when the first notice after a swipe kept the index of the one before.
    OnSelectItem(_CentreItemId);
    // Forces a save even if the selection above left the setup unchanged.
    _Dirty = true;
    // Both outcomes try to close the menu; a failure is logged first.
    SaveIfDirty({this, &HeroScreenCompanionsMenu::OnClosePressed}, {this, [this] {
                                                                        Dbg::Error("Failed to save player setup");
                                                                        OnClosePressed();
                                                                    }});
}

bool HeroScreenCompanionsMenu::SaveIfDirty(Callback<void()> onSuccess, Callback<void()> onError) {
    // With nothing to send, success is reported at once, before this method returns. A caller must
    // therefore not take onSuccess as proof that a request went out.
    if (!_Dirty || !_LocalSetup) {
        SafeCall(onSuccess);
        return false;
    }
    // Cleared before sending, so a selection made while the request runs marks the setup dirty
    // again and is not lost.
    _Dirty = false;
    Profile().RequestUpdateHeroSetup(*_LocalSetup, onSuccess,
                                     {this, [onError](const Shared<ErrorResponse>&) { SafeCall(onError); }});
    return true;
}

// Checks the request of the current fight, where the first matching mode wins, and in every mode
// also the save of the setup. Outside these three modes only the save counts.
bool HeroScreenCompanionsMenu::_RequestPending() const {
    bool pending = false;
    if (GameMain::IsEmergencyCall()) {
        pending = Profile().CheckIfCanStartEmergencyCall(GameMain::EmergencyCallId()).Busy;
    } else if (GameMain::IsEventHorde()) {
        pending = Island::Client().CheckIfCanEventHordeAttack(GameMain::EventHordeId()).Busy;
    } else if (!GameMain::IslandHordeId().empty()) {
        pending = Island::Client().CheckIfCanAttackHorde(GameMain::IslandHordeId()).Busy;
    }
    return pending || (_LocalSetup && Profile().CheckIfCanUpdateHeroSetup(*_LocalSetup).Busy);
}

void HeroScreenCompanionsMenu::BusyChanged(const RequestBusyChangedSignal& /*signal*/) {
    const EMenuVisibility visibility = Visibility();
    // A hidden menu ignores the signal, since OnShowing sets the busy look itself.
    if (SelectButton && (visibility == EMenuVisibility::Showing || visibility == EMenuVisibility::Shown)) {
        SelectButton->SetIsBusy(_RequestPending());
    }
}

void HeroScreenCompanionsMenu::OnClosePressed() {
    // A press during a pending request is dropped, not remembered, so the player has to press
    // again afterwards.
    if (!_RequestPending()) {
        CloseMenu();
    }
}

void HeroScreenCompanionsMenu::EXTERN_OnBackClicked() {
    OnClosePressed();
}

void HeroScreenCompanionsMenu::OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent& /*event*/) {
    OnClosePressed();
}

void HeroScreenCompanionsMenu::EXTERN_OnClickVideoReplayFeatureEnabled() {
    // The setting lives outside the menu and so outlasts it; RefreshStaticUI then redraws the
    // toggle from it.
    VideoReplay::IsEnabled = true;
    RefreshStaticUI();
}

void HeroScreenCompanionsMenu::EXTERN_OnClickVideoReplayFeatureDisabled() {
    VideoReplay::IsEnabled = false;
    RefreshStaticUI();
}

void HeroScreenCompanionsMenu::OnPlayerStateChanged() {
    // An inactive menu skips the request, because the next showing refreshes anyway.
    if (IsActiveAndEnabled()) {
        Refresh();
    }
}

void HeroScreenCompanionsMenu::OnPlayerStateChangedEvent(const PlayerStateChangedEvent& /*eventData*/) {
    OnPlayerStateChanged();
}

void HeroScreenCompanionsMenu::RequestHordeAttack() {
    LoadoutItems::RequestHordeAttack({this, &HeroScreenCompanionsMenu::StartAction});
}

void HeroScreenCompanionsMenu::StartAction() {
    // Closes directly, without the pending-request test that OnClosePressed makes.
    LoadoutItems::StartAction([] { CloseMenu(); });
}

} // namespace Vantreel
