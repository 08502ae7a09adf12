/*
 * Plays entries through a Spawner in a small level with two lanes and checks which zombies it
 * releases, counts and announces. A test loads entries, moves the simulation on with the step
 * calls, then reads the counts or the events that its listeners collected. Deaths and despawns
 * reach the counts during a step, so the tests step after each of them before they read. The last
 * test runs the same kind of entries with no level at all.
 */
#include "engine/physics/Collider.h"
#include "game/EngineLayers.h"
#include "game/actors/zombie/Zombie.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/ai/AIConfig.h"
#include "game/level/ZombieLane.h"
#include "game/level/hordes/HordeGenerator.h"
#include "game/level/hordes/Spawner.h"
#include "support/HeroTest.h"
#include "support/MathMatchers.h"
#include "support/TestLevel.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// Two lanes that lead east. The zombies stay where they enter.
class SpawnerTest : public HeroTest {
protected:
    // Members are initialised before this body runs, so Walker is already set although it is
    // declared further down.
    SpawnerTest() { Walker->AI->Behaviours.clear(); }

    Spawner::Entry Zombie(float time, int lane = 0, int wave = 0) const {
        return {.Time = time, .LaneIndex = lane, .ZombieConfig = Walker, .VisualWave = wave, .WaveIdx = wave};
    }

    // Leaves ZombieConfig unset, so the entry is a gate in the timeline and releases nothing.
    // LaneIndex keeps its default, which the condition test takes to be lane 0.
    static Spawner::Entry Await(EContinueCondition condition, float time) {
        return {.Time = time, .ContinueCondition = condition};
    }

    void Load(const std::vector<Spawner::Entry>& entries) { Horde->Load(entries); }
    void Kill(int livingIndex = 0) { Hit(Horde->GetLivingZombie(livingIndex), 10000); }

    auto Notes(std::string event) {
        return [this, event](int number) { Events.push_back(Format("{0} {1}", event, number)); };
    }

    const TestLevel Level{{"##########", "#1......G#", "#........#", "#2.......#", "##########"}};
    const Ref<ZombieConfig> Walker = ZombieKind("Walker");
    const Ref<Spawner> Horde = Make<Spawner>();
    std::vector<std::string> Events;
};

TEST_F(SpawnerTest, ALargeHordeIsPreparedAtOnceButNeverHasMoreThanThirtyAlive) {
    HordeGenerator::Inputs inputs;
    inputs.Settings.LaneCount = 2;
    inputs.Settings.MaxTypes = 1;
    inputs.Settings.RegularToSpiceRatio = 0;
    // Forty times one walker's power, with a single type and a single wave that takes the whole
    // share, comes to forty entries.
    inputs.Settings.Power = 40.0f * static_cast<float>(Walker->Power);
    inputs.Settings.ZombieConfigsRegularGroup = {Walker};
    inputs.Settings.Waves = {{.Percent = 1, .Lanes = 2}};
    Load(HordeGenerator::GenerateSpawnerEntries(inputs).Entries);

    Spawner::Zombies prepared;
    Horde->GetZombiesForWave(0, prepared);
    ASSERT_THAT(prepared, SizeIs(40));
    EXPECT_TRUE(
        std::ranges::none_of(prepared, [](auto zombie) { return zombie->GetSceneObject().ActiveInHierarchy(); }));

    std::vector<Vector3> entrances;
    Horde->ZombieSpawned += [&](Ref<Vantreel::Zombie> zombie) {
        // Both lanes report through the same event, so the other lane is filtered out. The offsets
        // then show two zombies of one lane entering 0.6 to either side of its middle.
        if (zombie->Lane() == Spawner::GetLane(0)) {
            entrances.push_back(zombie->Position() - zombie->Lane()->StartPoint());
        }
    };
    StepSeconds(12);
    EXPECT_EQ(Horde->LivingZombieCount(), 30);
    EXPECT_THAT(entrances.at(0), IsAt(0, 0, 0.6f));
    EXPECT_THAT(entrances.at(1), IsAt(0, 0, -0.6f));

    // With thirty alive, the last ten come out only as kills make room, hence the wait for a
    // living zombie before each kill.
    for (int kill = 0; kill < 40; ++kill) {
        ASSERT_TRUE(StepUntil([&] { return Horde->LivingZombieCount() > 0 && Horde->GetLivingZombie(0)->IsAlive(); }));
        Step();
        Kill();
        Step(2);
    }
    StepSeconds(10);
    EXPECT_EQ(Horde->KilledZombieCount(), 40);
    EXPECT_EQ(Horde->LivingZombieCount(), 0);
    EXPECT_EQ(Horde->GetMaxLivingZombieCount(), 30);
}

TEST_F(SpawnerTest, WavesAndLanesAreAnnounced) {
    Horde->NextWaveForLaneStarted += Notes("wave started");
    Horde->WaveEnded += Notes("wave ended");
    Horde->LaneStarted += Notes("lane started");
    Horde->LaneEnded += Notes("lane ended");
    Horde->AllLanesFinished += [this] { Events.emplace_back("finished"); };
    // Lane index 3 lies past the two lanes and is expected in lane 1, the remainder of 3 divided
    // by 2.
    Load({Zombie(0, 3), Zombie(1, 3), Zombie(2, 0, 1)});
    EXPECT_EQ(Horde->WaveCount(), 2);

    for (int zombie = 0; zombie < 2; ++zombie) {
        // The kills fall at about 0.7 and 1.4 seconds, after the entries due at 0 and 1. The last
        // second takes the clock to 2.4, past the third entry.
        StepSeconds(0.7f);
        EXPECT_EQ(Horde->GetLivingZombie(0)->Lane(), Spawner::GetLane(1));
        Kill();
    }
    StepSeconds(1);
    // The third zombie is still alive here, so "finished" appears without a "wave ended 1".
    EXPECT_THAT(Events, ElementsAre("wave started 0", "lane started 0", "lane ended 0", "wave ended 0",
                                    "wave started 1", "lane ended 1", "lane started 1", "finished"));
    EXPECT_EQ(Horde->Wave(), 1);
}

