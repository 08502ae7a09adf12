/*
 * Tests the requests that the client's island sends and what their answers do to it. A test queues
 * answers with Answer or Refuse, makes the call on Client(), lets the frames run with Settle or
 * Await, then compares the requests that were sent with those it expects. Callbacks leave their
 * words in Outcomes, so one list shows both whether and in which order they ran. An answer has to
 * be queued before the request that needs it is handled.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "framework/signals/Signal.h"
#include "metagame/api/Responses.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/map/MetaGameMain.h"
#include "metagame/map/MetaGameMainView.h"
#include "metagame/shop/IapController.h"
#include "metagame/shop/ShopItem.h"
#include "network/session/Session.h"
#include "platform/telemetry/SessionTrackingData.h"
#include "support/IslandTest.h"
#include "tutorial/freeflow/FreeFlowTriggers.h"
#include "ui/system/NetworkErrorPopup.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class IslandRequestsTest : public IslandTest {
protected:
    // The island horde "h" and the horde "eh" inside the event "e" have different ids, so the two
    // lists can be told apart. A record older than the merged island is refused, hence tests that
    // merge a change pass a higher version.
    static Json WithHorde(int version = 1) {
        const Json event = Json::Object({{"objectId", "e"}, {"islandHordeResponse", Horde("eh", "Beacon", "Event")}});
        return IslandRecord(Json::Object({{"entityVersion", version},
                                          {"hordes", Json::Array({Horde("h", "Chapel")})},
                                          {"eventHordes", Json::Array({event})}}));
    }

    // The profile's version is read while the answer is being built, so build it just before the
    // request. The coins stand twice, as the total owned and as the reward, which is why 70 later
    // gives both "70 won" and "70 owned".
    static Json Combined(const Json& island, int coins = 0) {
        const Json reward = Json::Object({{"itemConfigId", IdOf("Coins").Id()}, {"amount", coins}});
        return Json::Object(
            {{"islandResponse", island},
             {"playerProfileResponse", State(Json::Object({{"entityVersion", Profile().ClientState.Version},
                                                           {"inventoryItems", Json::Array({Item("Coins", coins)})}}))},
             {"itemRewardResponse", Json::Object({{"rewardItems", Json::Array({reward})}})}});
    }

    // Ages start at page times 100 and double as ids: Page(2, 10) gives "200" to "209". With up to
    // 100 events a page, no id falls into another page.
    static Json Page(int page, int count) {
        Json events = Json::Array();
        for (int age = page * 100; age < page * 100 + count; ++age) {
            events.Add(Event(std::to_string(age), age));
        }
        return events;
    }

    // Settles first because some requests go out only after an earlier one has been answered.
    std::vector<std::string> Sent() {
        Settle();
        return TakeSent();
    }
};

// The first island is given things that could linger: version 9, a horde held from outside and a
// feed read up to page 2. The held horde must turn invalid although the pointer keeps the object
// alive, and the second island must count its pages from 1 again.
TEST_F(IslandRequestsTest, LeavingAndJoiningAnotherIslandLeavesNothingOfTheFirst) {
    Answer("/islands/createJoin", Combined(WithHorde(9), 7));
    Answer("/islands/isle/events", Page(1, 10));
    Client().CreateAndJoinIsland("type", Notes("joined"));
    EXPECT_THAT(Sent(), ElementsAre("POST /islands/createJoin/v2/type", "GET /islands/isle/events/10/1"));
    EXPECT_EQ(Owned("Coins")->Amount(), 7);
    EXPECT_TRUE(FreeFlowEnterPlayername::ShouldEnterPlayername);
    Answer("/islands/isle/events", Page(2, 10));
    Await(Client().RequestIslandEventsNextPage());
    const Shared<IslandHorde> horde = Client().FindHorde("h");

    Answer("/islands/leave", Json::Object());
    Client().RequestLeave(Notes("left"));
    Settle();
    EXPECT_FALSE(Client().IsValid() || Client().Config() || horde->IsValid());
    EXPECT_TRUE(FreeFlowEnterArchipel::WasIslandLeft);
    TakeSent();

    Answer("/islands/second/join", Combined(IslandRecord(Json::Object({{"islandId", "second"}}), "Blackmere")));
    Answer("/islands/second/events", Json::Array());
    Client().RequestJoinByIslandId("second", Notes("joined"));
    EXPECT_THAT(Sent(), ElementsAre("POST /islands/second/join/v2", "GET /islands/second/events/10/1"));
    EXPECT_TRUE(Client().FindLocation("Bog") && !Client().FindLocation("Chapel"));
    EXPECT_THAT(Client().GetAllEvents(), IsEmpty());
    EXPECT_EQ(Client().LastEventPageRetrieved(), 1);
    EXPECT_THAT(Outcomes, ElementsAre("joined", "left", "joined"));
}

// ReserveForIsland is called while the search is still open and is turned down at once, so its
// "10000" comes before the "none" of the search made first. The first "cleared" is missing from
// the list, as there was no reservation to clear.
TEST_F(IslandRequestsTest, AReservationIsKeptUntilItIsClearedAndMergesNothing) {
    const auto noteIsland = [this](const Shared<IslandState>& state) {
        Outcomes.push_back(state ? state->IslandId : "none");
    };
    Client().ClearCurrentReservation(Notes("cleared"));
    Answer("/islands/findAndReserve", Json::Object());
    Client().FindAndReserve("type", {}, noteIsland);
    Client().ReserveForIsland("isle", noteIsland, NotesCode());
    Settle();
    EXPECT_THAT(TakeRequests().at(0).Query, IsEmpty());

    // The answer is a complete island record, yet only its id is kept as the reservation and
    // IsValid() stays false. Excluded ids travel as one value joined by commas; an empty list
    // leaves the query empty.
    Answer("/islands/findAndReserve", IslandRecord());
    Client().FindAndReserve("type", {"a", "b"}, noteIsland);
    Settle();
    EXPECT_EQ(TakeRequests().at(0).Query.at("excludedIds"), "a,b");
    EXPECT_EQ(Client().ReservedIslandId(), "isle");

    Answer("/islands/isle/clearReservation", IslandRecord());
    Client().ClearCurrentReservation(Notes("cleared"));
    Settle();
    EXPECT_EQ(Client().ReservedIslandId(), "");
    EXPECT_FALSE(Client().IsValid());
    EXPECT_THAT(Outcomes, ElementsAre("10000", "none", "isle", "cleared"));
}

// FinishIsland returns the verdict of its check but sends the request regardless, so NotFinished
// and the POST appear together. An open request for the island does stop it, and then there is no
// Response.
TEST_F(IslandRequestsTest, FinishingIsSentDespiteItsCheckUnlessTheIslandIsBusy) {
    MergeIsland(WithHorde(9));
    Answer("/islands/my", WithHorde(9));
    // The island stays busy until Sent() lets this request settle. That holds back finishing and
    // luring but not attacking, which the fight test relies on when it asks for the attack during
    // the lure.
    Client().RequestCurrentState();
    EXPECT_FALSE(Client().FinishIsland().Response);
    EXPECT_TRUE(Client().CheckIfCanLureHorde("h", 0).Busy);
    EXPECT_TRUE(Client().CheckIfCanAttackHorde("h").IsAllowed());
    Sent();

    Answer("/islands/finish", Combined(WithHorde(10)));
    EXPECT_EQ(Client().FinishIsland(Notes("finished")).ResultValue, IslandInteractionError::NotFinished);
    EXPECT_THAT(Sent(), ElementsAre("POST /islands/finish/v2", testing::HasSubstr("/playerProfiles")));
    EXPECT_FALSE(Client().IsValid());
    EXPECT_THAT(Outcomes, ElementsAre("finished"));
}

TEST_F(IslandRequestsTest, PollsAndPushedUpdatesFetchOnlyWhatHasChanged) {
    // One string serves both sides of the comparison. Calling Date() twice could give two times,
    // and the poll would then fetch.
    const std::string now = Date();
    MergeIsland(IslandRecord(Json::Object({{"updatedAt", now}, {"entityVersion", 5}})));
    Answer("/islands/isle/lastUpdate", Json::Object({{"lastUpdatedAt", now}}));
    Client().Poll(Notes("unchanged"));
    ChangeLevel("Empty", {"gamedesign"});
    // The first update has the version already merged and the second names another island, so
    // neither causes a request.
    Signal<>::Fire(ServerIslandUpdateEvent{5, "isle"});
    Signal<>::Fire(ServerIslandUpdateEvent{6, "other"});
    EXPECT_THAT(Sent(), ElementsAre("GET /islands/isle/lastUpdate"));

    Answer("/islands/my", WithHorde(6));
    Answer("/islands/isle/events", Json::Array());
    Signal<>::Fire(ServerIslandUpdateEvent{6, "isle"});
    EXPECT_THAT(Sent(), ElementsAre("GET /islands/my", "GET /islands/isle/events/10/1"));

    // WithHorde(6) did not take over the updatedAt that equalled now, so this poll sees a change
    // and goes on to the island and its events, three requests in all. "unchanged" is noted once
    // for the two polls, as the callback is not run when there is something to fetch.
    Answer("/islands/isle/lastUpdate", Json::Object({{"lastUpdatedAt", now}}));
    Answer("/islands/my", WithHorde(7));
    Answer("/islands/isle/events", Json::Array());
    Client().Poll(Notes("unchanged"));
    EXPECT_THAT(Sent(), SizeIs(3));
    EXPECT_EQ(Client().Version(), 7);
    EXPECT_THAT(Outcomes, ElementsAre("unchanged"));
}

// Page 1 counts as read once an island is merged, so the next one is 2. An empty page or a 404
// ends the paging, and RequestIslandEventsNextPage then returns nothing.
TEST_F(IslandRequestsTest, TheFeedPagesOnUntilAPageIsEmptyOrRefused) {
    MergeIsland(IslandRecord());
    Signal<ClientIslandEventsAddedEvent>::Event += [this](const ClientIslandEventsAddedEvent& added) {
        Outcomes.push_back(Format("{0} on page {1}", added.NewEventsCount, added.Page));
    };
    const std::string feed = "/islands/isle/events";
    Answer(feed, Page(2, 10));
    Await(Client().RequestIslandEventsNextPage());
    // The ids "200" to "209" come again. None is new, so the signal does not fire a second time.
    Answer(feed, Page(2, 10));
    Await(Client().RequestIslandEvents(2));
    EXPECT_THAT(TakeOutcomes(), ElementsAre("10 on page 2"));
    TakeSent();

    ContentManager::Instantiate<SceneObject>("Assets/GlobalAssets/PersistentUI/NetworkErrorPopup.prefab");
    // The order matters: page 3 is asked for again after the 500, as a failure does not move the
    // page count, whereas a 404 in the first round would end the paging and leave the second
    // without a request.
    for (const int status : {500, 404}) {
        GameServer.AddScript({.Path = feed, .Status = status});
        Await(Client().RequestIslandEventsNextPage({}, Notes("failed")));
        EXPECT_THAT(Sent(), ElementsAre("GET /islands/isle/events/10/3"));
        EXPECT_EQ(NetworkErrorPopup::Instance()->ShowingOrShown(), status == 404);
    }
    EXPECT_FALSE(Client().RequestIslandEventsNextPage());
    EXPECT_THAT(TakeOutcomes(), ElementsAre("failed", "failed"));

    // Page 3 is asked for by number because paging on has ended. A single event makes it count,
    // while the empty page after it does not, so the last page stays 3.
    Answer(feed, Page(3, 1));
    Await(Client().RequestIslandEvents(3));
    Answer(feed, Json::Array());
    Await(Client().RequestIslandEventsNextPage());
    EXPECT_FALSE(Client().RequestIslandEventsNextPage());
    EXPECT_EQ(Client().LastEventPageRetrieved(), 3);
}

// The lure is still open when the attack and the refresh are asked for. The attack waits for it
// and is sent last, while the refresh overtakes it, hence "lured", "alive", "started".
TEST_F(IslandRequestsTest, AFightIsLuredStartedAndBookedBeforeItsRewardsAreReported) {
    MergeIsland(WithHorde());
    const std::string fight = "/islands/isle/attackHorde/h/";
    Answer(fight + "lure",
           Json::Object({{"changedItems", Json::Array({Item("Gems", 3)})}, {"playerProfileVersion", 999}}));
    EXPECT_TRUE(Client().RequestHordeLure("h", 12, Notes("lured"), {}, false).IsAllowed());
    EXPECT_EQ(Client().RequestHordeLure("h", 12).Result, HordeInteractionError::RequestBusy);
    Answer(fight + "start", Json::Object({{"playerProfileVersion", 999}}));
    Client().RequestHordeAttack("h", Notes("started"));
    Answer(fight + "refresh", true);
    EXPECT_TRUE(Client().SendStillAlive("h", Notes("alive")));
    EXPECT_THAT(Sent(), ElementsAre("POST " + fight + R"(lure/v2 {"maxPremiumCurrencyForMissingResources":12})",
                                    "POST " + fight + "refresh/v2", "POST " + fight + "start"));
    EXPECT_EQ(Owned("Gems")->Amount(), 3);
    EXPECT_FALSE(MetaGameMain::SessionData);

    Answer(fight + "win", Combined(IslandRecord(Json::Object({{"entityVersion", 2}})), 70));
    // The numbers that reach the body all differ, so two swapped fields would show. ConsumedItems
    // is filled but not sent, whereas the empty PurchasedItemErrors still appears as {}.
    const SessionTrackingData result{.KilledZombies = 9,
                                     .KilledZombiesByPlayer = 5,
                                     .KilledZombiesByTrap = 4,
                                     .SurvivorsRescued = 1,
                                     .PlayerWasDetected = true,
                                     .LostCampHp = 6,
                                     .StarRating = 2,
                                     .MutationType = 3,
                                     .ConsumablesUsedAmount = 7,
                                     .ConsumedItems = {{"kept", 1}},
                                     .ConsumedItemErrors = {{"a", 8}},
                                     .PurchasedItemErrors = {},
                                     .UnlockCompanionErrors = {}};
    // The callback reads the inventory and the horde count when it runs, so its text shows that
    // profile and island are merged before it is called.
    Client().RequestHordeWin("h", result, [this](const std::vector<GameItemReward>& rewards) {
        Outcomes.push_back(Format("{0} won, {1} owned, {2} hordes", rewards.at(0).Amount, Owned("Coins")->Amount(),
                                  Client().HordeCount()));
    });
    EXPECT_THAT(
        Sent(),
        ElementsAre("POST " + fight +
                    "win/v3 "
                    R"({"killedZombies":9,"killedZombiesByPlayer":5,"killedZombiesByTrap":4,"survivorsRescued":1,)"
                    R"("lostCampHp":6,"playerWasDetected":true,"starRating":2,"companionUsed":false,)"
                    R"("consumablesUsed":7,"consumedItemErrors":{"a":8},"purchasedItemErrors":{},"mutationType":3})"));
    EXPECT_THAT(Outcomes, ElementsAre("lured", "alive", "started", "70 won, 70 owned, 0 hordes"));
}

TEST_F(IslandRequestsTest, TheOtherRequestsGoToTheirPathsAndShowOnlySomeOfTheirFailures) {
    const auto failed = Notes("failed");
    // Path serves both as what the server refuses and as what must have been sent. IsShown means
    // that the failure leaves a second entry in Outcomes beside "failed".
    const struct {
        std::function<void()> Send;
        std::string Path;
        bool IsShown;
    } requests[] = {
        {[&] { Client().RequestHordeLose("h", {}, {}, failed, false); }, "/islands/isle/attackHorde/h/lose/v4", false},
        {[&] { Client().RequestHordeRelease("h", {}, failed); }, "/islands/isle/attackHorde/h/release", false},
        {[&] { Client().RequestEventHordeAttack("e", {}, failed); }, "/eventHordes/e/attack", true},
        {[&] { Client().RequestEventHordeWin("e", {}, {}, failed); }, "/eventHordes/e/win", false},
        {[&] { Client().RequestEventHordeLose("e", {}, {}, failed); }, "/eventHordes/e/lose", true},
        {[&] { Client().RequestEventHordeCancel("e", {}, failed); }, "/eventHordes/e/retreat", true},
        {[&] { Client().ReserveForIsland("x", {}, failed); }, "/islands/x/findAndReserve", true},
        {[&] { Client().SendMessage("h", "help", {}, failed); }, "/islands/messagePing/h/help", true},
        {[&] { Client().PollIslandAndProfile({}, failed); }, "/islands/updateMyIslandAndMyProfile", true},
    };
    // Merged once for all rows, so "h" and "e" have to survive each refusal, or later rows would
    // have no horde to act on.
    MergeIsland(WithHorde());
    for (const auto& request : requests) {
        Refuse(request.Path, ToInt(HordeInteractionError::NotFound));
        request.Send();
        Settle();
        EXPECT_EQ(TakeRequests().at(0).Path, request.Path);
        EXPECT_THAT(TakeOutcomes(), SizeIs(request.IsShown ? 2 : 1)) << request.Path;
    }

    // Without an island, losing and releasing send nothing and do not run their failure callbacks
    // either.
    Client().Reset();
    requests[0].Send();
    requests[1].Send();
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_THAT(Outcomes, IsEmpty());
}

// The session's default handling comes after the error callback in the same frame, and of two pop-ups asked for in
// one frame the later is shown.
TEST_F(IslandRequestsTest, ARefusedStartOfAFightSaysThatThePlayerGoesBackToTheIsland) {
    ContentManager::Instantiate<SceneObject>("Assets/GlobalAssets/PersistentUI/NetworkErrorPopup.prefab");
    // As the session's start installs it.
    Session::Instance().ConnectionErrorHandler = &MetaGameMainView::ShowError;
    MergeIsland(WithHorde());
    Refuse("/islands/isle/attackHorde/h/start", ToInt(HordeInteractionError::NotAvailable));
    Client().RequestHordeAttack("h", Notes("started"), Notes("refused"));
    Settle();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("refused"));
    const Ref<NetworkErrorPopup> popup = NetworkErrorPopup::Instance();
    // The popup takes some frames to appear. ASSERT ends the test if it never does, before its
    // text is read.
    ASSERT_TRUE(StepUntil([&] { return popup->Visibility() == EMenuVisibility::Shown; }));
    EXPECT_THAT(popup->MsgBodyTxt->Text(), testing::EndsWith("\nReturning to the island..."));
}

TEST_F(IslandRequestsTest, ALuredHordeThatHasVanishedLoadsNoLevel) {
    MergeIsland(WithHorde());
    Answer("/islands/isle/attackHorde", Json::Object({{"playerProfileVersion", 999}}));
    // The lure itself succeeds, but its callback merges an island without hordes. By the time a
    // level would be loaded "h" is gone, so an error is logged and no session data is set.
    Client().RequestHordeLure("h", 0, [] { MergeIsland(IslandRecord()); });
    Settle();
    ExpectError("is no longer on the island");
    EXPECT_FALSE(MetaGameMain::SessionData);
}

TEST_F(IslandRequestsTest, AnEventHordeCanBeFoughtOnce) {
    MergeIsland(WithHorde());
    // Neither an empty id nor "h", which is an island horde, counts as an event horde. "E" finds
    // the event "e", so case does not matter.
    EXPECT_EQ(Client().CheckIfCanEventHordeWin("").Result, EmergencyCallError::InvalidEmergenyCall);
    EXPECT_EQ(Client().CheckIfCanEventHordeLure("h").Result, EmergencyCallError::InvalidEmergenyCall);
    EXPECT_TRUE(Client().CheckIfCanEventHordeLure("E").IsAllowed());

    // The answer to the attack lists the player among the participants. Once it is merged, another
    // lure is turned down and a win is allowed.
    Json event = WithHorde().At("eventHordes").At(0);
    event["participants"] = Json::Array({Profile().PlayerProfileId()});
    Answer("/eventHordes/e/attack", IslandRecord(Json::Object({{"eventHordes", Json::Array({event})}})));
    Client().RequestEventHordeAttack("e");
    EXPECT_EQ(Client().CheckIfCanEventHordeCancel("e").Result, EmergencyCallError::RequestBusy);
    Settle();
    EXPECT_EQ(Client().RequestEventHordeLure("e", Notes("lured")).Result, EmergencyCallError::AreadyParticipated);
    EXPECT_TRUE(Client().CheckIfCanEventHordeWin("e").IsAllowed());
    EXPECT_THAT(Outcomes, IsEmpty());
}

TEST_F(IslandRequestsTest, APremiumPassBoughtAfterALevelChangeRefreshesTheIsland) {
    MergeIsland(IslandRecord());
    TakeSent();
    ChangeLevel("Empty", {"gamedesign"});
    const auto offer = [](std::string_view path) {
        return MakeShared<ShopItem>(
            ContentManager::Load<ShopItemConfig>("Assets/GameDesign/ShopItems/" + std::string(path)));
    };
    // Coins do not concern the island, so nothing is fetched. The same signal with the pass does
    // fetch it, which shows that the item decides and not the signal.
    Signal<>::Fire(IapPurchaseProductSuccessfulSignal{{}, offer("Coins_Bag.asset")});
    EXPECT_THAT(Sent(), IsEmpty());

    Answer("/islands/my", IslandRecord());
    Signal<>::Fire(IapPurchaseProductSuccessfulSignal{{}, offer("Premium_Pass.asset")});
    EXPECT_THAT(Sent(), ElementsAre("GET /islands/my"));
}

} // namespace
} // namespace Vantreel
