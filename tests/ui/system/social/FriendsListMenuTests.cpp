/*
 * Runs the friends menu through its tabs with scripted server answers, then reads back rows,
 * badges, texts and sent requests. Players builds the lists that the server returns, and Rows
 * turns what the menu shows into strings of state and name, so kind and order are checked
 * together. Each test registers its answers before the step that triggers the fetch and settles
 * before it looks at the result. Where requests are counted, those left from opening the menu are
 * taken out first.
 */
#include "engine/ui/TextLabel.h"
#include "engine/ui/controls/InputField.h"
#include "metagame/island/IslandState.h"
#include "network/json/GameJson.h"
#include "support/IslandScreensTest.h"
#include "support/MenuParts.h"
#include "support/TestFinger.h"
#include "ui/island/IslandInfo.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIList.h"
#include "ui/system/DefaultTooltip.h"
#include "ui/system/social/FriendsListMenu.h"

namespace Vantreel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using ETab = FriendsListMenu::ETab;
using EContentState = FriendsListMenu::EContentState;

class FriendsListMenuTest : public IslandScreensTest {
protected:
    static Ref<FriendsListMenu> Menu() { return FriendsListMenu::Instance(); }

    static Json Player(const std::string& id, const std::string& name, TimeSpan seenAgo = TimeSpan::FromHours(1)) {
        // The age is negated to give a time in the past; a negative seenAgo therefore puts the
        // last activity ahead of the server's time.
        return Json::Object({{"playerProfileId", id},
                             {"name", name},
                             {"islandConfigId", ""},
                             {"lastActivityTimestamp", Date(-seenAgo)}});
    }

    static Json Players(std::initializer_list<Json> players) {
        Json list = Json::Array();
        for (const Json& player : players) {
            list.Add(player);
        }
        return list;
    }

    // Scripts the three fetches behind the requests tab: one island with one invite, two incoming
    // requests and one outgoing. The friendInvites path carries the incoming requests and the
    // friendRequests path the player's own. Zed is listed before Amy so that sorting by name
    // becomes visible.
    void AnswerRequests() {
        const Json invite = Json::Object({{"inviteValidUntil", Date(TimeSpan::FromHours(5))},
                                          {"invitingName", "Cid"},
                                          {"invitingProfileId", "cid"},
                                          {"playerProfileId", Profile().Id()}});
        Json invites = Json::Array();
        invites.Add(invite);
        Json islands = Json::Array();
        islands.Add(Json::Object({{"islandId", "isle-2"}, {"configId", ""}, {"friendInvites", invites}}));
        Answer("/playerProfiles/friendInvitesToIsland", islands);
        Answer("/playerProfiles/retrieveFriendInvites", Players({Player("zed", "Zed"), Player("amy", "Amy")}));
        Answer("/playerProfiles/retrieveFriendRequests", Players({Player("bo", "Bo")}));
    }

    /// Names and states of the shown rows.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const Ref<UIListElementBase>& element : Menu()->FriendList->Elements()) {
            const FriendListElement::Model& row = element.As<FriendListElement>()->Data();
            // A row without a name still gets the space, so an island invite reads "IslandInvite "
            // with a trailing blank.
            rows.push_back(Format("{0} {1}", EnumName(row.FriendState), row.Name));
        }
        return rows;
    }

    static int Badge(ETab tab) {
        // Uses the tab's enum value as its index, so it holds only while the list contains the
        // tabs in enum order, with none left out.
        return Menu()->TabList->Elements()[ToInt(tab)].As<TabElement>()->Data().Notifications;
    }

    static void Search(const std::string& text) {
        Menu()->SearchPlayerInputField->SetText(text);
        // Calls the end-of-edit handler directly, as if the player had finished typing, so the
        // search does not depend on the field having focus.
        Menu()->OnSearchForNameEndEdit(text);
        Settle();
    }
};

