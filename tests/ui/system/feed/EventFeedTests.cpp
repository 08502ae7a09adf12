/*
 * Feeds island and player records into the client and checks what the event feed makes of them:
 * day groups, rows, the badge on the HUD, taps, paging and raid fires. Records go in through
 * Island and MergeProfile, reach the feed through Open or UpdateNewEventsNotification, and are
 * read back with Shown, Row and Badge. The client's records, the savegame strings and the current
 * island are shared state, so a test merges its records and registers its answers before it opens
 * or updates the feed.
 */
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/items/GameEvent.h"
#include "network/session/Session.h"
#include "support/IslandScreensTest.h"
#include "ui/island/IslandHud.h"
#include "ui/island/KickPlayerDialog.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/map/IslandRaidFire.h"
#include "ui/map/IslandVisual.h"
#include "ui/menus/widgets/NotificationButton.h"
#include "ui/system/feed/GameEventElement.h"
#include "ui/system/feed/GameEventsGroupElement.h"
#include "ui/system/feed/GameEventsUI.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr int MinutesPerDay = 24 * 60;

/// The island "isle" with the player's HUD shown and the feed closed.
class EventFeedTest : public IslandScreensTest {
protected:
    // Badge reads its number from a button on the HUD, so the HUD has to be there before a test
    // body starts.
    EventFeedTest() {
        IslandHud::Show();
        SettleMenus();
    }

    static Ref<GameEventsUI> Feed() { return GameEventsUI::Instance(); }

    // With the player's own profile id the name is at hand in the profile. Another id needs an
    // answer for that player's shallow profile before the row can show a name.
    static Json Joined(std::string id, int minutesAgo, std::string playerId, std::string location = "Cliffs") {
        return Event(std::move(id), minutesAgo,
                     Json::Object({{"$type", "Vantreel.MetaGame.PlayerRelatedIslandEvent"},
                                   {"type", "Join"},
                                   {"playerProfileId", std::move(playerId)},
                                   {"locationId", std::move(location)}}));
    }

    static Json PlayerEvent(std::string_view type, std::string_view kind, std::string id, int minutesAgo,
                            const Json& members) {
        // The age is negated to put the time stamp in the past: 10 becomes an offset of minus ten
        // minutes from now.
        Json event = Json::Object({{"$type", Format("Vantreel.MetaGame.{0}", type)},
                                   {"objectId", std::move(id)},
                                   {"type", kind},
                                   {"timeStamp", Date(TimeSpan::FromMinutes(-minutesAgo))}});
        // The specific members are set after the common ones, so a member that repeats a common
        // name, such as "type", takes its place.
        for (const auto& [name, value] : members.Members()) {
            event.Set(name, value);
        }
        return event;
    }

    static Json FriendRequest(std::string id, int minutesAgo) {
        return PlayerEvent("FriendsRequestPlayerEvent", "FriendRequestReceived", std::move(id), minutesAgo,
                           Json::Object({{"invitedById", "ann"}, {"invitedByName", "Ann"}}));
    }

    // The rewardId ties the event to an entry in the profile's "collectibleRewards". Tests that
    // want the reward to count as unclaimed merge an entry with the same id.
    static Json CompanionReward(std::string id, int minutesAgo, std::string rewardId) {
        return PlayerEvent("CompanionRelatedPlayerEvent", "CompanionReward", std::move(id), minutesAgo,
                           Json::Object({{"fromProfileId", "ann"}, {"rewardId", std::move(rewardId)}}));
    }

    // The record carries nothing but the events, so other parts of the island, such as its kick
    // votes, can be merged separately.
    static void Island(Json events) { MergeIsland(IslandRecord(Json::Object({{"islandEvents", std::move(events)}}))); }

    // The feed is handed the events the client holds at this moment, so records have to be merged
    // before the call.
    static void Open() {
        GameEventsUI::Show(Client().GetAllEvents());
        SettleMenus();
    }

