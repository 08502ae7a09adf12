/*
 * Shows one player in the friends list and sends what its buttons ask for. SetModel stores the
 * player's data, fills the labels and states and ends by updating the buttons, which also happens
 * whenever a request's busy state changes. That update caches why an island invitation is blocked,
 * and the invite handlers act on the cached reason. Most other handlers send a request to the
 * client's profile, whose callback shows a popup and refreshes the open menu.
 */
#include "ui/loadout/FriendListElement.h"

#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/signals/Signal.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/Session.h"
#include "network/session/SessionSignals.h"
#include "ui/island/IslandInfo.h"
#include "ui/loadout/LoadoutTooltip.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/system/popups/TextPopup.h"
#include "ui/system/social/FriendsListMenu.h"

namespace Vantreel {

REFLECT(FriendListElement, type) {
    type.FIELD(CannotInviteTooltipTitle)
        .FIELD(InviteAlreadySent)
        .FIELD(AlreadyOnIsland)
        .FIELD(ThisPlayerNotOnIsland)
        .FIELD(NoFreeSpot)
        .FIELD(FriendRemoved)
        .FIELD(FriendInviteSent)
        .FIELD(FriendInviteAccepted)
        .FIELD(FriendInviteCanceled)
        .FIELD(FriendInviteDeclined)
        .FIELD(IslandRequestSent)
        .FIELD(PlayerName)
        .FIELD(LastOnline)
        .FIELD(IslandInvitePlayerInfo)
        .FIELD(AlternatingBG)
        .FIELD(IslandInvitePositive)
        .FIELD(IslandInviteNegative)
        .FIELD(InviteToIslandButton)
        .FIELD(RemoveFriendButton)
        .FIELD(AcceptButton)
        .FIELD(DeclineButton)
        .FIELD(CancelButton)
        .FIELD(AddButton)
        .FIELD(FriendState)
        .FIELD(OnlineState)
        .HANDLER(InviteToIslandButtonClicked)
        .HANDLER(EXTERN_InviteToIslandButtonReleased)
        .HANDLER(RemoveFriendClicked)
        .HANDLER(AcceptFriendRequestButtonClicked)
        .HANDLER(DeclineFriendRequestClicked)
        .HANDLER(CancelFriendRequestClicked)
        .HANDLER(DeclineIslandInviteClicked)
        .HANDLER(ShowIslandInviteClicked)
        .HANDLER(RequestAddFriendClicked);
}

namespace {

/// Seen this recently, a player counts as online.
constexpr TimeSpan OnlineWithin = TimeSpan::FromTicks(5 * TimeSpan::TicksPerMinute);

PlayerProfile& Profile() {
    return PlayerProfile::Client();
}

// These two reasons mean the invitation has already served its purpose. IsNegative covers the ones
// that stand in its way, and NotBlocked belongs to neither, so both markers are hidden then.
bool IsPositive(FriendListElement::EIslandInviteBlockedReason reason) {
    return reason == FriendListElement::EIslandInviteBlockedReason::InviteAlreadySent ||
           reason == FriendListElement::EIslandInviteBlockedReason::AlreadyOnIsland;
}

bool IsNegative(FriendListElement::EIslandInviteBlockedReason reason) {
    return reason == FriendListElement::EIslandInviteBlockedReason::ThisPlayerNotOnIsland ||
           reason == FriendListElement::EIslandInviteBlockedReason::NoFreeSpot;
}

} // namespace

// Sorts by the time since the player was last seen. Four minutes ago is Online; exactly five
// minutes is not, and from there IsPlayerPaused picks between the two offline states. A time
// slightly ahead of our clock gives a negative difference and still counts as Online.
auto FriendListElementModel::OnlineState() const -> EActivity {
    if (!LastOnline) {
        return EActivity::Unknown;
    }
    if (Session::ServerTime() - *LastOnline < OnlineWithin) {
        return EActivity::Online;
    }
    return PlayerProfile::IsPlayerPaused(*LastOnline) ? EActivity::OfflineInactive : EActivity::OfflineActive;
}

// Wraps the reflected state fields for SetModel, which switches them, and subscribes to busy
// changes. WhenDestroyed has to remove the same object and method again, or the signal would go on
// calling a destroyed row.
void FriendListElement::WhenCreated() {
    Super::WhenCreated();
    _FriendState = ActivityState<EFriendState>(FriendState);
    _OnlineState = ActivityState<EActivity>(OnlineState);
    Signal<RequestBusyChangedSignal>::Event += {this, &FriendListElement::OnRequestBusyChanged};
}

void FriendListElement::WhenDestroyed() {
    Signal<RequestBusyChangedSignal>::Event -= {this, &FriendListElement::OnRequestBusyChanged};
    Super::WhenDestroyed();
}

void FriendListElement::SetModel(const Model& model) {
    // Stored first, because the button update at the end reads this copy and not the parameter.
    _Data = model;
    for (const Ref<LocalizeTextAssigner>& label : PlayerName) {
        if (label) {
            label->SetText(_Data.Name);
        }
    }
    if (_Data.LastOnline && LastOnline) {
        // The friend's time is the server's, ours only our guess of it, which can lag behind by a little.
        const TimeSpan seenAgo = std::max(TimeSpan::Zero(), Session::ServerTime() - *_Data.LastOnline);
        LastOnline->SetDefaultLocaWithArgs({UIGameUtils::ToStringDynamicDHHMMSS_Localized(seenAgo, nullptr, true)});
    }
    if (_Data.Hosts && IslandInvitePlayerInfo) {
        IslandInvitePlayerInfo->SetDefaultLocaWithArgs({*_Data.Hosts});
    }
    _FriendState.SetState(_Data.FriendState);
    _OnlineState.SetState(_Data.OnlineState());
    if (AlternatingBG) {
        // Rows 0, 2, 4 and so on show the background, so the row must already have its place among
        // its siblings when the model is set.
        AlternatingBG->SetActive(GetTransform().SiblingIndex() % 2 == 0);
    }
    UpdateButtonsBusyState();
}

void FriendListElement::OnRequestBusyChanged(const RequestBusyChangedSignal& /*signal*/) {
    // The signal's content is not needed: each button asks the profile again for its own state.
    UpdateButtonsBusyState();
}

// Finds the first reason that applies, so the order of the tests decides which tooltip and marker
// the player sees. A row opened from the island info asks IslandInfo and has no test for free
// spots; any other row asks the client's current island.
auto FriendListElement::FindIslandInviteBlockedReason() const -> EIslandInviteBlockedReason {
    if (_Data.FromIslandInfo) {
        const Ref<IslandInfo> info = IslandInfo::Instance();
        if (info && info->FindPlayerCampByProfileId(_Data.Id)) {
            return EIslandInviteBlockedReason::AlreadyOnIsland;
        }
        if (info && info->DidPlayerInvite(_Data.Id)) {
            return EIslandInviteBlockedReason::InviteAlreadySent;
        }
        // Also the result when there is no IslandInfo instance to ask.
        return EIslandInviteBlockedReason::NotBlocked;
    }
    const Ref<IslandConfig> island = IslandConfig::Current();
    if (!island) {
        // Without a current island there is nowhere to invite the friend to.
        return EIslandInviteBlockedReason::ThisPlayerNotOnIsland;
    }
    const Island& model = Island::Client();
    if (model.FindPlayerCampByProfileId(_Data.Id)) {
        return EIslandInviteBlockedReason::AlreadyOnIsland;
    }
    // Tested after the camp search and before the invitation. On an island with 4 of 4 camps
    // taken, a friend who owns one gets AlreadyOnIsland, while anyone else gets NoFreeSpot even if
    // already invited.
    if (std::ssize(model.PlayerCamps()) >= island->PlayerMax()) {
        return EIslandInviteBlockedReason::NoFreeSpot;
    }
    if (model.DidPlayerInvite(_Data.Id)) {
        return EIslandInviteBlockedReason::InviteAlreadySent;
    }
    return EIslandInviteBlockedReason::NotBlocked;
}

// Brings the buttons in line with the stored data and the profile's running requests. It is called
// for every busy signal, so it has to stay repeatable and must not send anything.
void FriendListElement::UpdateButtonsBusyState() {
    if (_Data.FriendState == EFriendState::Friend) {
        // Kept in a member because the click and release handlers decide by it later. Only a
        // friend can be invited, so other rows skip this step.
        IslandInviteBlockedReason = FindIslandInviteBlockedReason();
        if (IslandInviteNegative) {
            IslandInviteNegative->SetActive(IsNegative(IslandInviteBlockedReason));
        }
        if (IslandInvitePositive) {
            IslandInvitePositive->SetActive(IsPositive(IslandInviteBlockedReason));
        }
        if (InviteToIslandButton) {
            InviteToIslandButton->SetInteractable(IslandInviteBlockedReason == EIslandInviteBlockedReason::NotBlocked);
        }
    }
    // Busy is separate from interactable: a button can be free of requests and still be blocked by
    // the reason above. Buttons that are not assigned are skipped.
    const std::pair<Ref<UIButton>, bool> buttons[] = {{InviteToIslandButton, InviteFriendToIslandBusy()},
                                                      {RemoveFriendButton, RemoveFriendBusy()},
                                                      {AcceptButton, AcceptFriendBusy()},
                                                      {DeclineButton, DeclineFriendBusy()},
                                                      {CancelButton, CancelFriendBusy()},
                                                      {AddButton, AddFriendBusy()}};
    for (const auto& [button, busy] : buttons) {
        if (button) {
            button->SetIsBusy(busy);
        }
    }
    if (RemoveFriendButton) {
        // A row opened from the island info does not let the player remove the friend.
        RemoveFriendButton->SetInteractable(!_Data.FromIslandInfo);
    }
}

// This check takes no player id, unlike the others, so its answer is not tied to this row's
// player.
bool FriendListElement::InviteFriendToIslandBusy() const {
    return Profile().CheckIfCanRequestInviteFriendsToIsland().Busy;
}

// Only the Busy part of the profile's answer is used, here and in the queries below; another cause
// that forbids the request does not show as busy.
bool FriendListElement::RemoveFriendBusy() const {
    return Profile().CheckIfCanRequestRemoveFriend(_Data.Id).Busy;
}

bool FriendListElement::AcceptFriendBusy() const {
    return Profile().CheckIfCanAcceptFriendReq(_Data.Id).Busy;
}

bool FriendListElement::DeclineFriendBusy() const {
    return Profile().CheckIfCanRejectFriendReq(_Data.Id).Busy;
}

bool FriendListElement::CancelFriendBusy() const {
    return Profile().CheckIfCanRevokeFriendReq(_Data.Id).Busy;
}

bool FriendListElement::AddFriendBusy() const {
    return Profile().CheckIfCanReqFriendship(_Data.Id).Busy;
}

// Runs from request callbacks, by which time the menu may have been closed. The popup is shown
// regardless, and the refresh is left out without a menu.
void FriendListElement::ConfirmAndReload(Ref<LocalizeTextAsset> text) const {
    TextPopup::Show(Localize(text));
    if (const Ref<FriendsListMenu> menu = FriendsListMenu::Instance()) {
        menu->RefreshUI();
    }
}

// Translates the cached reason into its text. NotBlocked ends in the default case and shows
// nothing.
void FriendListElement::ShowCannotInviteTooltip() const {
    Ref<LocalizeTextAsset> text;
    switch (IslandInviteBlockedReason) {
    case EIslandInviteBlockedReason::InviteAlreadySent:
        text = InviteAlreadySent;
        break;
    case EIslandInviteBlockedReason::AlreadyOnIsland:
        text = AlreadyOnIsland;
        break;
    case EIslandInviteBlockedReason::ThisPlayerNotOnIsland:
        text = ThisPlayerNotOnIsland;
        break;
    case EIslandInviteBlockedReason::NoFreeSpot:
        text = NoFreeSpot;
        break;
    default:
        return;
    }
    const Ref<FriendsListMenu> menu = FriendsListMenu::Instance();
    // The tooltip needs the menu's canvas to be drawn on and the button as its anchor, so it is
    // left out if either is missing.
    if (menu && InviteToIslandButton) {
        LoadoutTooltip::ShowAt(menu->GetCanvas(), CannotInviteTooltipTitle, text, InviteToIslandButton->GetTransform(),
                               InviteToIslandButton);
    }
}

// Sends the invitation, or explains why it is blocked. The decision rests on the reason from the
// last button update, not on a fresh check.
void FriendListElement::InviteToIslandButtonClicked() {
    if (IslandInviteBlockedReason != EIslandInviteBlockedReason::NotBlocked) {
        ShowCannotInviteTooltip();
        return;
    }
    const Ref<LocalizeTextAsset> sent = IslandRequestSent;
    if (_Data.FromIslandInfo) {
        if (const Ref<IslandInfo> info = IslandInfo::Instance()) {
            // Without an island the invitation waits for the join, and only then is it worth saying so.
            const bool queued = !Island::Client().IsValid();
            // `queued` is captured by value before the request, because the player may have joined
            // an island by the time the callback runs. An invitation that did not have to wait
            // only refreshes the menu, without a popup.
            info->RequestInviteFriendsToIsland(_Data.Id, {this, [this, sent, queued] {
                                                              if (queued) {
                                                                  ConfirmAndReload(sent);
                                                              } else if (const Ref<FriendsListMenu> menu =
                                                                             FriendsListMenu::Instance()) {
                                                                  menu->RefreshUI();
                                                              }
                                                          }});
        }
        return;
    }
    // Outside the island info the request goes to the profile, and its callback shows the
    // confirmation in every case.
    Profile().RequestInviteFriendsToIsland(_Data.Id, {this, [this, sent] { ConfirmAndReload(sent); }});
}

// Only explains a blocked invitation. It never sends one, so a press that also raises the click
// handler does not invite twice.
void FriendListElement::EXTERN_InviteToIslandButtonReleased() {
    if (IslandInviteBlockedReason != EIslandInviteBlockedReason::NotBlocked) {
        ShowCannotInviteTooltip();
    }
}

// The text and the refresh wait for the request's callback, so the row stays as it is until then.
// The four handlers below follow the same pattern with their own request and text.
void FriendListElement::RemoveFriendClicked() {
    Profile().RequestRemoveFriend(_Data.Id, {this, [this] { ConfirmAndReload(FriendRemoved); }});
}

void FriendListElement::AcceptFriendRequestButtonClicked() {
    Profile().RequestAcceptFriend(_Data.Id, {this, [this] { ConfirmAndReload(FriendInviteAccepted); }});
}

// Uses the reject request, whereas CancelFriendRequestClicked uses the revoke request. Each has
// its own busy check, so a handler and its button's busy query must be changed together.
void FriendListElement::DeclineFriendRequestClicked() {
    Profile().RequestRejectFriend(_Data.Id, {this, [this] { ConfirmAndReload(FriendInviteDeclined); }});
}

void FriendListElement::CancelFriendRequestClicked() {
    Profile().RequestRevokeFriend(_Data.Id, {this, [this] { ConfirmAndReload(FriendInviteCanceled); }});
}

void FriendListElement::RequestAddFriendClicked() {
    Profile().RequestFriendship(_Data.Id, {this, [this] { ConfirmAndReload(FriendInviteSent); }});
}

void FriendListElement::DeclineIslandInviteClicked() {
    TextPopup::Show("Feature not implemented!");
}

// Hands the player's id to the menu, which takes it from there; this row shows no popup and starts
// no refresh.
void FriendListElement::ShowIslandInviteClicked() {
    FriendsListMenu::ForwardToIsland(_Data.Id);
}

} // namespace Vantreel
