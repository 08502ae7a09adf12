/*
 * Checks the dialogs around leaving an island and being kicked from it. The kick dialog takes its
 * layout from the number of camps and the player's own vote, and sends the vote to the server. The
 * kicked popup picks the player's kicks out of the profile's events and stores the time of the
 * last one shown. The leave dialog compares the end of the cooldown with the server's time. Menus
 * open and close over several steps, so SettleMenus follows before a result is read.
 */
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "network/session/Session.h"
#include "support/IslandScreensTest.h"
#include "ui/island/KickPlayerDialog.h"
#include "ui/island/LeaveIslandUI.h"
#include "ui/island/WasKickedPopup.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::Contains;

class LeavingAndKickingTest : public IslandScreensTest {
protected:
    static Ref<KickPlayerDialog> OpenKick(int camps, std::optional<KickVote> vote = std::nullopt) {
        KickPlayerDialog::Show({.PlayerId = "sleeper",
                                .PlayerName = "Sleeper",
                                .PlayerInIslandCount = camps,
                                .KickVoting = std::move(vote)});
        SettleMenus();
        return KickPlayerDialog::Instance();
    }

    // Without an own vote the player has no entry in Votes, which differs from an entry of false:
    // that is a vote against the kick.
    static KickVote VoteEndingIn(TimeSpan left, std::optional<bool> own = std::nullopt) {
        KickVote vote;
        vote.PlayerProfileId = "sleeper";
        vote.ValidUntil = Session::ServerTime() + left;
        if (own) {
            vote.Votes[Profile().Id()] = *own;
        }
        return vote;
    }

    // The object id is made from the age, so kicks in one list need different ages: 5 and 60 give
    // kick5 and kick60.
    static Json Kick(std::string playerId, int minutesAgo) {
        return Json::Object({{"$type", "Vantreel.MetaGame.PlayerEvent"},
                             {"objectId", "kick" + std::to_string(minutesAgo)},
                             {"type", "Kicked"},
                             {"playerProfileId", std::move(playerId)},
                             {"timeStamp", Date(TimeSpan::FromMinutes(-minutesAgo))}});
    }
};

TEST_F(LeavingAndKickingTest, TheKickDialogAsksForAVoteOnlyWithThreeCampsAndShowsTheOwnVote) {
    EXPECT_EQ(OpenKick(2)->Layout(), KickPlayerDialog::EState::InstantKick);
    KickPlayerDialog::CloseMenu();
    SettleMenus();
    EXPECT_EQ(OpenKick(3)->Layout(), KickPlayerDialog::EState::NeedVote);
    KickPlayerDialog::CloseMenu();
    SettleMenus();
    EXPECT_EQ(OpenKick(3, VoteEndingIn(TimeSpan::FromHours(1), true))->Layout(),
              KickPlayerDialog::EState::AlreadyVotedKick);
    KickPlayerDialog::CloseMenu();
    SettleMenus();
    EXPECT_EQ(OpenKick(3, VoteEndingIn(TimeSpan::FromHours(1), false))->Layout(),
              KickPlayerDialog::EState::AlreadyVotedNotKick);
}

TEST_F(LeavingAndKickingTest, TheKickDialogCountsDownEverySecondInEveryShowing) {
    // The full bar stands for 12 hours, so 30 of 720 minutes fill about 0.042 of it. The tolerance
    // of 0.002 is worth about 1.4 minutes, enough for the menu to settle.
    const float whole = 30.0f / (12 * 60);
    // The second pass shows that the countdown starts again after the dialog was closed.
    for (int showing = 0; showing < 2; ++showing) {
        const Ref<KickPlayerDialog> dialog = OpenKick(3, VoteEndingIn(TimeSpan::FromMinutes(30)));
        const float start = dialog->VoteTimeRemainingBar->FillAmount();
        EXPECT_NEAR(start, whole, 0.002f) << showing;
        // Thirty seconds move the bar by only about 0.0007, less than the tolerance above, so the
        // later value is compared with the measured start.
        StepSeconds(30);
        EXPECT_LT(dialog->VoteTimeRemainingBar->FillAmount(), start) << "showing " << showing;
        KickPlayerDialog::CloseMenu();
        SettleMenus();
    }
}

TEST_F(LeavingAndKickingTest, AVoteGoesToTheServerAndClosesTheDialog) {
    const Ref<KickPlayerDialog> dialog = OpenKick(2);
    // The answer has to be in place before the click sends the request. Even with two camps, where
    // the layout is InstantKick, the kick goes through the vote path.
    Answer("/islands/votekick", Json::Object());
    dialog->EXTERN_OnYesClicked();
    Settle();
    SettleMenus();
    EXPECT_THAT(TakeSent(), Contains(testing::StartsWith("POST /islands/votekick")));
    EXPECT_FALSE(dialog->ShowingOrShown());
}

TEST_F(LeavingAndKickingTest, TheKickedPopupShowsEachKickOfThePlayerOnce) {
    // The other player's kick is the newer one, so the popup has to go by the player's id and not
    // just take the latest event.
    MergeProfile(Json::Object({{"playerEvents", Json::Array({Kick("someone else", 5), Kick(Profile().Id(), 60)})}}));
    EXPECT_TRUE(WasKickedPopup::ShowIfNeeded());
    const std::string stored = Preferences::GetString(WasKickedPopup::_LastKickedTimeKey);
    EXPECT_FALSE(stored.empty());
    EXPECT_FALSE(WasKickedPopup::ShowIfNeeded()) << "that kick was shown";
    MergeProfile(Json::Object({{"playerEvents", Json::Array({Kick(Profile().Id(), 2)})}}));
    EXPECT_TRUE(WasKickedPopup::ShowIfNeeded()) << "a later kick shows again";
    // The times are stored as text and compared as numbers, since text would be ordered digit by
    // digit.
    EXPECT_GT(std::stoll(Preferences::GetString(WasKickedPopup::_LastKickedTimeKey)), std::stoll(stored));
}

TEST_F(LeavingAndKickingTest, LeavingWaitsForTheCooldownAndAWaitingDialogHidesWithoutAModel) {
    LeaveIslandUI::Show(LeaveIslandUI::Model("Gullhaven", Session::ServerTime() + TimeSpan::FromMinutes(5), false));
    SettleMenus();
    const Ref<LeaveIslandUI> dialog = LeaveIslandUI::Instance();
    EXPECT_EQ(dialog->Layout(), LeaveIslandUI::UIStates::CannotLeave);
    dialog->Close();
    SettleMenus();
    EXPECT_FALSE(dialog->ShowingOrShown());

    // A cooldown that ended one second ago no longer holds the player back. The reference from the
    // first showing is read again, so both showings must use the same dialog object.
    LeaveIslandUI::Show(LeaveIslandUI::Model("Gullhaven", Session::ServerTime() - TimeSpan::FromSeconds(1), false));
    SettleMenus();
    EXPECT_EQ(dialog->Layout(), LeaveIslandUI::UIStates::CanLeave);
}

} // namespace
} // namespace Vantreel