    // This is the number last written to the HUD button, not a fresh count. Open the feed or call
    // UpdateNewEventsNotification first, or the value is that of an earlier state.
    static int Badge() { return Part(*IslandHud::Instance(), "Events").GetComponent<NotificationButton>()->Amount(); }

    /// Each shown group's day, with the ids of its rows.
    static std::vector<std::pair<DateTime, std::vector<std::string>>> Shown() {
        std::vector<std::pair<DateTime, std::vector<std::string>>> groups;
        for (const Ref<GameEventsGroupElement>& group : Feed()->Groups()) {
            std::vector<std::string> ids;
            for (const Ref<GameEventElement>& row : group->GetComponentsInChildren<GameEventElement>()) {
                // A row without an event is listed as "-", so a leftover row shows up as a
                // mismatch instead of being skipped or read through a null event.
                ids.push_back(row->GetEvent() ? row->GetEvent()->Id : "-");
            }
            groups.emplace_back(group->Date, ids);
        }
        return groups;
    }

    // The age is subtracted before the time of day is dropped: at 00:30, 60 minutes ago belongs to
    // yesterday. Server time is used because the event stamps are measured against it too.
    static DateTime DayOf(int minutesAgo) { return (Session::ServerTime() - TimeSpan::FromMinutes(minutesAgo)).Date(); }

    // Gives null while no row shows the id. Callers that can't be sure of the row poll or assert
    // before they use it.
    static Ref<GameEventElement> Row(std::string_view id) {
        for (const Ref<GameEventElement>& row : Feed()->GetComponentsInChildren<GameEventElement>()) {
            if (row->GetEvent() && row->GetEvent()->Id == id) {
                return row;
            }
        }
        return nullptr;
    }
};

TEST_F(EventFeedTest, UnclaimedRewardsComeFirstInAGroupOfTheirOwnThenTheEventsByDayNewestFirst) {
    // Early in the day, so that "a day ago" is yesterday whatever the clock says.
    const int minutesToday = static_cast<int>(Session::ServerTime().TimeOfDay().TotalMinutes());
    // At 10:00 minutesToday is 600, so the join happened 300 minutes ago, at 05:00. Right after
    // midnight it is 0, which still falls on today.
    Island(Json::Array({Joined("joined", minutesToday / 2, Profile().Id()), Event("battle", 2 * MinutesPerDay)}));
    MergeProfile(Json::Object(
        {{"playerEvents",
          Json::Array({FriendRequest("friend", MinutesPerDay), CompanionReward("reward", 3 * MinutesPerDay, "r1")})},
         {"collectibleRewards", Json::Array({Json::Object({{"rewardId", "r1"}, {"rewards", Json::Array()}})})}}));
    Answer("/playerProfiles/ann/shallow", Json::Object({{"name", "Ann"}}));
    Open();

    // The reward is three days old, the oldest of the four, yet its group leads. That group
    // carries DateTime::MinValue instead of a day, which also tells it apart from the dated ones.
    const auto expected = ElementsAre(
        Pair(DateTime::MinValue(), ElementsAre("reward")), Pair(DayOf(minutesToday / 2), ElementsAre("joined")),
        Pair(DayOf(MinutesPerDay), ElementsAre("friend")), Pair(DayOf(2 * MinutesPerDay), ElementsAre("battle")));
    EXPECT_THAT(Shown(), expected);
    EXPECT_EQ(Feed()->Groups().front()->DateText->Text(), "Your news");
    EXPECT_FALSE(Part(*Row("reward"), "Gift").ActiveSelf()) << "a reward without items has no icon";

    GameEventsUI::CloseMenu();
    SettleMenus();
    Open();
    EXPECT_THAT(Shown(), expected) << "merged player events are not added twice";
}