TEST_F(FriendsListMenuTest, TheRequestsTabMergesItsThreeAnswersWhileAnotherRequestHoldsTheProfile) {
    FriendsListMenu::Show({ETab::Friends, 0, 0});
    SettleMenus();
    AnswerRequests();
    // The answers are in place by now, since selecting the tab starts the fetches; the content
    // stays pending until all three are merged.
    Menu()->SelectTab(ToInt(ETab::Requests));
    EXPECT_EQ(Menu()->CurrentContentState(), EContentState::Pending);
    // The last of the three fetches goes once the second has let go of the profile's lock. A fetch of the profile
    // that queues for the lock behind it takes the lock as its answer comes in.
    ASSERT_TRUE(StepUntil([] { return !Menu()->Data().NeedRetrieveFriendRequests; }));
    Profile().RequestCurrentProfile();
    Settle();

    EXPECT_EQ(Menu()->CurrentContentState(), EContentState::ContentReady);
    // Island invites come first, then incoming, then outgoing requests, whatever order the answers
    // arrive in. Within the incoming ones Amy precedes Zed, the reverse of the server's order.
    EXPECT_THAT(Rows(),
                ElementsAre("IslandInvite ", "IncomingRequest Amy", "IncomingRequest Zed", "OutgoingRequest Bo"));
    EXPECT_THAT(MenuParts::Texts(*Menu()),
                testing::AllOf(Contains("Hosts: Cid"), Contains("Accept"), Contains("Withdraw")))
        << "each row shows the buttons of its kind";
    EXPECT_EQ(Menu()->Data().LastRetrievedIslandInvites.size(), 1u);
    // One island invite plus two incoming requests make 3; the outgoing request to Bo adds
    // nothing.
    EXPECT_EQ(Badge(ETab::Requests), 3) << "the badge follows the counts of the answers";
}

TEST_F(FriendsListMenuTest, LeavingATabAndComingBackListsEachFriendOnce) {
    FriendsListMenu::Show({ETab::Friends, 0, 0});
    SettleMenus();
    TakeRequests();
    // One answer for each of the two fetches that are counted at the end.
    for (int answer = 0; answer < 2; ++answer) {
        Answer("/playerProfiles/retrieveFriends", Players({Player("amy", "Amy"), Player("bo", "Bo")}));
    }
    // Away and back while the first fetch is under way: the second waits for it, and only its answer counts.
    Menu()->RefreshUI();
    Menu()->SelectTab(ToInt(ETab::Invite));
    Menu()->SelectTab(ToInt(ETab::Friends));
    Settle();
    // If both answers were added to the list, it would show four rows, Amy and Bo twice.
    EXPECT_THAT(Rows(), ElementsAre("Friend Amy", "Friend Bo"));
    EXPECT_THAT(TakeSent(), Contains(HasSubstr("retrieveFriends")).Times(2));
}

TEST_F(FriendsListMenuTest, ATapOnATabSwitchesToIt) {
    FriendsListMenu::Show({ETab::Friends, 0, 0});
    SettleMenus();
    // Goes through a finger on the tab's own object instead of SelectTab, so the input path is
    // covered as well.
    TestFinger::Tap(Menu()->TabList->Elements()[ToInt(ETab::Invite)]->GetSceneObject());
    Step(2);
    EXPECT_EQ(Menu()->CurrentTab(), ETab::Invite);
    EXPECT_EQ(Menu()->InviteTabOptions->Height(), 96) << "the search bar keeps its height at the top, list or not";
}

TEST_F(FriendsListMenuTest, OpenedOverTheIslandInformationItOffersOnlyTheFriendsTab) {
    Answer("/islands/isle/findAndReserve", IslandRecord());
    IslandInfo::Show(IslandInfo::Model(
        nullptr, MakeShared<IslandState>(GameJson::Deserialize<IslandState>(IslandRecord().ToString()))));
    // The information screen has to be up before the friends menu is shown, because the menu is
    // meant to open on top of it.
    SettleMenus();
    Settle();
    FriendsListMenu::Show({ETab::Friends, 2, 1});
    SettleMenus();
    EXPECT_TRUE(Menu()->Data().CalledFromIslandInfo);
    EXPECT_EQ(Menu()->TabList->Count(), 1);
}

TEST_F(FriendsListMenuTest, OnlineFriendsComeFirstAndTheRestByName) {
    // Zoe, seen 4 minutes ago, counts as online and leads although her name sorts last. Cy at 10
    // minutes no longer does, and follows Bea, who was seen an hour ago, so among the others the
    // time plays no part.
    Answer("/playerProfiles/retrieveFriends", Players({Player("c", "Cy", TimeSpan::FromMinutes(10)), Player("b", "Bea"),
                                                       Player("z", "Zoe", TimeSpan::FromMinutes(4))}));
    FriendsListMenu::Show({ETab::Friends, 0, 0});
    SettleMenus();
    Settle();
    EXPECT_THAT(Rows(), ElementsAre("Friend Zoe", "Friend Bea", "Friend Cy"));
}

