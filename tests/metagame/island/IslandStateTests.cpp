/*
 * Tests what merging a server record does to the client's island: which objects are linked, kept,
 * replaced or dropped, and what is worked out from them afterwards. MergeIsland turns a record
 * into the state that Client() holds, and the tests read it back through the finders. Several
 * merge again to see what becomes of objects held from the first record. Settings on the shared
 * config instances have to be changed before the calls that depend on them.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/text/Strings.h"
#include "framework/signals/Signal.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/operations/BuffConfig.h"
#include "game/session/GameMainParameters.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/map/SessionData.h"
#include "metagame/profile/PlayerCampRaidEvent.h"
#include "network/session/Session.h"
#include "support/IslandTest.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using IslandStateTest = IslandTest;

std::vector<std::string> EventIds() {
    std::vector<std::string> ids;
    std::ranges::transform(Island::Client().GetAllEvents(), std::back_inserter(ids), &IslandEvent::Id);
    return ids;
}

TEST_F(IslandStateTest, AMergeLinksObjectsAndKeepsTheIdentityOfThoseThatStay) {
    Signal<IslandStateChangedSignal>::Event += Notes("changed");
    // Each field here has to be resolved to an object by the merge. The mutation "unknown" matches
    // none and is left out, so one of the two remains.
    const Json boss = Json::Object({{"hordeSeed", 42},
                                    {"mutationType", "Boss_Horde"},
                                    {"destinationLocationId", "Market"},
                                    {"mutationGuids", Json::Array({GuidOf("Missions/Mutations/Swift"), "unknown"})},
                                    {"bossHordeModuleGuid", GuidOf("Zombies/Config_Zombie_Boss")}});
    MergeIsland(IslandRecord(Json::Object(
        {{"hordes", Json::Array({Horde("a", "Chapel", "Camp_Tide", boss), Horde("b", "Mill", "Loot")})}})));

    // Both are held across the next merge: "a" to show that the same object is updated in place,
    // "b" to show that a dropped horde is marked invalid for those who still hold it.
    const Shared<IslandHorde> stays = Client().FindHorde("A");
    const Shared<IslandHorde> goes = Client().FindFirstSidemissionOfType(MissionGameMode::Loot);
    EXPECT_EQ(stays->MissionName(), "Mission_Camp_Tide");
    EXPECT_EQ(stays->Location->Config, Client().Config()->FindLocation("Chapel"));
    EXPECT_EQ(stays->DestinationLocation, Client().FindLocation("market"));
    ASSERT_THAT(stays->Mutations, SizeIs(1));
    EXPECT_EQ(stays->Mutations[0]->Name(), "Swift");
    EXPECT_TRUE(stays->IsBoss());

    // This record leaves out the destination and the boss fields, and the merge must clear them
    // rather than keep the old values. The null entry is skipped without harm to the list.
    MergeIsland(IslandRecord(Json::Object({{"hordes", Json::Array({Horde("a", "Market"), nullptr})}})));
    EXPECT_THAT(Client().Hordes(), ElementsAre(stays));
    EXPECT_EQ(stays->Location->ConfigId, "Market");
    EXPECT_FALSE(stays->HasDestination() || stays->IsBoss());
    EXPECT_FALSE(goes->IsValid());
    EXPECT_THAT(Outcomes, ElementsAre("changed", "changed"));
}

TEST_F(IslandStateTest, WhatTheConfigurationDoesNotKnowIsDroppedAndLoggedOnce) {
    // "Atlantis" is not in the configuration. "sunk" stands there and is removed, which is the 1
    // in the logged count, while "kept" only walks there and merely loses its destination. "odd"
    // is removed for its mission, and "hollow" because it brings no horde of its own.
    const Json record = IslandRecord(Json::Object(
        {{"locations", Json::Parse(R"([{"configId": "Chapel"}, {"configId": "Atlantis"}])")},
         {"hordes", Json::Array({Horde("kept", "Chapel", "Loot", Json::Object({{"destinationLocationId", "Atlantis"}})),
                                 Horde("sunk", "Atlantis"),
                                 Horde("odd", "Chapel", "Loot", Json::Object({{"missionConfigId", "nothing"}}))})},
         {"eventHordes", Json::Parse(R"([{"objectId": "hollow"}])")}}));
    MergeIsland(record);
    // Merges the same record again a frame later, so that an error logged on each merge would come
    // up twice.
    Step();
    MergeIsland(record);

    ExpectError("Removed Invalid Location #Atlantis#.");
    ExpectError("Removing Invalid Horde #odd# with config #nothing#.");
    ExpectError("Removed #1# hordes from invalid locations.");
    EXPECT_THAT(Client().Locations(), SizeIs(1));
    ASSERT_EQ(Client().HordeCount(), 1);
    EXPECT_FALSE(Client().FindHorde("kept")->HasDestination());
    EXPECT_THAT(Client().EventHordes(), IsEmpty());
}

// An equal version is merged, a lower one is not. Version 7 against 8 leaves the level at 1 and
// makes the client fetch the island; the answer, again version 8, is accepted and sets level 3.
TEST_F(IslandStateTest, VersionsAreComparedOnlyWithinOneIsland) {
    const auto at = [](int version, int level, std::string id = "isle") {
        return IslandRecord(Json::Object({{"entityVersion", version}, {"currentLevel", level}, {"islandId", id}}));
    };
    MergeIsland(at(8, 1));
    // Queued before the outdated merge, since that merge is what sends the request.
    Answer("/islands/my", at(8, 3));
    MergeIsland(at(7, 2));
    EXPECT_EQ(Client().CurrentLevel(), 1);
    Settle();
    EXPECT_THAT(TakeSent(), ElementsAre("GET /islands/my"));
    EXPECT_EQ(Client().CurrentLevel(), 3);

    // Version 2 is lower than 8 but belongs to another island, so it is taken. Afterwards, with
    // the toggle off, even 1 after 2 within the same island is merged.
    MergeIsland(at(2, 1, "other"));
    EXPECT_EQ(Client().IslandId(), "other");
    GlobalFeatureToggleConfig::Instance()->UseEntityVersioning = false;
    MergeIsland(at(1, 2, "other"));
    EXPECT_EQ(Client().Version(), 1);
}

TEST_F(IslandStateTest, CampsEventHordesVotesInvitesAndMessagesArriveWhole) {
    GlobalFeatureToggleConfig::Instance()->UseMessaging = true;
    const std::string me = Profile().PlayerProfileId();
    const std::string later = Date(TimeSpan::FromHours(1));
    const std::string earlier = Date(TimeSpan::FromHours(-25));
    Json camp = Camp("Quay", me);
    camp["raidBlockedUntil"] = later;
    // The three votes concern the same player, and only the last is both started and still valid.
    // It alone has false for "ann", so the value read back tells which vote was chosen.
    const auto vote = [](std::string state, std::string until, bool kick) {
        return Json::Object({{"playerProfileId", "idle"},
                             {"voteState", state},
                             {"validUntil", until},
                             {"votes", Json::Object({{"ann", kick}})}});
    };
    const auto invite = [&](std::string player, std::string until) {
        return Json::Object({{"playerProfileId", player},
                             {"invitingName", "Me"},
                             {"invitingProfileId", me},
                             {"inviteValidUntil", until}});
    };
    MergeIsland(IslandRecord(Json::Object(
        {{"playerCamps", Json::Array({camp})},
         {"hordes", Json::Array({Horde("raider", "Quay")})},
         {"reservations", Json::Object({{"ann", later}})},
         {"eventHordes", Json::Array({Json::Object({{"objectId", "e"},
                                                    {"locationId", "Beacon"},
                                                    {"spawnedAt", earlier},
                                                    {"participants", Json::Array({Strings::ToUpper(me)})},
                                                    {"islandHordeResponse", Horde("eh", "Beacon", "Event")}})})},
         {"kickVotes",
          Json::Array({vote("STARTED", earlier, true), vote("FINISHED", later, true), vote("STARTED", later, false)})},
         {"friendInvites", Json::Array({invite("ann", later), invite("bob", earlier)})},
         {"messagePings", Json::Array({Json::Object({{"id", "new"}, {"createdAt", later}}),
                                       Json::Object({{"id", "old"}, {"createdAt", earlier}})})}})));

    EXPECT_GT(Client().FindPlayerCampByProfileId(me)->RaidBlockedUntil, Session::ServerTime());
    EXPECT_EQ(Client().FindHordeRaidingPlayer(Profile())->ObjectID, "raider");
    EXPECT_TRUE(Client().Reservations().contains("ann"));
    const Shared<EventHorde> event = Client().FindEventHorde("E");
    EXPECT_EQ(event->LocationId, "Beacon");
    // The event appeared 25 hours ago, which is past its time. The player's id is listed in
    // capitals and still counts as taking part, so no try is left.
    EXPECT_TRUE(event->IsExpired());
    EXPECT_FALSE(event->HasTryLeft(Profile()));
    // The horde inside the event has the id "eh" but is found by the event's id, which also goes
    // into the parameters of the fight.
    EXPECT_EQ(Client().FindHorde("e")->GetGameMainParameters(Client()).EventHordeId, "e");
    EXPECT_EQ(Client().GetVotingForPlayer("idle")->GetUserVote("ann"), false);
    // No value means that "bob" has not voted, which differs from the false that "ann" gave.
    EXPECT_EQ(Client().GetVotingForPlayer("idle")->GetUserVote("bob"), std::nullopt);
    EXPECT_TRUE(Client().DidPlayerInvite("ann"));
    EXPECT_FALSE(Client().DidPlayerInvite("bob"));
    // "new" comes first in the record, so finding "old" here shows that messages are sorted with
    // the oldest in front.
    EXPECT_EQ(Client().Messages().at(0).ID, "old");

    // A null list empties what was there, and the event still held from the first merge becomes
    // invalid.
    MergeIsland(IslandRecord(
        Json::Parse(R"({"kickVotes": null, "friendInvites": null, "messagePings": null, "eventHordes": null})")));
    EXPECT_FALSE(Client().GetVotingForPlayer("idle") || Client().DidPlayerInvite("ann") || event->IsValid());
    EXPECT_THAT(Client().Messages(), IsEmpty());
}

TEST_F(IslandStateTest, EventsAreReadByClassFilteredAndReplacedById) {
    const auto of = [](std::string id, int age, std::string_view type, std::string_view members) {
        Json json = Json::Parse(members);
        json["$type"] = Format("Vantreel.MetaGame.{0}", type);
        return Event(id, age, json);
    };
    // Half of the ten events are dropped: loot of amount 0, a reward already collected, an event
    // of another island, the type "NewDay" and one from the future. "strange" has a class that is
    // no island event; it is logged as an error but stays in the list.
    MergeIsland(IslandRecord(Json::Object(
        {{"islandEvents",
          Json::Array(
              {of("vote", 5, "KickVoteStartIslandEvent", R"({"inactivePlayerId": "idle", "type": "Kickstart"})"),
               of("battle", 4, "IslandBattleEvent", R"({"battleResult": "Player_Lost", "playerProfileId": "ann"})"),
               of("loot", 3, "IslandLootEvent", R"({"lootResult": {"configId": "x", "amount": 1}})"),
               of("help", 2, "CompanionRelatedIslandEvent", R"({"fromProfileId": "ann"})"),
               of("strange", 1, "PlayerState", "{}"),
               of("no loot", 1, "IslandLootEvent", R"({"lootResult": {"configId": "x", "amount": 0}})"),
               of("collected", 1, "CompanionRelatedIslandEvent",
                  R"({"fromProfileId": "ann", "rewardCollected": true})"),
               Event("foreign", 1, Json::Object({{"islandId", "other"}})),
               Event("obsolete", 1, Json::Object({{"type", "NewDay"}})), Event("future", -1)})}})));

    ExpectError("Unknown IslandEvent");
    // The newest event comes first, whatever the order in the record: ages 1, 2, 3, 4, 5.
    EXPECT_THAT(EventIds(), ElementsAre("strange", "help", "loot", "battle", "vote"));
    EXPECT_EQ(
        Client().GetFirstEventOfType(GameEvent::EventType::Kickstart).Cast<KickVoteStartIslandEvent>()->PlayerProfileId,
        "idle");
    EXPECT_EQ(Client().GetFirstEventOfType(GameEvent::EventType::Battle, "ann").Cast<IslandBattleEvent>()->BattleResult,
              IslandBattleEvent::Battleresult::Player_Lost);

    Profile().ClientState.IslandGoalProgress = 1;
    // Events add up over merges, unlike hordes, so "strange", "help" and "loot" stay although this
    // record does not name them. "battle" is replaced by its id and, at age 0, moves to the front.
    // With the goal progress at 1, "vote" is gone.
    MergeIsland(IslandRecord(Json::Object({{"islandEvents", Json::Array({Event("battle", 0)})}})));
    EXPECT_THAT(EventIds(), ElementsAre("battle", "strange", "help", "loot"));
}

TEST_F(IslandStateTest, AWalkingHordeCountsAsCloseToTheCampThatItIsNear) {
    const auto campNear = [](double hoursToGo) {
        const Json walking =
            Json::Object({{"destinationLocationId", "Dunes"}, {"arrivalTime", Date(TimeSpan::FromHours(hoursToGo))}});
        MergeIsland(
            IslandRecord(Json::Object({{"playerCamps", Json::Array({Camp("Quay", "here"), Camp("Dunes", "there")})},
                                       {"hordes", Json::Array({Horde("h", "Quay", "Loot", walking)})}})));
        const Shared<IslandPlayerCamp> camp = Client().FindHorde("h")->GetPlayerCampBeingClose(Client());
        return camp ? camp->PlayerId : "none";
    };
    // The horde has arrived at "there", but the toggle has not been switched on yet, so no camp is
    // given.
    EXPECT_EQ(campNear(0), "none");

    // At game speed 2 the road of 20 hours takes 10. With 7 hours to go, 0.7 of it lies ahead,
    // more than 0.6, so the camp at the start is close. With 3 to go, 0.7 lies behind and the
    // destination is close. With 5 it is 0.5 each way and neither is.
    GlobalFeatureToggleConfig::Instance()->FeatureToggleHordeInRangeDefendingOtherPlayer = true;
    MetaGameGlobalConfig::Instance()->HordeCloseToCampValue = 0.6f;
    MetaGameGlobalConfig::Instance()->RoadDurationInHours = 20;
    MetaGameGlobalConfig::ServerGameSpeed = 2;
    EXPECT_EQ(campNear(7), "here");
    EXPECT_EQ(campNear(5), "none");
    EXPECT_EQ(campNear(3), "there");
}

TEST_F(IslandStateTest, AHordeGivesTheParametersOfItsFight) {
    const Json boss = Json::Object({{"hordeSeed", 42},
                                    {"hordeLevel", 4},
                                    {"mutationType", "Boss_Horde"},
                                    {"mutationGuids", Json::Array({GuidOf("Missions/Mutations/Swift")})},
                                    {"bossHordeModuleGuid", GuidOf("Zombies/Config_Zombie_Boss")}});
    MergeIsland(IslandRecord(Json::Object({{"currentLevel", 2},
                                           {"playerCamps", Json::Array({Camp("Dunes", "ann")})},
                                           {"hordes", Json::Array({Horde("h", "Dunes", "Camp_Tide", boss)})}})));
    Profile().ClientState.CampLevel = 5;
    GlobalFeatureToggleConfig::Instance()->UseCampLevels = false;
    // The reference stays valid because the island holds the horde. A merge that drops the horde
    // must not come between this line and its last use.
    const IslandHorde& horde = *Client().FindHorde("h");

    const GameMainParameters fight = horde.GetGameMainParameters(Client());
    EXPECT_EQ(fight.GetLevelName(), "Level_Beach");
    EXPECT_EQ(fight.HordeSeed, 42);
    EXPECT_EQ(fight.IslandHordeId, "h");
    EXPECT_EQ(fight.CampPlayerId, "ann");
    // With camp levels off the island's level decides, and levels count from 1: level 2 takes the
    // config at index 1.
    EXPECT_EQ(fight.TrapLimit, Client().Config()->SpawnConfigs[1]->TrapLimit);
    EXPECT_THAT(fight.Mutations, SizeIs(1));
    EXPECT_EQ(fight.BossConfig->Name(), "Config_Zombie_Boss");
    EXPECT_FLOAT_EQ(fight.BossHealthBonusFactor, 0.2f * 5);

    const Shared<SessionData> record = horde.GetMetaGameParameters();
    EXPECT_TRUE(record->IsCampDefenseMission && record->IsBoss());
    EXPECT_EQ(record->MissionLocationPosition, Client().Config()->FindLocation("Dunes")->RelativePosition);

    GlobalFeatureToggleConfig::Instance()->UseCampLevels = true;
    // Now the player's camp level 5 decides instead and gives the last config. Level 0 gives the
    // first, so it does not reach below the list.
    EXPECT_EQ(Client().CurrentSpawnConfig(), Client().Config()->SpawnConfigs.back());
    EXPECT_EQ(Client().GetSpawnConfigForCampLevel(0), Client().Config()->SpawnConfigs.front());
}

TEST_F(IslandStateTest, RequirementsFollowTheMutationAndLapseWhenDefendingAnother) {
    const Json boss = Json::Object({{"mutationType", "Boss_Horde"}});
    MergeIsland(IslandRecord(Json::Object({{"playerCamps", Json::Array({Camp("Dunes", "ann")})},
                                           {"hordes", Json::Array({Horde("boss", "Chapel", "Camp_Tide", boss),
                                                                   Horde("raider", "Dunes", "Camp_Tide", boss),
                                                                   Horde("end", "Cliffs", "EndFight", boss)})}})));
    // "raider" stands at the camp of "ann", so the player would be defending someone else and pays
    // nothing. The end fight is free as well, even though all three hordes have the boss mutation.
    EXPECT_THAT(Client().GetMissionRequirements(*Client().FindHorde("raider")), IsEmpty());
    EXPECT_THAT(Client().GetMissionRequirements(*Client().FindHorde("end")), IsEmpty());

    // The boss horde asks for 50 coins, times its mutation's multiplier, rounded half to even.
    const IslandHorde& horde = *Client().FindHorde("boss");
    ASSERT_EQ(Client().GetMissionRequirements(horde).at(0).Amount, 50);
    // 50 times 1.25 is 62.5 and gives 62, where rounding half up would give 63. 50 times 1.312 is
    // 65.6 and gives 66, which rules out cutting off the fraction.
    for (const auto [multiplier, needed] : {std::pair{1.5f, 75}, {1.25f, 62}, {1.312f, 66}}) {
        SCOPED_TRACE(multiplier);
        MetaGameGlobalConfig::Instance()->FoodCostsMultiplierForHordeLevel4 = multiplier;
        // One coin too few must fail and the exact amount must do. For 1.25 that is 61 and 62.
        for (const int coins : {needed - 1, needed}) {
            // The profile's current version is read in each round, so that the new coin count is
            // not refused as outdated.
            Merge(Json::Object({{"entityVersion", Profile().ClientState.Version},
                                {"inventoryItems", Json::Array({Item("Coins", coins)})}}));
            EXPECT_EQ(horde.AreAttackRequirementsFullfilled().Fullfilled, coins == needed) << coins;
        }
    }
}

} // namespace
} // namespace Vantreel