TEST_F(EventFeedTest, TheBadgeCountsUnseenEventsAndRewardsAndFallsWhenTheFeedShowsThem) {
    Island(Json::Array({Joined("joined", 5, Profile().Id()), Event("battle", 30)}));
    MergeProfile(Json::Object(
        {{"playerEvents", Json::Array({FriendRequest("friend", 10), CompanionReward("reward", 60, "r1")})},
         {"collectibleRewards", Json::Array({Json::Object({{"rewardId", "r1"}, {"rewards", Json::Array()}})})}}));
    Answer("/playerProfiles/ann/shallow", Json::Object({{"name", "Ann"}}));
    Feed()->UpdateNewEventsNotification();
    // Two island events, the friend request and the reward make 4.
    EXPECT_EQ(Badge(), 4);

    Open();
    EXPECT_EQ(Badge(), 1) << "the reward stays until it is claimed";
    // The list is newest first, so the front is the join of five minutes ago. Its ticks and the
    // island's id are saved as two strings that are valid only together.
    const DateTime newest = Client().GetAllEvents().front()->TimeStamp;
    EXPECT_EQ(ServerSavegame::GetString(GameEventsUI::LastReceivedEventsIslandIdKey), "isle");
    EXPECT_EQ(ServerSavegame::GetString(GameEventsUI::LastReceivedEventsUIKey), Format("{0}", newest.Ticks()));
    Feed()->UpdateNewEventsNotification();
    EXPECT_EQ(Badge(), 1);

    // Just the island id changes here and the saved ticks stay. The three events count as unseen
    // again, and with the unclaimed reward that makes 4.
    ServerSavegame::SetString(GameEventsUI::LastReceivedEventsIslandIdKey, "elsewhere");
    Feed()->UpdateNewEventsNotification();
    EXPECT_EQ(Badge(), 4) << "what was seen on another island counts for nothing here";
}

TEST_F(EventFeedTest, AStoredSeenTimeOutsideTheDatesCountsAsUnreadable) {
    Island(Json::Array({Joined("joined", 5, Profile().Id()), Event("battle", 30)}));
    for (const std::string_view stored : {"-1", "3155378976000000000", "9223372036854775807", "12abc", ""}) {
        // Another island's mark empties the seen time held in memory, so that the stored one is read again.
        ServerSavegame::SetString(GameEventsUI::LastReceivedEventsIslandIdKey, "elsewhere");
        Feed()->UpdateNewEventsNotification();
        // The id has to match again before the second update. Under a foreign id both events would
        // count as unseen whatever the stored string held, and the loop would prove nothing.
        ServerSavegame::SetString(GameEventsUI::LastReceivedEventsIslandIdKey, "isle");
        ServerSavegame::SetString(GameEventsUI::LastReceivedEventsUIKey, std::string(stored));
        Feed()->UpdateNewEventsNotification();
        // An unreadable string leaves the seen time at its minimum, so both events are later than
        // it and count.
        EXPECT_EQ(Badge(), 2) << stored;
        EXPECT_EQ(Feed()->TimeOfLastSeenEvent(), DateTime::MinValue()) << stored;
    }
    // The loop left the island id at "isle", so replacing the ticks is enough. The newest event's
    // own time covers both events and nothing is left to count.
    ServerSavegame::SetString(GameEventsUI::LastReceivedEventsUIKey,
                              Format("{0}", Client().GetAllEvents().front()->TimeStamp.Ticks()));
    Feed()->UpdateNewEventsNotification();
    EXPECT_EQ(Badge(), 0) << "a readable one counts";
}

TEST_F(EventFeedTest, ARowShowsTheUnknownPlayerUntilTheNameArrives) {
    Island(Json::Array({Joined("joined", 5, "pia")}));
    Answer("/playerProfiles/pia/shallow", Json::Object({{"name", "Pia"}}));
    // Shown directly rather than through Open, because settling the menus could let the name
    // arrive before the interim text has been read.
    GameEventsUI::Show(Client().GetAllEvents());
    // "..." is the text a row carries before it is filled. The wait needs both a row and a real
    // text, and the assertion keeps the lines below from using a null row.
    ASSERT_TRUE(StepUntil([] { return Row("joined") && Row("joined")->EventText->Text() != "..."; }));
    const Ref<GameEventElement> row = Row("joined");
    EXPECT_EQ(row->EventText->Text(), "Someone joined the island.");
    // Settling lets the pending answer come in, and the extra steps give the row time to replace
    // its text.
    Settle();
    Step(2);
    EXPECT_EQ(row->EventText->Text(), "Pia joined the island.");
}