TEST_F(SpawnerTest, AConditionHoldsOnlyItsOwnLaneWithTheClockStopped) {
    Load({Await(EContinueCondition::SurvivorNearby, 1), Zombie(2), Await(EContinueCondition::LaneEmpty, 2), Zombie(2),
          Zombie(3, 1)});
    StepSeconds(4);
    EXPECT_NEAR(Horde->GetLaneTime(0), 1, 0.1f);
    EXPECT_EQ(Horde->GetLivingZombieCountOnLane(0), 0);
    EXPECT_EQ(Horde->GetLivingZombieCountOnLane(1), 1);

    const auto survivor = Make<SphereCollider>();
    survivor->GetSceneObject().SetLayer(EngineLayers::SurvivorSkillCollider);
    // Lane 0 goes on from about 1, releases its first zombie at 2 and is held there again, because
    // that zombie keeps the lane from being empty.
    survivor->GetTransform().SetPosition(Spawner::GetLane(0)->TriggerCenterB);
    StepSeconds(3);
    EXPECT_EQ(Horde->GetLivingZombieCountOnLane(0), 1);
    EXPECT_FALSE(Horde->AllTimeslinesHaveEnded());

    // Index 0 is the zombie of lane 1, which came out while lane 0 was held. Index 1 is the one
    // whose death empties lane 0.
    Kill(1);
    Step(2);
    EXPECT_TRUE(Horde->AllTimeslinesHaveEnded());
}

TEST_F(SpawnerTest, APauseDefersReleasesAndCounting) {
    Load({Zombie(0), Zombie(0, 1)});
    Horde->SetLanePaused(1, true);
    Step(5);
    EXPECT_EQ(Horde->LivingZombieCount(), 1);

    Horde->SetPaused(true);
    // The pause of the whole horde outweighs the lane's release: the zombie due at 0 stays back,
    // and the despawn below is not counted yet.
    Horde->SetLanePaused(1, false);
    Horde->GetLivingZombie(0)->Despawn(true);
    StepSeconds(5);
    EXPECT_EQ(Horde->KilledZombieCount(), 0);
    EXPECT_FALSE(Horde->AllTimeslinesHaveEnded());

    Horde->SetPaused(false);
    Step();
    EXPECT_EQ(Horde->KilledZombieCount(), 1);
    EXPECT_EQ(Horde->LivingZombieCount(), 1);
}

TEST_F(SpawnerTest, AZombieThatAListenerKillsIsCountedEvenIfTheListenerThrows) {
    Load({Zombie(0), Zombie(1)});
    Step(5);
    // Added after the first zombie is out, so it runs for the second alone.
    Horde->ZombieSpawned += [this](auto) {
        Kill();
        throw InvalidOperationError("clumsy");
    };
    StepSeconds(2);
    ExpectError("Spawner caught exception while calling an event()");
    EXPECT_EQ(Horde->KilledZombieCount(), 1);
    EXPECT_EQ(Horde->LivingZombieCount(), 1);
}

TEST_F(SpawnerTest, ADeathThatNamesNoZombieIsCountedWhenTheBodyGoes) {
    Load({Zombie(0)});
    Step(5);
    const Ref<Vantreel::Zombie> zombie = Horde->GetLivingZombie(0);
    // The empty argument names no zombie, so the count of the living still holds it after two
    // steps.
    zombie->InstantDie({});
    Step(2);
    EXPECT_EQ(Horde->LivingZombieCount(), 1);

    zombie->Despawn(true);
    Step(2);
    EXPECT_EQ(Horde->KilledZombieCount(), 1);
    EXPECT_EQ(Horde->LivingZombieCount(), 0);
}

TEST_F(SpawnerTest, ASecondLoadKeepsTheZombiesOfTheFirst) {
    Load({Zombie(9)});
    Spawner::Zombies zombies;
    Horde->GetZombiesForLane(0, zombies, true);
    Load({Zombie(9)});
    // The call appends: one zombie from the first call and two from this one make three, with the
    // zombie of the first load in the list twice.
    Horde->GetZombiesForLane(0, zombies, true);
    ASSERT_THAT(zombies, SizeIs(3));
    EXPECT_EQ(zombies[1], zombies[0]);
    EXPECT_EQ(zombies[0]->GetTransform().Parent()->ChildCount(), 2);
}

using SpawnerWithoutLevelTest = HeroTest;

TEST_F(SpawnerWithoutLevelTest, EntriesArePlayedButSpawnNothing) {
    const auto horde = Make<Spawner>();
    // Without a level no survivor can come near a lane, yet the condition must not hold up the
    // entry after it.
    horde->Load(std::vector<Spawner::Entry>{{.ContinueCondition = EContinueCondition::SurvivorNearby},
                                            {.ZombieConfig = ZombieKind("Walker")}});
    Step();
    EXPECT_TRUE(horde->AllTimeslinesHaveEnded());
    EXPECT_EQ(horde->LivingZombieCount(), 0);
}

} // namespace
} // namespace Vantreel
