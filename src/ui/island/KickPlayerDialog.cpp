/*
 * Runs the dialog for voting on a kick, and the list element that displays one vote state.
 * OnShowing copies the data into _Data, and Refresh derives the texts, time bar and layout from
 * that copy, at once and then each second until OnHidden stops the routine. A click goes through
 * Vote to the player profile; success and failure both end in ReadVoteFromIsland, which reloads
 * the vote, refreshes and closes.
 */
#include "ui/island/KickPlayerDialog.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "engine/ui/Image.h"
#include "metagame/island/Island.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/errors/ErrorResponse.h"
#include "network/session/Session.h"
#include "ui/island/VoteForKickStatusListElement.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/menus/stack/WindowSettings.h"

namespace Vantreel {

REFLECT(KickPlayerDialog, type) {
    type.FIELD(State).FIELD(Message).FIELD(PlayerName).FIELD(VoteTimeLeft).FIELD(VoteTimeRemainingBar);
    type.HANDLER(EXTERN_OnYesClicked).HANDLER(EXTERN_OnNoClicked);
}

REFLECT(VoteForKickStatusListElement, type) {
    type.FIELD(VoteState);
}

namespace {

constexpr float RefreshSeconds = 1;

} // namespace

void KickPlayerDialog::WhenCreated() {
    Super::WhenCreated();
    // Refresh sets the layout through _State, so it has to be tied to the reflected State property
    // before the first showing.
    _State = ActivityState<EState>(State);
}

void KickPlayerDialog::OnShowing(const Data& data) {
    Super::OnShowing(data);
    _Data = data;
    Refresh();
    // Every showing refreshes each second; the routine of an earlier showing ended with its hiding.
    _Refreshing = StartRoutine(RefreshEverySecond());
}

void KickPlayerDialog::OnHidden() {
    Super::OnHidden();
    // RefreshEverySecond loops without an end of its own, so it has to be stopped here.
    StopRoutine(_Refreshing);
}

Routine KickPlayerDialog::RefreshEverySecond() {
    while (true) {
        // The wait comes first because OnShowing has already refreshed once.
        co_yield RealSeconds(RefreshSeconds);
        Refresh();
    }
}

void KickPlayerDialog::Refresh() {
    for (const Ref<LocalizeTextAssigner>& label : PlayerName) {
        if (label) {
            label->SetDefaultLocaWithArgs({_Data.PlayerName});
        }
    }
    if (const Ref<WindowStyle> window = WindowSettings.WindowInstance(); window && window->HeaderText) {
        window->HeaderText->SetDefaultLocaWithArgs({_Data.PlayerName});
    }
    const MetaGameGlobalConfig& config = *MetaGameGlobalConfig::Instance();
    if (Message) {
        Message->SetDefaultLocaWithArgs({_Data.PlayerName, config.FirstInactivityStageAfterHours});
    }
    // The configured hours are divided by the server's game speed: 24 hours at speed 2 give a
    // duration of 12 hours. With no vote running, the full duration counts as remaining, which
    // fills the bar.
    const TimeSpan duration = TimeSpan::FromHours(static_cast<double>(config.VoteForKickDurationHours) /
                                                  MetaGameGlobalConfig::ServerGameSpeed);
    const TimeSpan remaining = _Data.KickVoting ? _Data.KickVoting->ValidUntil - Session::ServerTime() : duration;
    // A vote past its end gives a negative remainder; clamping makes both the text and the bar
    // show zero.
    const double minutes = std::max(0.0, remaining.TotalMinutes());
    if (VoteTimeRemainingBar) {
        VoteTimeRemainingBar->SetFillAmount(static_cast<float>(std::max(0.0, minutes / duration.TotalMinutes())));
    }
    if (VoteTimeLeft) {
        VoteTimeLeft->SetDefaultLocaWithArgs(
            {UIGameUtils::ToStringDynamicDHHMMSS_Localized(TimeSpan::FromMinutes(minutes), nullptr, true)});
    }
    const std::optional<bool> ownVote =
        _Data.KickVoting ? _Data.KickVoting->GetUserVote(PlayerProfile::Client().Id()) : std::nullopt;
    // This tests whether a vote exists, not which way it went, so a vote against the kick also
    // enters this branch. Without an own vote the camp count decides: 2 camps give InstantKick, 3
    // give NeedVote.
    if (ownVote) {
        _State.SetState(*ownVote ? EState::AlreadyVotedKick : EState::AlreadyVotedNotKick);
    } else {
        _State.SetState(_Data.PlayerInIslandCount < MinPlayersForVote ? EState::InstantKick : EState::NeedVote);
    }
}

void KickPlayerDialog::EXTERN_OnYesClicked() {
    Vote(true);
}

void KickPlayerDialog::EXTERN_OnNoClicked() {
    Vote(false);
}

void KickPlayerDialog::Vote(bool kick) {
    PlayerProfile& profile = PlayerProfile::Client();
    // A vote that isn't allowed sends no request and leaves the dialog open.
    if (!profile.CheckIfCanKickVoteReq(_Data.PlayerId).IsAllowed()) {
        return;
    }
    profile.RequestVoteKickReq(_Data.PlayerId, kick, {this, &KickPlayerDialog::OnVoted},
                               {this, &KickPlayerDialog::OnVoteFaled});
}

void KickPlayerDialog::ReadVoteFromIsland() {
    _Data.KickVoting = Island::Client().GetVotingForPlayer(_Data.PlayerId);
    _Data.PlayerInIslandCount = static_cast<int>(Island::Client().PlayerCamps().size());
    Refresh();
    CloseMenu();
}

void KickPlayerDialog::OnVoted() {
    ReadVoteFromIsland();
}

// A failed request takes the same path as a successful one: the vote is read again and the dialog
// closes without displaying the error.
void KickPlayerDialog::OnVoteFaled(const Shared<ErrorResponse>&) {
    ReadVoteFromIsland();
}

void VoteForKickStatusListElement::WhenCreated() {
    Super::WhenCreated();
    _VoteState = ActivityState<EVoteState>(VoteState);
}

void VoteForKickStatusListElement::SetModel(const Data& model) {
    _Model = model;
    _VoteState.SetState(model.VoteState);
}

} // namespace Vantreel