TEST_F(EventFeedTest, ATapActsByTheKindOfEvent) {
    const Ref<IslandVisual> visual = Make<IslandVisual>("Island_Gullhaven");
    visual->SetupConfig(ContentManager::Load<IslandConfig>("Assets/GameDesign/Islands/Gullhaven.asset"), nullptr);
    // The join names the location "Cliffs". An island has to be current before the feed opens, so
    // that the row has a place to point to.
    ArchipelagoView::SetCurrentIsland(visual);
    Island(Json::Array({Joined("joined", 5, Profile().Id()),
                        Event("vote", 6,
                              Json::Object({{"$type", "Vantreel.MetaGame.KickVoteStartIslandEvent"},
                                            {"type", "Kickstart"},
                                            {"inactivePlayerId", Profile().Id()}}))}));
    MergeProfile(Json::Object({{"playerEvents", Json::Array({FriendRequest("friend", 10)})}}));
    Open();

    const Ref<GameEventElement> friendRow = Row("friend");
    EXPECT_EQ(friendRow->ShouldShowEventInfo(), GameEventElement::ShowInfo::NothingToShow);
    EXPECT_FALSE(friendRow->Arrow->GetSceneObject().ActiveSelf()) << "no place, so nothing to point at";
    friendRow->ButtonClicked();
    EXPECT_FALSE(Feed()->SelectedEvent()) << "a tap on it only hides the arrow";

    const Ref<GameEventElement> joinedRow = Row("joined");
    EXPECT_EQ(joinedRow->ShouldShowEventInfo(), GameEventElement::ShowInfo::EventPosition);
    EXPECT_TRUE(joinedRow->_EventPosition());
    joinedRow->ButtonClicked();
    EXPECT_EQ(Feed()->SelectedEvent(), joinedRow);
    EXPECT_TRUE(joinedRow->HighlightBG->GetSceneObject().ActiveSelf());

    const Ref<GameEventElement> voteRow = Row("vote");
    EXPECT_EQ(voteRow->ShouldShowEventInfo(), GameEventElement::ShowInfo::VoteForKickDialog);
    voteRow->ButtonClicked();
    EXPECT_EQ(Feed()->SelectedEvent(), voteRow) << "selecting one row deselects the other";
    // The event alone doesn't open the dialog: no "kickVotes" were merged, so there is no vote to
    // show. Settling first makes sure that a dialog on its way would be noticed.
    SettleMenus();
    EXPECT_FALSE(KickPlayerDialog::Instance()->ShowingOrShown()) << "without a running vote no dialog opens";
    // The highlight fades instead of switching off at once, so time has to pass before its object
    // is inactive.
    StepSeconds(1.5f);
    EXPECT_FALSE(joinedRow->HighlightBG->GetSceneObject().ActiveSelf()) << "the deselected row has faded out";
    // The current island is held outside the test, so it is taken back before the next test runs.
    ArchipelagoView::SetCurrentIsland(nullptr);
}

TEST_F(EventFeedTest, AKickVoteStartOpensTheKickDialogWhileTheVoteRuns) {
    // The vote and the event meet in the player id "ann". The vote counts as running because its
    // state is STARTED and it ends an hour from now.
    const Json vote = Json::Object({{"playerProfileId", "ann"},
                                    {"validUntil", Date(TimeSpan::FromHours(1))},
                                    {"voteState", "STARTED"},
                                    {"votes", Json::Object()}});
    Island(Json::Array({Event("vote", 6,
                              Json::Object({{"$type", "Vantreel.MetaGame.KickVoteStartIslandEvent"},
                                            {"type", "Kickstart"},
                                            {"inactivePlayerId", "ann"}}))}));
    // This second record must leave the events of the first in place, as the row tapped below
    // comes from them.
    MergeIsland(IslandRecord(Json::Object({{"kickVotes", Json::Array({vote})}})));
    Answer("/playerProfiles/ann/shallow", Json::Object({{"name", "Ann"}}));
    Open();
    Row("vote")->ButtonClicked();
    SettleMenus();
    // Asserted first, since the dialog's data is only worth reading once it is showing.
    ASSERT_TRUE(KickPlayerDialog::Instance()->ShowingOrShown());
    EXPECT_EQ(KickPlayerDialog::Instance()->GetData().PlayerId, "ann");
}

