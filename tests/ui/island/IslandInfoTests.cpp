/*
 * Opens the island panel and follows its reservations, joins and closing against prepared server
 * answers. A panel opened with an island state reserves that island, while one opened with a map
 * visual takes its island from the visual's config. Answers are registered before the step that
 * sends the request, then Settle and SettleMenus let requests and menu transitions finish. Several
 * tests stop after a few frames instead, to act while the panel is sliding in or out. TakeSent
 * returns the requests sent so far and empties the record, so it is also called just to drop those
 * of the preparation.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/GlobalTutorialConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "framework/content/ContentManager.h"
#include "framework/core/ApplicationUtils.h"
#include "framework/signals/Signal.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandState.h"
#include "metagame/map/MetaGameMainView.h"
#include "network/session/Session.h"
#include "support/IslandScreensTest.h"
#include "support/MenuParts.h"
#include "ui/island/IslandHud.h"
#include "ui/island/IslandInfo.h"
#include "ui/map/IslandVisual.h"
#include "ui/menus/UIButton.h"
#include "ui/system/NetworkErrorPopup.h"
#include "ui/system/popups/ExitGamePopup.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::Contains;
using testing::ElementsAre;

class IslandInfoTest : public IslandScreensTest {
protected:
    // The state is read from the same JSON record that the answers carry, so the island given and
    // the island reserved share the id "isle".
    static Shared<IslandState> Isle() {
        return MakeShared<IslandState>(GameJson::Deserialize<IslandState>(IslandRecord().ToString()));
    }

    Ref<IslandInfo> OpenReserved() {
        // Registered before Show, since opening the panel sends the request. On return the panel
        // has slid in and the reservation is held.
        Answer("/islands/isle/findAndReserve", IslandRecord());
        IslandInfo::Show(IslandInfo::Model(nullptr, Isle()));
        SettleMenus();
        Settle();
        return IslandInfo::Instance();
    }

    /// The panel for the island of the map's view.
    Ref<IslandInfo> OpenFor(std::string_view type) {
        // Registers no answer itself: a caller that needs one sets it first, and the callers take
        // the errors afterwards.
        _Visual = Make<IslandVisual>("Island");
        _Visual->SetupConfig(ContentManager::Load<IslandConfig>(Format("Assets/GameDesign/Islands/{0}.asset", type)),
                             nullptr);
        IslandInfo::Show(IslandInfo::Model(_Visual, nullptr));
        SettleMenus();
        Settle();
        return IslandInfo::Instance();
    }

    /// The panel of a given island, its reservation held while the panel still slides in.
    Ref<IslandInfo> OpenReservedSlidingIn() {
        Answer("/islands/isle/findAndReserve", IslandRecord());
        IslandInfo::Show(IslandInfo::Model(nullptr, Isle()));
        // Three frames are enough for the reservation to be answered but not for the panel to
        // finish sliding in. The two checks below hold this in-between state fast, as the tests
        // that use it would prove nothing without it.
        Step(3);
        const Ref<IslandInfo> info = IslandInfo::Instance();
        EXPECT_EQ(info->Visibility(), EMenuVisibility::Showing);
        EXPECT_EQ(Client().ReservedIslandId(), "isle");
        TakeSent();
        return info;
    }

    // The request that closing may send is settled first, then the slide out.
    static void CloseInfo(const Ref<IslandInfo>& info) {
        info->Close();
        Settle();
        SettleMenus();
    }

    // The map's island that OpenFor made last; each call puts a new one here.
    Ref<IslandVisual> _Visual;
};

TEST_F(IslandInfoTest, AGivenIslandIsReservedAndClosingThePanelClearsTheReservation) {
    const Ref<IslandInfo> info = OpenReserved();
    EXPECT_EQ(info->Layout(), IslandInfo::UIStates::CanJoinResponse);
    EXPECT_EQ(Client().ReservedIslandId(), "isle");
    EXPECT_TRUE(info->RestartButton->GetSceneObject().ActiveSelf());
    EXPECT_THAT(info->ExcludeIds(), ElementsAre("isle"));
    // Drops the reservation's request, so that the later check sees what closing sends.
    TakeSent();

    Answer("/islands/isle/clearReservation", IslandRecord());
    info->Close();
    Settle();
    SettleMenus();
    EXPECT_THAT(TakeSent(), Contains("POST /islands/isle/clearReservation"));
    EXPECT_FALSE(info->ShowingOrShown());
    EXPECT_TRUE(Client().ReservedIslandId().empty());
}

// The menus take no close from a menu still showing: the panel must neither give up its reservation and stay, with a
// join that can no longer join, nor stay open after a join.
TEST_F(IslandInfoTest, TheBackKeyWhileThePanelSlidesInClosesItOnceShownAndClearsTheReservationThen) {
    const Ref<IslandInfo> info = OpenReservedSlidingIn();
    Answer("/islands/isle/clearReservation", IslandRecord());
    Signal<>::Fire(ApplicationUtils::BackKeyPressedEvent{});
    Step();
    // The key has been heard, but the panel is still showing: the reservation must be kept and
    // nothing sent until it can really close.
    EXPECT_EQ(Client().ReservedIslandId(), "isle");
    EXPECT_THAT(TakeSent(), testing::IsEmpty());

    // The first call ends the slide in, after which the remembered close can begin; then its
    // request is answered, and the last call ends the slide out.
    SettleMenus();
    Settle();
    SettleMenus();
    // An exact list, because clearing the reservation twice would be wrong too.
    EXPECT_THAT(TakeSent(), ElementsAre("POST /islands/isle/clearReservation"));
    EXPECT_TRUE(Client().ReservedIslandId().empty());
    EXPECT_EQ(info->Visibility(), EMenuVisibility::Hidden);
}

TEST_F(IslandInfoTest, AJoinThatSucceedsWhileThePanelSlidesInClosesItOnceShown) {
    const Ref<IslandInfo> info = OpenReservedSlidingIn();
    // Registered without the version: the request goes out as "/join/v2" and still finds this
    // answer. It carries the island and the player's profile together.
    Answer("/islands/isle/join",
           Json::Object({{"islandResponse", IslandRecord()}, {"playerProfileResponse", State()}}));
    Answer("/islands/isle/events", Json::Array());
    info->JoinButtonPressed();
    Step(3);
    // The join is complete for the client while the panel is still sliding in, which is the case
    // to be tested.
    ASSERT_EQ(Client().IslandId(), "isle");
    EXPECT_EQ(info->Visibility(), EMenuVisibility::Showing);

    // Once for the slide in and once more for the slide out that follows it.
    SettleMenus();
    SettleMenus();
    EXPECT_THAT(TakeSent(), Contains("POST /islands/isle/join/v2"));
    EXPECT_EQ(info->Visibility(), EMenuVisibility::Hidden);
}

TEST_F(IslandInfoTest, AJoinTappedWhileThePanelSlidesOutAfterItsCloseIsNotTaken) {
    const Ref<IslandInfo> info = OpenReserved();
    Answer("/islands/isle/clearReservation", IslandRecord());
    info->Close();
    Step(3);
    ASSERT_EQ(info->Visibility(), EMenuVisibility::Hiding);
    // The close has sent its own request by now; it is dropped so that an empty record means that
    // no join was sent.
    TakeSent();

    info->JoinButtonPressed();
    Settle();
    EXPECT_THAT(TakeSent(), testing::IsEmpty());
    EXPECT_TRUE(Client().IslandId().empty());
}

// Opened again while it still slides out, the panel is the menu that comes next, but the one sliding out holds no
// reservation any more.
TEST_F(IslandInfoTest, AJoinTappedWhileThePanelSlidesOutToBeOpenedAgainIsNotTaken) {
    const Ref<IslandInfo> info = OpenReserved();
    Answer("/islands/isle/clearReservation", IslandRecord());
    info->Close();
    Step(3);
    Answer("/islands/isle/findAndReserve", IslandRecord());
    IslandInfo::Show(IslandInfo::Model(nullptr, Isle()));
    ASSERT_EQ(info->Visibility(), EMenuVisibility::Hiding);
    // Both hold at once: the panel is sliding out and yet counts as showing, because it is to be
    // opened again. ShowingOrShown alone therefore cannot tell whether a join may be taken; the
    // visibility can.
    ASSERT_TRUE(info->ShowingOrShown());
    TakeSent();

    info->JoinButtonPressed();
    // Checked before anything settles, since the panel sends a new reservation of its own when it
    // opens again.
    EXPECT_THAT(TakeSent(), testing::IsEmpty());
    SettleMenus();
    Settle();
    SettleMenus();
    EXPECT_EQ(info->Visibility(), EMenuVisibility::Shown);
    EXPECT_THAT(TakeSent(), Contains("POST /islands/isle/findAndReserve"));
    EXPECT_EQ(Client().ReservedIslandId(), "isle");
    EXPECT_TRUE(Client().IslandId().empty());
}

TEST_F(IslandInfoTest, AFailedRestartGoesBackToTheReservationStillHeld) {
    const Ref<IslandInfo> info = OpenReserved();
    // A restart first gives up the reservation held. When that is refused, the old reservation
    // still stands, so the panel returns from waiting to the join it offered before.
    Refuse("/islands/isle/clearReservation", 500);
    info->RestartButtonPressed();
    EXPECT_EQ(info->Layout(), IslandInfo::UIStates::WaitForResponse);
    Settle();
    TakeErrors();
    EXPECT_EQ(info->Layout(), IslandInfo::UIStates::CanJoinResponse);
    EXPECT_TRUE(info->RestartButton->GetSceneObject().ActiveSelf());
}

TEST_F(IslandInfoTest, AFailedReservationOffersToTryAgainAlsoBesideTheSessionsOwnHandling) {
    // As the session's start installs it.
    Session::Instance().ConnectionErrorHandler = &MetaGameMainView::ShowError;
    Refuse("/islands/isle/findAndReserve", ToInt(BackendErrorCode::IslandNoFreeCampSlot));
    IslandInfo::Show(IslandInfo::Model(nullptr, Isle()));
    SettleMenus();
    Settle();
    const Ref<NetworkErrorPopup> popup = NetworkErrorPopup::Instance();
    ASSERT_EQ(popup->Visibility(), EMenuVisibility::Shown);
    // The custom type with its two buttons is the panel's own offer; the session's handler,
    // installed above, must not put its own message in its place.
    EXPECT_EQ(popup->GetDialogType(), NetworkErrorPopup::DialogType::Custom);
    EXPECT_TRUE(popup->CustomButtonA->GetSceneObject().ActiveSelf()) << "Retry";
    EXPECT_TRUE(popup->CustomButtonB->GetSceneObject().ActiveSelf()) << "Cancel";
}

TEST_F(IslandInfoTest, FriendsChosenBeforeJoiningWaitForTheJoin) {
    IslandInfo::Show(IslandInfo::Model(nullptr, Isle()));
    SettleMenus();
    const Ref<IslandInfo> info = IslandInfo::Instance();
    int refreshed = 0;
    // The callback runs at once, without a frame or an answer in between, and the friend already
    // counts as invited although no join has taken place.
    info->RequestInviteFriendsToIsland("pal", {this, [&refreshed] { ++refreshed; }});
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(info->DidPlayerInvite("pal"));
    EXPECT_FALSE(info->DidPlayerInvite("stranger"));
    EXPECT_FALSE(IslandInfo::GetCameraPositionToIslandWithOffset(nullptr));
}

TEST_F(IslandInfoTest, AFailedLoneJoinOffersTheJoinAgainWithoutARestart) {
    // Switched on before the panel opens, because opening it already tries the join that is
    // refused here, with no tap on the button.
    GlobalFeatureToggleConfig::Instance()->EnableLonelyIsland = true;
    Refuse("/islands/createJoin", 500);
    const Ref<IslandInfo> info = OpenFor("Gullhaven");
    TakeErrors();
    EXPECT_EQ(info->Layout(), IslandInfo::UIStates::CanJoinResponse);
    // The restart button gives way to its disabled twin, so exactly one of the two is active.
    EXPECT_FALSE(info->RestartButton->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(info->DisabledRestartButton->GetSceneObject().ActiveSelf());
    TakeSent();

    // Takes the place of the refusal for the same path, so the second attempt succeeds.
    Answer("/islands/createJoin",
           Json::Object({{"islandResponse", IslandRecord()}, {"playerProfileResponse", State()}}));
    Answer("/islands/isle/events", Json::Array());
    info->JoinButtonPressed();
    Settle();
    SettleMenus();
    // The path names the island's config by its GUID; just its beginning is compared, so whatever
    // follows the GUID does not matter.
    EXPECT_THAT(TakeSent(),
                Contains(testing::StartsWith("POST /islands/createJoin/v2/" + GuidOf("Islands/Gullhaven"))));
    EXPECT_EQ(Client().IslandId(), "isle");
    EXPECT_FALSE(info->ShowingOrShown());
}

TEST_F(IslandInfoTest, TheLeaveButtonIsLockedOnlyWhileTheOwnIslandIsTheTutorialIsland) {
    MergeIsland(IslandRecord());
    // The third round shows that the lock comes back after it was lifted. With true, the tutorial
    // id is that of Gullhaven, the player's own island, and the button must not be interactable;
    // with false it is Blackmere's, and the button is free.
    for (const bool isTutorial : {true, false, true}) {
        GlobalTutorialConfig::Instance()->SetTutorialIslandConfigId(
            GuidOf(isTutorial ? "Islands/Gullhaven" : "Islands/Blackmere"));
        const Ref<IslandInfo> info = OpenFor("Gullhaven");
        TakeErrors();
        ASSERT_EQ(info->Layout(), IslandInfo::UIStates::Info);
        EXPECT_EQ(info->LeaveButton->Interactable(), !isTutorial) << isTutorial;
        // Closed within the loop, so that each round opens the panel afresh and reads the tutorial
        // id anew.
        CloseInfo(info);
    }
}

// The list is filled before the layout shows it, so its entry's object is first active after its model came.
TEST_F(IslandInfoTest, TheOwnIslandsDifficultyShowsAsChosen) {
    MergeIsland(IslandRecord());
    const Ref<IslandInfo> info = OpenFor("Gullhaven");
    TakeErrors();
    ASSERT_EQ(info->Layout(), IslandInfo::UIStates::Info);
    const auto entries = info->DifficultyList->Elements();
    ASSERT_EQ(entries.size(), 1u);
    const Transform& entry = entries[0]->GetSceneObject().GetTransform();
    // The three objects stand for different states of one entry, so the other two are checked to
    // be off as well.
    EXPECT_TRUE(entry.Find("Chosen")->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(entry.Find("Plain")->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(entry.Find("Lock")->GetSceneObject().ActiveSelf());
}

// On another island than the player's, the warning that joining leaves it stands over the join button, not behind it.
TEST_F(IslandInfoTest, TheWarningThatAJoinLeavesTheOwnIslandStandsOverTheJoinButton) {
    MergeIsland(IslandRecord());
    const Ref<IslandInfo> info = OpenFor("Blackmere");
    TakeErrors();
    ASSERT_EQ(info->Layout(), IslandInfo::UIStates::LeaveInfo);
    const SceneObject& warning = MenuParts::Find(*info, "Panel/Warning");
    ASSERT_TRUE(warning.ActiveInHierarchy());
    const Rect text = MenuParts::DrawnText(warning);
    const Rect join = RectUtility::ScreenRect(info->JoinButton->GetRectTransform());
    const Rect panel = RectUtility::ScreenRect(*MenuParts::Find(*info, "Panel").GetComponent<RectTransform>());
    ASSERT_TRUE(info->JoinButton->GetSceneObject().ActiveInHierarchy());
    // Heights grow upwards: if the button's upper edge is at 200, the text may begin at 200 or
    // higher. Touching is allowed, overlapping is not.
    EXPECT_GE(text.YMin(), join.YMax()) << "the warning " << text.ToString() << " over the button " << join.ToString();
    // Two opposite corners inside the panel are enough to place the whole text inside it.
    EXPECT_TRUE(panel.Contains(text.Min()) && panel.Contains(text.Max()))
        << text.ToString() << " in " << panel.ToString();
}

// The HUD beneath the panel hears the key as well.
TEST_F(IslandInfoTest, TheBackKeyClosesThePanelAloneAndOnlyTheNextPressAsksToLeaveTheGame) {
    MergeIsland(IslandRecord());
    // The HUD is opened first and stays shown below the panel, so both are there when the key is
    // pressed.
    IslandHud::Show();
    SettleMenus();
    const Ref<IslandInfo> info = OpenFor("Gullhaven");
    TakeErrors();
    ASSERT_TRUE(info->ShowingOrShown());

    Signal<>::Fire(ApplicationUtils::BackKeyPressedEvent{});
    SettleMenus();
    EXPECT_FALSE(info->ShowingOrShown());
    // If the HUD had acted on the same press, its question about leaving the game would be showing
    // now.
    EXPECT_FALSE(ExitGamePopup::Instance()->ShowingOrShown());
    EXPECT_TRUE(IslandHud::Instance()->ShowingOrShown());

    // With the panel gone, the same key now falls to the HUD.
    Signal<>::Fire(ApplicationUtils::BackKeyPressedEvent{});
    SettleMenus();
    EXPECT_TRUE(ExitGamePopup::Instance()->ShowingOrShown());
}

} // namespace
} // namespace Vantreel