TEST_F(FriendsListMenuTest, AFriendSeenAtALaterTimeThanTheClientsGuessOfTheServersIsSeenNoTimeAgo) {
    // Bea's last activity lies 57 seconds ahead of the server's time as the client knows it, and
    // Cy's 57 seconds behind. The first must be shown as 0 seconds, not as a negative age.
    Answer("/playerProfiles/retrieveFriends",
           Players({Player("bea", "Bea", TimeSpan::FromSeconds(-57)), Player("cy", "Cy", TimeSpan::FromSeconds(57))}));
    FriendsListMenu::Show({ETab::Friends, 0, 0});
    SettleMenus();
    Settle();
    std::vector<std::string> seen;
    for (const Ref<UIListElementBase>& element : Menu()->FriendList->Elements()) {
        seen.push_back(element.As<FriendListElement>()->LastOnline->GetComponent<TextLabel>()->Text());
    }
    // The pattern accepts 50 to 59 seconds, since the clock moves on from 57 while the menu
    // settles; Bea's text stays at 0 because her time is still ahead.
    EXPECT_THAT(seen, ElementsAre("Seen 0s ago", testing::MatchesRegex("Seen 5.s ago")));
}

// A greyed button takes no click: its release is what shows the reason.
TEST_F(FriendsListMenuTest, ATapOnAGreyedInviteShowsWhyAndASecondTapClosesIt) {
    Answer("/playerProfiles/retrieveFriends", Players({Player("bea", "Bea")}));
    FriendsListMenu::Show({ETab::Friends, 0, 0});
    SettleMenus();
    Settle();
    // Stops the test here if the row is missing, as the next line indexes the list.
    ASSERT_EQ(Menu()->FriendList->Elements().size(), 1u);
    const Ref<FriendListElement> row = Menu()->FriendList->Elements()[0].As<FriendListElement>();
    // The profile has no island in this test, and this reason is what the tooltip's text below
    // comes from.
    ASSERT_EQ(row->IslandInviteBlockedReason, FriendListElement::EIslandInviteBlockedReason::ThisPlayerNotOnIsland);
    ASSERT_FALSE(row->InviteToIslandButton->Interactable());
    const auto isTooltipShown = [] { return DefaultTooltip::Instance()->Visibility() == EMenuVisibility::Shown; };

    TestFinger::Tap(row->InviteToIslandButton->GetSceneObject());
    ASSERT_TRUE(StepUntil(isTooltipShown, 1));
    EXPECT_THAT(MenuParts::Texts(*DefaultTooltip::Instance()), ElementsAre("Cannot invite", "You are on no island."));
    EXPECT_EQ(DefaultTooltip::Instance()->GetReferencedObject(), row->InviteToIslandButton);
    // Empties the record of sent requests, so the check at the end covers only the second tap.
    TakeSent();

    TestFinger::Tap(row->InviteToIslandButton->GetSceneObject());
    SettleMenus();
    EXPECT_FALSE(DefaultTooltip::Instance()->ShowingOrShown());
    EXPECT_THAT(TakeSent(), testing::IsEmpty()) << "no invitation";
}

TEST_F(FriendsListMenuTest, ASearchNeedsThreeCharactersAndLeavesOutSelfFriendsAndRequestedPlayers) {
    // The profile lists friends and requested players by id, not by name, so the entries match the
    // ids in the search answer. They are merged before the menu opens.
    Json friends = Json::Array();
    friends.Add("amy");
    Json requested = Json::Array();
    requested.Add("bo");
    MergeProfile(Json::Object({{"friends", friends}, {"friendRequests", requested}}));
    FriendsListMenu::Show({ETab::Invite, 0, 0});
    SettleMenus();
    TakeRequests();
    EXPECT_EQ(Menu()->CurrentContentState(), EContentState::InviteTabInvalidQueryString);
    EXPECT_FALSE(Menu()->StringTooSmallHint->ActiveSelf()) << "an empty text shows no hint";

    // Two characters, one short of the minimum: the hint appears and no search request goes out.
    Search("Al");
    EXPECT_TRUE(Menu()->StringTooSmallHint->ActiveSelf());
    EXPECT_EQ(Menu()->CurrentContentState(), EContentState::InviteTabInvalidQueryString);
    EXPECT_THAT(TakeSent(), Not(Contains(HasSubstr("findByName"))));

    // The server returns the player, a friend, a requested player and a stranger; the menu itself
    // has to drop the first three.
    Answer("/playerProfiles/findByName",
           Players({Player(Profile().Id(), "Me"), Player("amy", "Amy"), Player("bo", "Bo"), Player("al", "Al\"ex")}));
    // The quote and the backslash are taken out of the query, so Al"e\x is sent as Alex, which has
    // four characters and passes the minimum.
    Search(R"(Al"e\x)");
    EXPECT_FALSE(Menu()->StringTooSmallHint->ActiveSelf());
    EXPECT_THAT(TakeSent(), Contains(EndsWith("/findByName/Alex")).Times(1));
    // Only the query is stripped: a quote in a found player's name is still shown.
    EXPECT_THAT(Rows(), ElementsAre("AddFriendPageFoundPlayer Al\"ex"));
}

} // namespace
} // namespace Vantreel