TEST_F(EventFeedTest, TheTextOfABattleOrASurvivorChangeFollowsItsOutcome) {
    // The first two cases keep the type that Event gives by default, and the others override it. A
    // missing battleResult reads as a win. For survivors only a positive change is a rescue, so 0
    // counts as a loss, and the amount is printed without its sign: -2 becomes "2".
    const struct {
        Json Members;
        std::string Text;
    } cases[] = {
        {Json::Object({{"playerProfileId", Profile().Id()}}), "Player beat a horde."},
        {Json::Object({{"playerProfileId", Profile().Id()}, {"battleResult", "Player_Lost"}}),
         "Player lost against a horde."},
        {Json::Object({{"$type", "Vantreel.MetaGame.PlayerRelatedIslandEvent"},
                       {"type", "SurvivorAmountChanged"},
                       {"playerProfileId", Profile().Id()},
                       {"amountChange", -2}}),
         "Player lost survivors: 2"},
        {Json::Object({{"$type", "Vantreel.MetaGame.PlayerRelatedIslandEvent"},
                       {"type", "SurvivorAmountChanged"},
                       {"playerProfileId", Profile().Id()},
                       {"amountChange", 3}}),
         "Player rescued survivors: 3"},
        {Json::Object({{"$type", "Vantreel.MetaGame.PlayerRelatedIslandEvent"},
                       {"type", "SurvivorAmountChanged"},
                       {"playerProfileId", Profile().Id()},
                       {"amountChange", 0}}),
         "Player lost survivors: 0"},
    };
    // The expected texts start with the player's own name, so it is fixed here.
    MergeProfile(Json::Object({{"name", "Player"}}));
    for (const auto& [members, text] : cases) {
        // Every case reuses the id "e", so the newly merged event has to replace the one before it
        // for the row to show the right text.
        Island(Json::Array({Event("e", 1, members)}));
        Open();
        ASSERT_TRUE(Row("e")) << members.ToString();
        EXPECT_EQ(Row("e")->EventText->Text(), text) << members.ToString();
        // Closing the feed makes the next pass open it anew with the next case's event.
        GameEventsUI::CloseMenu();
        SettleMenus();
    }
}

TEST_F(EventFeedTest, ADayOfSeveralEventsIsAsTallAsItsRowsAndTheNextDayComesBelowThem) {
    Island(Json::Array({Joined("a", 5, Profile().Id()), Joined("b", 6, Profile().Id()), Joined("c", 7, Profile().Id()),
                        Event("battle", 2 * MinutesPerDay)}));
    Open();
    const std::vector<Ref<GameEventsGroupElement>> groups = Feed()->Groups();
    ASSERT_EQ(groups.size(), 2u);
    const RectTransform& first = *RectTransformOf(*groups[0]);
    const RectTransform& second = *RectTransformOf(*groups[1]);
    // This is a lower bound: the group may be taller than its three rows, but not shorter.
    const float rows = 3 * *Feed()->EventHeight;
    EXPECT_GE(first.Height(), rows) << "all three rows show, and the group makes room for them";
    // Height is measured downwards while y grows upwards. If the first group sits at 0 and is 200
    // tall, the second has to sit at -200 or lower.
    EXPECT_LE(second.LocalPosition().y, first.LocalPosition().y - first.Height())
        << "the next day begins below the last row of the first";
}

