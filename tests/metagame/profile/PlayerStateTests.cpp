/*
 * Feeds JSON states and transactions into the shared profile and checks what its items, events,
 * loadouts, companions, workers and counters look like afterwards. Merge applies a whole state,
 * while Transact applies a partial answer, and the tests rest on the difference between the two.
 * Many tests keep a pointer or reference from before a merge and read it again afterwards, so they
 * check the identity of an object as well as its values. Requests made along the way are answered
 * by scripts, and their effects show only after Settle.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/time/Clock.h"
#include "framework/signals/Signal.h"
#include "metagame/api/ItemResponses.h"
#include "metagame/items/heroes/PlayerHeroLibrary.h"
#include "metagame/profile/Job.h"
#include "metagame/profile/PlayerEvents.h"
#include "network/session/Session.h"
#include "support/ProfileTest.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using CounterType = CounterHolder::CounterType;

class PlayerStateTest : public ProfileTest {
protected:
    // The hero is fixed to Tarvo and only the weapon varies, so two loadouts built here describe
    // the same hero and the later one updates the earlier setup.
    static Json Loadout(std::string_view weapon = "Shotgun") {
        return Json::Object({{"heroConfigId", IdOf("Tarvo").Id()}, {"weaponConfigId", IdOf(weapon).Id()}});
    }

    // The count is a total and not an increment: after Kills(3) and then Kills(8) the counter
    // reads 8.
    static Json Kills(int count) {
        return Json::Object(
            {{"countersAsList", Json::Array({Json::Object({{"type", "ZOMBIES_KILLED"}, {"value", count}})})}});
    }

    // Goes through JSON text, so the parsing of the response is tested along with the update. No
    // request is sent, so the change is in place when this returns.
    static void Transact(const Json& json) {
        auto transaction = GameJson::Deserialize<ItemTransactionResponse>(json.ToString());
        Profile().UpdateFrom(transaction);
    }
};

TEST_F(PlayerStateTest, AFullMergeKeepsWhatStaysAndInvalidatesWhatVanished) {
    Merge(Json::Object({{"inventoryItems", Json::Array({Item("Metal", 5), Item("Tarvo", 1, 2)})},
                        {"campItems", Json::Array({Trap("c"), Trap("a"), Trap("b")})},
                        {"heroConfigs", Json::Array({Loadout()})},
                        {"selectedHero", IdOf("Tarvo").Id()}}));
    // These handles are taken before the second merge. They later prove that surviving items are
    // updated in place and that vanished ones are marked invalid, which anyone still holding them
    // can see.
    const auto metal = Owned("Metal");
    const auto a = Placed("a"), b = Placed("b"), c = Placed("c");
    const auto setup = Profile().ClientState.SelectedHero;
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->Hero->Level, 2);
    // Gems are missing from the merged inventory, yet the item can be found and is valid; it
    // merely counts as locked.
    EXPECT_TRUE(Owned("Gems")->IsValid() && Owned("Gems")->IsLocked());
    // This is a change on the client that no state mentions. The next merge updates the same trap
    // and must leave the 11 alone.
    b->ClientPlacement.PosX = 11;

    // Tarvo, a and c are left out on purpose, b comes back with a higher boost level, and d is
    // new. Each of them takes a different path through the merge.
    Merge(Json::Object({{"inventoryItems", Json::Array({Item("Metal", 9)})},
                        {"campItems", Json::Array({Trap("d"), Trap("b", 1)})},
                        {"heroConfigs", Json::Array({Loadout("Firebomb")})}}));
    EXPECT_EQ(Owned("Metal"), metal);
    EXPECT_EQ(metal->Amount(), 9);
    // The old setup still points at the player's Tarvo. The hero is no longer listed, so his level
    // falls from 2 to 0 while the object lives on.
    EXPECT_EQ(setup->Hero->Level, 0);
    EXPECT_EQ(setup->SelectedWeapon, Owned("Firebomb"));
    EXPECT_THAT(Profile().CampItems(), testing::UnorderedElementsAre(b, Placed("d")));
    EXPECT_FALSE(a->IsValid() || c->IsValid() || Placed("a"));
    EXPECT_EQ(b->BoostLevel, 1);
    EXPECT_EQ(b->ClientPlacement.PosX, 11);
    EXPECT_EQ(Placed("d")->ClientPlacement, CampItem::LevelPlacement(90, 3, 7));
    EXPECT_EQ(Placed("d")->TemplateItem, Owned("Grinder"));

    // An explicit null empties a list. Traps and hero setups become invalid, but Metal stays a
    // valid item with amount 0, because inventory items outlive their absence from the state.
    Merge(Json::Parse(R"({"inventoryItems": null, "campItems": null, "heroConfigs": null, "worker": null})"));
    EXPECT_THAT(Profile().CampItems(), IsEmpty());
    EXPECT_FALSE(b->IsValid() || setup->HeroConfigId.IsValid());
    EXPECT_TRUE(metal->IsValid());
    EXPECT_EQ(metal->Amount(), 0);
}

TEST_F(PlayerStateTest, ATransactionChangesOnlyWhatItNames) {
    Merge(Json::Object({{"entityVersion", 4},
                        {"campItems", Json::Array({Trap("a"), Trap("b"), Trap("sold")})},
                        {"worker", Builders({""})},
                        {"counters", Kills(3)}}));
    const auto b = Placed("b"), sold = Placed("sold");

    // The null entry and the unknown id check that one unusable element doesn't stop the rest of
    // the transaction. Trap a isn't named at all and has to stay, unlike in a full merge.
    Transact(Json::Object(
        {{"changedItems", Json::Array({Trap("b", 2), Json(), Box("box", "WoodenBox"), Trap("d"), Item("Metal", 7)})},
         {"removedItems", Json::Array({"sold", "unknown"})},
         {"playerProfileVersion", 5}}));
    EXPECT_THAT(Profile().CampItems(), testing::UnorderedElementsAre(Placed("a"), b, Placed("d")));
    EXPECT_EQ(b->BoostLevel, 2);
    EXPECT_FALSE(sold->IsValid());
    EXPECT_EQ(Owned("Metal")->Amount(), 7);
    // A box among the changed items doesn't reach the list of boxes.
    EXPECT_THAT(Profile().GachaBoxItems(), IsEmpty());
    // The transaction carried version 5, but the state keeps the 4 from its last full merge.
    EXPECT_EQ(Profile().ClientState.Version, 4);
    EXPECT_EQ(Profile().GetAvailableWorkerCountFor(EWorkerType::UpgradeJob), 1);
    EXPECT_EQ(Profile().ClientState.GetCounterValue(CounterType::ZOMBIES_KILLED), 3);

    // A transaction names the counters "counter", whereas a full state names them "counters". The
    // one builder now has b as its job, so the number of free builders drops from 1 to 0.
    Transact(Json::Object({{"worker", Builders({"b"})}, {"counter", Kills(8)}}));
    EXPECT_EQ(Profile().GetAvailableWorkerCountFor(EWorkerType::UpgradeJob), 0);
    EXPECT_EQ(Profile().ClientState.GetCounterValue(CounterType::ZOMBIES_KILLED), 8);
}

TEST_F(PlayerStateTest, WithVersioningAStaleAnswerChangesNothingAndAsksForTheProfile) {
    const auto level = [](int version, int campLevel) {
        return Json::Object({{"entityVersion", version}, {"campLevel", campLevel}});
    };
    // Without versioning an older state is accepted, so version 5 replaces version 9. That leaves
    // 5 as the version to compare with once the toggle is on.
    GlobalFeatureToggleConfig::Instance()->UseEntityVersioning = false;
    Merge(level(9, 1));
    Merge(level(5, 2));
    GlobalFeatureToggleConfig::Instance()->UseEntityVersioning = true;
    // An equal version isn't stale: 5 against 5 is merged and the level becomes 3.
    Merge(level(5, 3));
    EXPECT_EQ(Profile().CampLevel(), 3);

    Signal<PlayerStateChangedEvent>::Event += {this, Notes("changed")};
    // The script has to be in place before the stale merge, since that merge is what triggers the
    // request for the profile.
    Answer("/playerProfiles/my", State(level(6, 4)));
    // Version 4 is behind 5, so level 99 is dropped. The change signal is still raised once,
    // before Settle lets the fetched profile arrive.
    Merge(level(4, 99));
    EXPECT_EQ(Profile().CampLevel(), 3);
    EXPECT_THAT(TakeOutcomes(), ElementsAre("changed"));
    Settle();
    EXPECT_THAT(TakeSent(), ElementsAre("GET /playerProfiles/my"));
    EXPECT_EQ(Profile().CampLevel(), 4);

    // The fetched profile raised the version to 6, so a transaction with version 5 is stale as
    // well and its trap is never added.
    Transact(Json::Object({{"changedItems", Json::Array({Trap("late")})}, {"playerProfileVersion", 5}}));
    EXPECT_FALSE(Placed("late"));
}

TEST_F(PlayerStateTest, TheFeedKeepsRelevantEventsNewestFirst) {
    // The leading null checks that an empty entry is skipped and doesn't end up in the feed.
    Json events = Json::Array({Json()});
    // The key parameter names the one field that differs between the kinds of event. A negative
    // minutesAgo puts the event in the future, as -5 does for "future".
    const auto add = [&](std::string id, int minutesAgo, std::string kind, std::string type, std::string key,
                         std::string value) {
        events.Add(Json::Object({{"$type", "Vantreel.MetaGame." + kind},
                                 {"objectId", id},
                                 {"type", type},
                                 {key, value},
                                 {"timeStamp", Date(TimeSpan::FromMinutes(-minutesAgo))}}));
    };
    add("stranger", 5, "FriendsRequestPlayerEvent", "FriendRequestReceived", "invitedById", "ann");
    add("friend", 5, "FriendsRequestPlayerEvent", "FriendRequestReceived", "invitedById", "bob");
    add("future", -5, "FriendsRequestPlayerEvent", "FriendRequestReceived", "invitedById", "cid");
    add("waiting", 2, "BossHordeRewardPlayerEvent", "BossHordeReward", "rewardId", "r1");
    add("collected", 2, "BossHordeRewardPlayerEvent", "BossHordeReward", "rewardId", "r2");
    add("theirs", 9, "CompanionRelatedPlayerEvent", "CompanionReady", "fromProfileId", "ann");
    add("own", 9, "CompanionRelatedPlayerEvent", "CompanionReady", "fromProfileId", Profile().Id());
    add("no loot", 3, "PlayerCampRaidEvent", "Raid", "hordeId", "h");
    add("alien", 7, "PlayerState", "Battle", "name", "x");
    // The friends and the collectible rewards come in the same state as the events, and the filter
    // depends on both: bob is already a friend, so his request is dropped, and r2 can no longer be
    // collected, so its event goes too.
    Merge(Json::Object({{"playerEvents", events},
                        {"friends", Json::Array({"bob"})},
                        {"collectibleRewards", Json::Parse(R"([{"rewardId": "r1"}])")}}));

    std::vector<std::string> ids;
    std::ranges::transform(Profile().Events(), std::back_inserter(ids), &GameEvent::Id);
    // The ages are 2, 5, 7 and 9 minutes, which gives the order. The player's own companion event,
    // the one from the future and the raid that has nothing but a horde id are filtered out.
    ASSERT_THAT(ids, ElementsAre("waiting", "stranger", "alien", "theirs"));
    EXPECT_TRUE(Profile().Events()[0].Is<BossHordeRewardPlayerEvent>());
    // An entry whose type isn't a known event stays in the feed as a plain GameEvent, so code that
    // walks the feed has to test the kind before it uses an entry as a PlayerEvent.
    EXPECT_FALSE(Profile().Events()[2].Is<PlayerEvent>());
    ExpectError("Unknown GameEvent");
}

TEST_F(PlayerStateTest, ThePlayerWideLoadoutFillsTwoSlotsUnlessLoadoutsAreHeroSpecific) {
    GlobalFeatureToggleConfig::Instance()->UseHeroSpecificLoadout = true;
    Merge(Json::Object({{"heroConfigs", Json::Array({Loadout()})},
                        {"selectedHero", IdOf("Tarvo").Id()},
                        {"selectedConsumableConfigIds", Json::Array({"a", "b", "c"})},
                        {"selectedCompanionConfig", Json::Object({{"playerProfileId", "ann"}})}}));
    // While loadouts are hero-specific, the player-wide consumables are ignored, and this hero
    // config brought none of its own.
    EXPECT_THAT(Profile().HeroSetup()->ConsumableConfigIds, IsEmpty());

    // No merge follows the switch, so the toggle takes effect when the setup is asked for and not
    // when the state is read. Of the three consumables only the first two fit.
    GlobalFeatureToggleConfig::Instance()->UseHeroSpecificLoadout = false;
    EXPECT_THAT(Profile().HeroSetup()->ConsumableConfigIds, ElementsAre("a", "b"));
    EXPECT_EQ(Profile().SelectedCompanion()->PlayerId, "ann");

    // The replacement knows only its two config ids. UpdateFrom swaps it in for the setup of the
    // same hero, without adding a second one, and links it to the owned Tarvo.
    const auto replacement = MakeShared<PlayerHeroSetup>(IdOf("Tarvo"), IdOf("Shotgun"));
    Profile().UpdateFrom(replacement);
    EXPECT_THAT(Profile().ClientState.HeroSetups, ElementsAre(replacement));
    EXPECT_EQ(replacement->Hero, Owned("Tarvo"));
}

TEST_F(PlayerStateTest, AnIslandThatIsListedTwiceCountsOnceWithItsLaterEntry) {
    EXPECT_EQ(Profile().GetCurrentBoxLevel(), 0);
    // Four entries name three islands. The second entry for a overwrites the first, so its rating
    // is 3, and b and c show that a rating may be missing.
    Merge(Json::Parse(R"({"finishedIslands": [{"islandConfigId": "a", "rating": 1}, {"islandConfigId": "b"},
                                              {"islandConfigId": "a", "rating": 3}, {"islandConfigId": "c"}]})"));
    EXPECT_EQ(Profile().GetNumberOfFinishedIslands(), 3);
    EXPECT_EQ(Profile().ClientState.FinishedIslands().at("a").Rating, 3);
    EXPECT_EQ(Profile().GetCurrentBoxLevel(), 2);

    // There is no map here.
    EXPECT_EQ(Profile().GetNumberOfIslands(), 1);
    EXPECT_FALSE(Profile().HasFinishedAllIslands());
}

TEST_F(PlayerStateTest, TheBonusBoxFillsWithKillsAndCoolsDownUntilTheNextDay) {
    using enum BonusBoxHolder::EState;
    MetaGameGlobalConfig::Instance()->BonusBoxMaxAmount = 5;
    MetaGameGlobalConfig::Instance()->NumBonusBoxesPerDay = 2;
    // A reference is enough because merges update this holder in place; each call of stateAfter
    // reads the same object again.
    const BonusBoxHolder& box = Profile().ClientState.BonusBox;
    const auto stateAfter = [&](int kills, int openings) {
        Merge(Json::Object(
            {{"counters", Kills(kills)}, {"bonusBoxState", Json::Object({{"numTimesOpened", openings}})}}));
        return box.State();
    };
    GlobalFeatureToggleConfig::Instance()->FeatureToggleBonusBox = false;
    // With the feature off, neither the 7 kills nor the 2 openings matter, although either would
    // change the state below.
    EXPECT_EQ(stateAfter(7, 2), InProgress);

    GlobalFeatureToggleConfig::Instance()->FeatureToggleBonusBox = true;
    // Two openings use up the two boxes of the day, so the cooldown wins over the progress. The
    // kills still count: 3 of 5 gives 0.6.
    EXPECT_EQ(stateAfter(3, 2), Cooldown);
    EXPECT_FLOAT_EQ(box.Progress(), 0.6f);
    // The cooldown ends at midnight in server time, so at 18:00 it would be 6 hours. The exact
    // comparison needs a clock that doesn't move between the two reads.
    EXPECT_EQ(box.RemainingCooldown(), TimeSpan::FromDays(1) - Session::ServerTime().TimeOfDay());
    EXPECT_EQ(stateAfter(3, 1), InProgress);
    // The 7 kills are capped at the maximum of 5, so the surplus doesn't show in the amount.
    EXPECT_EQ(stateAfter(7, 1), Fullfilled);
    EXPECT_EQ(box.CurrentAmount(), 5);
    // There is no Settle here, because Busy is the state while the request is still waiting for
    // its answer.
    Profile().RequestStartOpenGachaBox();
    EXPECT_EQ(box.State(), Busy);
}

TEST_F(PlayerStateTest, WorkersTellWhoIsFreeAndWhichJobEndsSoonest) {
    // Built before the clock moves on, so this job started 20 seconds ahead of the one for late
    // and ends first.
    const Json early = WithJob(Trap("early"));
    Clock::Advance(TimeSpan::FromSeconds(20));
    // The first job belongs to no camp item, and the null worker added below must be skipped.
    // Listing late ahead of early makes sure that the soonest job is found by time and not by
    // position.
    Json workers = Builders({"gone", "late", "early", "twin"});
    workers["workers"].Add(Json());
    workers["workers"].Items()[0]["activeOpeningJob"] = "slow";
    workers["workers"].Items()[1]["activeOpeningJob"] = "quick";
    Merge(Json::Object({{"worker", workers},
                        {"campItems", Json::Array({WithJob(Trap("late")), early, Json(early).Set("itemId", "twin")})},
                        {"gachaBoxItems", Json::Array({Box("slow", "SilverBox", TimeSpan(1, 0, 0)),
                                                       Box("quick", "SilverBox", TimeSpan(0, 1, 0))})}}));

    const Workers& all = Profile().ClientState.Worker;
    // All four builders have an upgrade job, even if "gone" matches no trap, and the null entry
    // doesn't count as free. Only two of the four open a box, which leaves 2 for that work.
    EXPECT_EQ(all.GetAvailableWorkerCountFor(EWorkerType::UpgradeJob), 0);
    EXPECT_EQ(all.GetAvailableWorkerCountFor(EWorkerType::BoxOpening), 2);
    // The flag lets an item count the worker that is already busy with it. It helps late, which
    // has a worker, but not "other", which has none.
    EXPECT_TRUE(all.HasFreeWorkerFor(EWorkerType::UpgradeJob, GameItemIdentifier("late"), true));
    EXPECT_FALSE(all.HasFreeWorkerFor(EWorkerType::UpgradeJob, GameItemIdentifier("late"), false));
    EXPECT_FALSE(all.HasFreeWorkerFor(EWorkerType::UpgradeJob, GameItemIdentifier("other"), true));
    EXPECT_EQ(all.GetUpgradingItemLeastTimeLeftForJob(), Placed("early"));
    EXPECT_EQ(all.GetUpgradingItemLeastTimeLeftForBoxOpening()->ItemId().Id, "quick");
    // Index 2 is the worker for early. It opens no box, and the missing job is written as null and
    // not left out.
    EXPECT_EQ(GameJson::SerializeObject(all.Worker[2], false),
              R"({"activeUpgradeJob":"early","activeOpeningJob":null})");
}

TEST_F(PlayerStateTest, AStateSurvivesItsOwnJsonAndTheSameTextMergesOnce) {
    Merge(Json::Object({{"name", "Ann"},
                        {"inventoryItems", Json::Array({Item("Gems", 12)})},
                        {"campItems", Json::Array({WithJob(Trap("a"))})},
                        {"counters", Kills(2)},
                        {"heroConfigs", Json::Array({Loadout()})},
                        {"gachaBoxItems", Json::Array({Box("box", "WoodenBox")})}}));
    const std::string json = Profile().Serialize();
    // The copy is a separate profile. Its trap must be upgrading again, which shows that the
    // running job survives the round trip as well as plain values do.
    const auto copy = PlayerProfile::DeserializeNew(json);
    EXPECT_EQ(copy->Name(), "Ann");
    EXPECT_EQ(copy->GetCurrency(IdOf("Gems")), 12);
    EXPECT_TRUE(copy->FindCampItem(GameItemIdentifier("a"))->IsUpgrading());
    EXPECT_EQ(copy->ClientState.GetCounterValue(CounterType::ZOMBIES_KILLED), 2);

    // "Aa" and "BB" have the same hash.
    Signal<PlayerStateChangedEvent>::Event += {this, [this](const auto&) { Outcomes.push_back(Profile().Name()); }};
    // The second "Aa" is the same text and is skipped, so it raises no signal. "BB" must get
    // through, which would fail if texts were told apart by their hash alone.
    for (const char* name : {"Aa", "Aa", "BB"}) {
        Profile().Client_UpdatePlayerState(State(Json::Object({{"name", name}})).ToString());
    }
    EXPECT_THAT(TakeOutcomes(), ElementsAre("Aa", "BB"));
}

TEST_F(PlayerStateTest, CompanionsAreLinkedAndCoolDownByTheStatesRecords) {
    MetaGameGlobalConfig::Instance()->CompanionCooldownInHours = 24;
    Merge(Json::Object({{"inventoryItems", Json::Array({Item("Tarvo", 1, 4)})},
                        {"usedHeroCompanions", Json::Array({Json::Object({{"playerProfileId", "OWN"},
                                                                          {"usedAt", Date(TimeSpan(-25, 0, 0))}})})}}));
    // Takes the Shotgun away so that the player's own companion has a weapon level of 0, which
    // can't be confused with the 9 in the entries.
    Profile().ClientState.LocalServer_RemoveInventoryItem(Owned("Shotgun")->ItemId());
    const auto entry = [](std::string id, std::string type, std::string player) {
        return Json::Object({{"id", id},
                             {"type", type},
                             {"playerProfileId", player},
                             {"heroConfigId", IdOf("Tarvo").Id()},
                             {"heroLevel", 9},
                             {"weaponLevel", 9},
                             {"lastUse", Date(TimeSpan(-2, 0, 0))}});
    };
    AvailableCompanions& list = Profile().AvailableCompanions();
    EXPECT_TRUE(list.HasUsableCompanion());
    // All entries claim level 9 and a last use two hours ago. The hero of "lost" is unknown, which
    // logs the error expected below.
    list.Init(GameJson::Deserialize<std::vector<AvailableCompanion>>(
        Json::Array({entry("own", "novel", ""), entry("ann", "friend", "Ann"), entry("nobody", "FRIEND", ""),
                     entry("lost", "Other", "x").Set("heroConfigId", "unknown")})
            .ToString()));
    ExpectError("Couldn't companion to config");

    // The player's own companion takes its levels from the owned items, 4 for Tarvo and 0 for the
    // missing Shotgun. The weapon is filled in although the entry names none.
    EXPECT_EQ(list.Companions[0].HeroLevel, 4);
    EXPECT_EQ(list.Companions[0].WeaponLevel, 0);
    EXPECT_EQ(list.Companions[0].WeaponConfig->ConfigId, IdOf("Shotgun"));
    // Player ids are compared without regard to case. An empty id finds nothing, even though two
    // entries have an empty one.
    EXPECT_EQ(list.FindCompanionFromPlayer("ANN")->HeroLevel, 9);
    EXPECT_FALSE(list.FindCompanionFromPlayer(""));
    // 24 hours of cooldown less the 2 since the last use leave 22. The tolerance of 0.01 hours is
    // 36 seconds.
    EXPECT_NEAR(list.Companions[1].CooldownLeft().TotalHours(), 22, 0.01);
    EXPECT_FALSE(list.HasUsableCompanion());
    // An id that isn't in the list counts as usable, so a true result doesn't prove that the
    // companion exists.
    EXPECT_TRUE(list.IsUsableCompanion("unlisted"));

    // Update replaces the times from the entries with the records of the state. The own companion
    // was used 25 hours ago, so its cooldown is an hour past; Ann has no record, so her last use
    // is cleared.
    list.Update(Profile().ClientState);
    EXPECT_LT(list.Companions[0].CooldownLeft(), TimeSpan::Zero());
    EXPECT_FALSE(list.Companions[1].LastUsedTime);
    EXPECT_TRUE(list.IsUsableCompanion("ANN"));
    EXPECT_FALSE(list.IsUsableCompanion("nobody"));
}

TEST_F(PlayerStateTest, StandByCompanionsAreOneFreshStrangerPerHero) {
    Merge(Json::Object({{"inventoryItems", Json::Array({Item("Tarvo", 1, 3), Item("Shotgun", 1, 2)})}}));
    AvailableCompanions list;
    list.InitDefault();
    // Copied as a string, because the next InitDefault fills the list anew and the first id would
    // be gone.
    const std::string firstStranger = list.Companions.at(0).PlayerProfileId;
    list.InitDefault();

    ASSERT_EQ(list.Companions.size(), PlayerHeroLibrary::AllConfigs().size());
    const AvailableCompanion& tarvo = list.Companions.at(0);
    EXPECT_EQ(tarvo.HeroItemConfigId, IdOf("Tarvo"));
    EXPECT_EQ(tarvo.PlayerName, "<unknown>");
    // Equal length but different text shows that each InitDefault makes up a new id of the same
    // form.
    EXPECT_EQ(tarvo.PlayerProfileId.size(), firstStranger.size());
    EXPECT_NE(tarvo.PlayerProfileId, firstStranger);
    EXPECT_EQ(tarvo.WeaponConfigId, IdOf("Shotgun"));
    EXPECT_EQ(tarvo.WeaponConfig->ConfigId, IdOf("Shotgun"));
    EXPECT_FALSE(tarvo.CompanionPrefab.IsNullOrEmpty());
    // A default hero takes the levels of the player's own items.
    EXPECT_EQ(tarvo.HeroLevel, 3);
    EXPECT_EQ(tarvo.WeaponLevel, 2);
    EXPECT_TRUE(tarvo.IsValid());
    EXPECT_TRUE(list.HasUsableCompanion());
}

TEST_F(PlayerStateTest, AJobIsTimedByTheBuyConfigOfACampItemAndTheUpgradeConfigOfAnyOther) {
    Merge(Json::Object({{"inventoryItems", Json::Array({WithJob(Item("Shotgun", 1, 1))})},
                        {"campItems", Json::Array({WithJob(Trap("a"))})}}));
    const Shared<CampItem> trap = Placed("a");
    const Shared<InventoryItem> weapon = Owned("Shotgun");
    EXPECT_EQ(Job::GetConfig(*trap), trap->GetBuyConfig());
    // Guards the check above: if both configs were the same object, that check would pass
    // whichever one the job picked.
    EXPECT_NE(Job::GetConfig(*trap), trap->GetUpgradeConfig());
    EXPECT_EQ(Job::GetConfig(*weapon), weapon->GetUpgradeConfig());

    // An empty object is a valid job, and its missing start time is the earliest date and not the
    // current time.
    const Job fresh = GameJson::Deserialize<Job>("{}");
    EXPECT_EQ(fresh.StartTime, DateTime::MinValue());
    const Job read = GameJson::Deserialize<Job>(R"({"instantFinish":true,"targetLevel":3})");
    EXPECT_TRUE(read.InstantFinish);
    EXPECT_EQ(read.TargetLevel, 3);
}

} // namespace
} // namespace Vantreel
