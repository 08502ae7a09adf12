/*
 * Plays a real fight, or feeds the trackers by hand, and checks what they report. The report tests
 * go through GameDataTracker, whose data is sent to the test server and read back from the client
 * events stored there. The last two tests need no server answer: one drives
 * ActionSessionEventTracker by firing signals, the other calls GameEventsTracker directly, and
 * both compare counters.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "framework/signals/Signal.h"
#include "game/actors/hero/Hero.h"
#include "game/actors/zombie/Zombie.h"
#include "game/ai/behaviours/AggroBehaviour.h"
#include "game/building/TrapConfig.h"
#include "game/level/hordes/Spawner.h"
#include "platform/telemetry/ActionSessionEventTracker.h"
#include "platform/telemetry/GameDataTracker.h"
#include "platform/telemetry/GameEventsTracker.h"
#include "support/ActionLevelTest.h"
#include "ui/hud/PlaceButtonSignals.h"
#include "ui/hud/VictoryDefeatSplashScreen.h"

namespace Vantreel {
namespace {

using ActivationType = GameDataTracker::eActivationType;

class BattleTelemetry : public ActionLevelTest {
protected:
    // The tracker keeps its data behind static calls, so it outlives a test. Without this reset,
    // damage added by one test could appear in the samples of the next one in the same process.
    BattleTelemetry() { GameDataTracker::ResetData(); }

    static void SendSamples(bool enabled) {
        GlobalFeatureToggleConfig::Instance()->SendBattleActivationDataToSplunk = enabled;
    }

    /// The events with that name that the server has accepted, in order.
    std::vector<Json> Received(std::string_view name) const {
        // Events that were handed over just before the call need some steps to reach the server;
        // read at once, they would be missing.
        Step(12);
        // The server's list holds everything accepted so far, not only what is new since the last
        // call. Tests that call this repeatedly therefore expect totals, such as 1 battle and then
        // 2.
        const Json all = GameServer.Memory().Get("clientEvents");
        std::vector<Json> events;
        for (const Json& event : all.Items()) {
            if (event.Get("eventName") == Json(name)) {
                events.push_back(event);
            }
        }
        return events;
    }

    /// Kills each zombie as it appears, as a blow would, until the fight is finished.
    static void KillEveryZombie() {
        // The condition does the killing itself. It is evaluated again while the game steps, so
        // zombies that spawn later are killed too.
        const bool isFinished = StepUntil(
            [] {
                // The loop walks a copy, so a death that changes the spawner's own list cannot
                // disturb the iteration.
                for (const Ref<Zombie> zombie : Game().Spawner->GetLivingZombiesCopy()) {
                    if (zombie && !zombie->IsDead()) {
                        zombie->InstantDie({.OpContext = OperationContext(zombie)});
                    }
                }
                return Fight().IsFinished();
            },
            30.0f);
        // A fatal assertion returns only from this helper, which must be void for it to compile.
        // After a timeout the calling test still goes on.
        ASSERT_TRUE(isFinished);
    }

    /// Each sample as "type item cycle damage charges".
    std::vector<std::string> Samples() const {
        std::vector<std::string> samples;
        for (const Json& sample : Received("BattleActivation")) {
            // Whole floats print without decimals: damage 1.0 in cycle 0 with no charges gives
            // "Companion Bite 0 1 0".
            samples.push_back(Format("{0} {1} {2} {3} {4}", sample.At("activationType").AsString(),
                                     sample.At("itemName").AsString(), sample.At("reloadCycle").AsInt(),
                                     sample.At("damage").AsFloat(), sample.At("usedCharges").AsInt()));
        }
        return samples;
    }
};

TEST_F(BattleTelemetry, AFoughtBattleIsReportedOnceWithWhatWasPlayed) {
    SendSamples(true);
    StartFight();
    // The sample's consumables have no prefab to show on the HUD yet; that is no concern of the report.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Unable to load consumable")));
    KillEveryZombie();
    // The splash may count as shown before the result has given it what its closing calls.
    ASSERT_TRUE(
        StepUntil([] { return static_cast<bool>(ModelOf(*VictoryDefeatSplashScreen::Instance()).CloseCallback); }));
    CloseSplash();
    // The extra time lets a second report arrive, if one were sent, so that the size check below
    // would notice it.
    StepSeconds(2);

    const std::vector<Json> battles = Received("BattleFinished");
    ASSERT_EQ(battles.size(), 1u);
    const Json& battle = battles[0];
    EXPECT_EQ(battle.At("killedZombies"), Json(2));
    EXPECT_EQ(battle.At("playerWon"), Json(true));
    // The horde has a single kind of zombie, and its count of 2 agrees with the two kills above.
    EXPECT_EQ(battle.At("hordeComposition").Size(), 1u);
    EXPECT_EQ(battle.At("hordeComposition").Members().front().Value, Json(2));
    EXPECT_EQ(battle.At("trapsUsed"), Json("none"));
    // Taken along and never used.
    EXPECT_EQ(battle.At("consumablesUsed"), Json::Object({{"Healthpack", 0}, {"Firebomb", 0}}));
    EXPECT_EQ(battle.At("selectedWeapon"), Json("Shotgun"));
    EXPECT_EQ(battle.At("companionUsed"), Json(false));
    EXPECT_EQ(battle.At("variationId"), Json("Beach_Open"));
    EXPECT_EQ(battle.At("eventName"), Json("BattleFinished"));
}

TEST_F(BattleTelemetry, DamageIsSampledPerSkillActorAndCycleWhenEnabled) {
    // A report needs the mission parameters: at the end of this test, after they are reset,
    // sending adds nothing and the count stays at 2.
    GameMain::SetParameters(Level);
    SendSamples(true);
    // The same text would come of both names and hashes run together.
    GameDataTracker::AddDamageToCycle(ActivationType::Player, nullptr, "Fire1", 2, 5.5f, 23);
    // Joined as text, "Fire1" with 23 and "Fire12" with 3 would both read "Fire123". The separate
    // samples expected below show that the two are kept apart.
    GameDataTracker::AddDamageToCycle(ActivationType::Player, nullptr, "Fire12", 0, 3.0f, 3);
    // Type, item, cycle and hash equal those of the first call, so the charges join its damage in
    // one sample: 5.5 and 4.
    GameDataTracker::AddChargesToCycle(ActivationType::Player, nullptr, "Fire1", 2, 4, 23);
    GameDataTracker::AddDamageToCycle(ActivationType::Companion, nullptr, "Bite", 0, 1.0f, 7);
    GameDataTracker::SendGameData();

    EXPECT_EQ(Received("BattleFinished").size(), 1u);
    // Fire1 was used only in cycle 2, yet the two cycles before it are sent as empty samples, and
    // both show 0 as their cycle. The order is fixed as well: Companion comes before Player
    // although it was added last.
    EXPECT_THAT(Samples(), testing::ElementsAre("Companion Bite 0 1 0", "Player Fire1 0 0 0", "Player Fire1 0 0 0",
                                                "Player Fire1 2 5.5 4", "Player Fire12 0 3 0"));
    EXPECT_EQ(Received("BattleActivation").front().At("itemLevel"), Json(1));

    SendSamples(false);
    // With sampling off, the battle itself is still reported, while the 5 samples are those of the
    // first send.
    GameDataTracker::SendGameData();
    EXPECT_EQ(Received("BattleFinished").size(), 2u);
    EXPECT_EQ(Received("BattleActivation").size(), 5u);

    GameMain::ResetParameters();
    GameDataTracker::SendGameData();
    EXPECT_EQ(Received("BattleFinished").size(), 2u);
}

// A camp mission of no island horde, in a level prepared without a battle id, has neither to report.
TEST_F(BattleTelemetry, ABattleWithoutAnIslandHordeOrABattleIdWritesBothAsNull) {
    // Checks the premise, as a sample level with a horde id would make the null check below fail
    // for another reason.
    ASSERT_TRUE(Level.IslandHordeId.empty());
    GameMain::SetParameters(Level);
    GameMain::BattleId.clear();
    GameDataTracker::SendGameData();

    const std::vector<Json> battles = Received("BattleFinished");
    ASSERT_EQ(battles.size(), 1u);
    for (const char* const key : {"hordeId", "battleId"}) {
        // A key that is absent and a key that holds null are different answers, and the report
        // must write the null.
        ASSERT_TRUE(battles[0].Has(key)) << key;
        EXPECT_TRUE(battles[0].At(key).IsNull()) << key << " is " << battles[0].At(key).ToString();
    }
}

TEST_F(BattleTelemetry, TheSessionTrackerCountsUntilItIsDisposed) {
    ActionSessionEventTracker tracker;
    const Ref<TrapConfig> trap = DataAsset::Create<TrapConfig>();
    // A kill by a trap counts in the total and for the trap. The next one names no killer and
    // counts in the total alone, which gives 2, 1 and 0 for the player.
    Signal<>::Fire(ZombieKillsEvent{.KillerActorConfig = trap});
    Signal<>::Fire(ZombieKillsEvent{});
    Signal<>::Fire(PlayerTookAggroEvent{});
    Signal<>::Fire(ItemConsumedSignal(IdOf("Healthpack")));
    Signal<>::Fire(CompanioUnlockErrorSignal{""});
    Signal<>::Fire(CompanioUnlockErrorSignal{"dog"});

    tracker.Dispose();
    // A second Dispose must do no harm, and the counts gathered before it stay readable.
    tracker.Dispose();
    // Fired after the tracker has let go, these two must change nothing: one consumable stays one,
    // and no companion counts as used.
    Signal<>::Fire(ItemConsumedSignal(IdOf("Healthpack")));
    Signal<>::Fire(CompanionUsedSignal{});

    const SessionTrackingData data = tracker.TrackingData();
    EXPECT_EQ(data.KilledZombies, 2);
    EXPECT_EQ(data.KilledZombiesByTrap, 1);
    EXPECT_EQ(data.KilledZombiesByPlayer, 0);
    EXPECT_TRUE(data.PlayerWasDetected);
    EXPECT_EQ(data.ConsumablesUsedAmount, 1);
    EXPECT_EQ(data.ConsumedItems.size(), 1u);
    EXPECT_EQ(data.UnlockCompanionErrors.size(), 1u);
    EXPECT_FALSE(data.CompanionUsed);
}

TEST_F(BattleTelemetry, TheLevelsKillCounterCountsOnlyZombiesAndTheirKillers) {
    StartFight();
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Unable to load consumable")));
    // Stops the test if no zombie appears, since front() on an empty list is undefined.
    ASSERT_TRUE(StepUntil([] { return !Game().Spawner->GetLivingZombiesCopy().empty(); }, 30));
    const Ref<Zombie> zombie = Game().Spawner->GetLivingZombiesCopy().front();
    const Ref<Hero> hero = FindObjectOfType<Hero>();
    ASSERT_TRUE(hero);

    const Ref<GameEventsTracker> tracker = GameEventsTracker::Instance();
    EXPECT_EQ(tracker->GetSceneObject().Name(), "zzz_GameEventsTraker");
    // A second instance would split the counts between two objects.
    EXPECT_EQ(GameEventsTracker::Instance(), tracker);
    // The killer comes first and the victim second. The first call has no victim and the second
    // kills the hero, so neither counts. The third and fourth kill a zombie, which gives 2, and
    // only the fourth has the hero as killer, which gives 1.
    tracker->OnKill(hero, nullptr);
    tracker->OnKill(zombie, hero);
    tracker->OnKill(nullptr, zombie);
    tracker->OnKill(hero, zombie);
    EXPECT_EQ(tracker->AllKilledZombies(), 2);
    EXPECT_EQ(tracker->AllKilledZombiesByPlayer(), 1);
    EXPECT_EQ(tracker->AllKilledZombiesByTrap(), 0);
}

} // namespace
} // namespace Vantreel