TEST_F(EventFeedTest, DraggingNearTheEndAsksForTheNextPageAndAddsOnlyEventsNotShownYet) {
    Island(Json::Array({Joined("a", 5, Profile().Id()), Joined("b", 6, Profile().Id())}));
    Open();
    // The drag depends on measured heights, so the layout must have produced one before it starts.
    ASSERT_GT(Feed()->CollapsedGroupHeight(), 0);
    // Discards the requests that opening the feed sent, so that the later check sees those caused
    // by the drag.
    TakeSent();
    // The page overlaps the shown rows on purpose: "b" is already there and must not appear twice,
    // while "c" is new and joins the same day.
    Answer("/islands/isle/events", Json::Array({Joined("b", 6, Profile().Id()), Joined("c", 7, Profile().Id())}));
    PointerEventData drag;
    drag.Delta = {0, 40};
    Feed()->OnDrag(drag);
    EXPECT_TRUE(drag.Used);
    Settle();
    Step(2);

    // One drag sends exactly one request. The path goes on after "events/", and that last part is
    // left open here.
    EXPECT_THAT(TakeSent(), ElementsAre(testing::StartsWith("GET /islands/isle/events/")));
    EXPECT_THAT(Shown(), ElementsAre(Pair(testing::_, ElementsAre("a", "b", "c"))));
    EXPECT_GT(Feed()->Groups().front()->ScrollPos, 0) << "the rows scrolled before the list did";
}

TEST_F(EventFeedTest, ARaidLightsAFireAtTheCampWhileItIsNewOrOnTheOwnCamp) {
    const Ref<IslandVisual> visual = Make<IslandVisual>("Island_Gullhaven");
    visual->SetupConfig(ContentManager::Load<IslandConfig>("Assets/GameDesign/Islands/Gullhaven.asset"), nullptr);
    ArchipelagoView::SetCurrentIsland(visual);
    // Ages are in seconds because the limit under test is finer than the minutes the other helpers
    // take.
    const auto raid = [](std::string id, int secondsAgo, std::string playerId) {
        return Json::Object({{"$type", "Vantreel.MetaGame.PlayerCampRaidEvent"},
                             {"objectId", std::move(id)},
                             {"type", "Raid"},
                             {"islandId", "isle"},
                             {"hordeId", "h"},
                             {"locationId", "Cliffs"},
                             {"playerProfileId", std::move(playerId)},
                             {"raidResults", Json::Array({Json::Object({{"configId", "metal"}, {"amount", 5}})})},
                             {"timeStamp", Date(TimeSpan::FromSeconds(-secondsAgo))}});
    };
    // 89 and 91 seconds lie on either side of the limit for other players' raids. The player's own
    // raid is an hour old, far beyond it.
    Island(Json::Array({raid("fresh", 89, "ann"), raid("old", 91, "bob"), raid("own", 3600, Profile().Id())}));
    // The feed stays closed in this test: updating the notification is enough to light the fires
    // and set the badge.
    Feed()->UpdateNewEventsNotification();

    EXPECT_TRUE(visual->GetIslandRaidFire("ann"));
    EXPECT_FALSE(visual->GetIslandRaidFire("bob")) << "another's camp burns only just after the raid";
    const Ref<IslandRaidFire> own = visual->GetIslandRaidFire(Profile().Id());
    ASSERT_TRUE(own) << "the own camp burns whatever the raid's age";
    // A fire is looked up by the player's id, but its object is named after the event's id, here
    // "own".
    EXPECT_EQ(own->GetSceneObject().Name(), "IslandRaidFire own");
    // The notice time is the moment the raid was noticed, not the raid's own stamp of an hour ago.
    EXPECT_EQ(own->NoticeTime, Session::ServerTime());
    EXPECT_EQ(own->IslandId, "isle");
    // The badge counts all three raids, including the one too old for a fire.
    EXPECT_EQ(Badge(), 3);
    ArchipelagoView::SetCurrentIsland(nullptr);
}

} // namespace
} // namespace Vantreel
