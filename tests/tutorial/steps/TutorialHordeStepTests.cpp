/*
 * Tests the steps that load a hand-made horde and wait for its death, first in isolation and then
 * in a whole level. The first fixture calls the entry generator directly and checks the timeline
 * of spawns and pauses that it builds from groups. The level test carries a horde from the build
 * phase through the fight to the last death. Its lanes stay paused until the test releases them,
 * so no zombie lives before that.
 */
#include "framework/content/ContentManager.h"
#include "game/actors/zombie/Zombie.h"
#include "game/level/hordes/Spawner.h"
#include "support/ActionLevelTest.h"
#include "support/HeroTest.h"
#include "tutorial/steps/TutorialScript.h"
#include "tutorial/steps/fight/TutorialKillZombies.h"
#include "tutorial/steps/fight/TutorialLoadSpawner.h"

namespace Vantreel {
namespace {

// Lanes and waves count from 1 here but from 0 in the generated entries: lane 8 becomes LaneIndex
// 7 and wave 2 becomes VisualWave 1. The pause takes effect only when the group right before is an
// earlier wave on the same lane.
TutorialLoadSpawner::Group Walkers(int lane, int wave, int amount, float pause = 3.0f) {
    return {.Lane = lane,
            .Wave = wave,
            .PauseBeforeNewWave = pause,
            .ZombieConfig = WeakAssetReference::CreateFromGUID(
                ContentManager::ToGuid("Assets/GameDesign/Zombies/Config_Zombie_Walker.asset")),
            .Amount = amount};
}

class TutorialHordeEntriesTest : public HeroTest {
protected:
    // Replaces the groups of the shared step rather than adding to them, so each call yields the
    // timeline of its own groups alone.
    std::vector<SpawnerEntry> Entries(std::vector<TutorialLoadSpawner::Group> groups) const {
        Horde->Groups = std::move(groups);
        return Horde->GenerateSpawnerEntries();
    }

    Ref<TutorialLoadSpawner> Horde = Make<TutorialLoadSpawner>("Horde");
};

TEST_F(TutorialHordeEntriesTest, ANewWaveOnTheSameLaneWaitsForTheLaneToEmptyAndThenPauses) {
    // Three walkers give four entries, because the wait is an entry of its own. With a spacing of
    // s, the walkers of the first wave come at 0 and s, the wait for an empty lane at 2s and the
    // last walker at 2s + 3.
    const std::vector<SpawnerEntry> entries = Entries({Walkers(1, 1, 2), Walkers(1, 2, 1, 3.0f)});
    ASSERT_EQ(entries.size(), 4u);
    const float spacing = entries[1].Time - entries[0].Time;
    EXPECT_EQ(entries[0].Time, 0.0f);
    EXPECT_GT(spacing, 0.0f);
    EXPECT_FALSE(entries[2].IsSpawnZombie());
    EXPECT_EQ(entries[2].ContinueCondition, EContinueCondition::LaneEmpty);
    EXPECT_FLOAT_EQ(entries[2].Time, entries[1].Time + spacing);
    EXPECT_FLOAT_EQ(entries[3].Time, entries[2].Time + 3.0f);
    EXPECT_EQ(entries[3].VisualWave, 1);
    EXPECT_NE(entries[0].SidewayOffset, entries[1].SidewayOffset) << "spread sideways";
}

TEST_F(TutorialHordeEntriesTest, OnlyTheSameLaneRightBeforeGivesAPause) {
    // The second wave on lane 1 follows a group on lane 2, and lane 8 has no earlier wave, so no
    // wait is inserted and four groups of one give exactly four entries.
    const std::vector<SpawnerEntry> entries =
        Entries({Walkers(1, 1, 1), Walkers(2, 1, 1), Walkers(1, 2, 1), Walkers(8, 2, 1)});
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_TRUE(std::ranges::all_of(entries, &SpawnerEntry::IsSpawnZombie));
    EXPECT_EQ(entries[1].LaneIndex, 1);
    EXPECT_EQ(entries[3].LaneIndex, 7);
}

/// The beach, on which the tutorial loads its own horde in the build phase.
constexpr int TutorialLaneCount = 8;

class TutorialHordeLevelTest : public ActionLevelTest {
protected:
    static Ref<Spawner> LevelSpawner() { return Game().Spawner; }
};

TEST_F(TutorialHordeLevelTest, AHandMadeHordeWaitsOnHeldLanesAndItsDeadCountOnceTheirBodiesHaveGone) {
    OpenLevel();
    const TutorialScript Script("Tutorial");
    Script.Add<TutorialLoadSpawner>("Horde")->Groups = {Walkers(1, 1, 2)};
    const auto kills = Script.Add<TutorialKillZombies>("Kill all");
    kills->CheckAllLanes = true;
    Script.Start();
    Step(3);
    const Ref<Spawner> spawner = LevelSpawner();
    // Without a used lane the loops below would pass without checking anything.
    ASSERT_GT(spawner->UsedLaneCount(), 0);
    // The counter runs over the used lanes only; GetLaneIndex turns it into the lane number that
    // the pause calls expect.
    for (int used = 0; used < spawner->UsedLaneCount(); ++used) {
        EXPECT_TRUE(spawner->GetLanePaused(spawner->GetLaneIndex(used)));
    }
    EXPECT_FALSE(kills->AreAllZombiesDead()) << "prepared zombies are not killed ones";

    StartFight();
    StepSeconds(5);
    EXPECT_EQ(spawner->LivingZombieCount(), 0) << "the lanes are held";
    for (int used = 0; used < spawner->UsedLaneCount(); ++used) {
        spawner->SetLanePaused(spawner->GetLaneIndex(used), false);
    }

    Spawner::Zombies zombies;
    for (int lane = 0; lane < TutorialLaneCount; ++lane) {
        // The calls add to one list, so it ends up holding the zombies of all eight lanes.
        spawner->GetZombiesForLane(lane, zombies, false);
    }
    ASSERT_EQ(zombies.size(), 4u) << "the command line's two and the tutorial's two";
    const auto allReleasedAndDead = [&] {
        return std::ranges::all_of(
            zombies, [](const Ref<Zombie>& zombie) { return zombie && !zombie->IsPrespawn() && zombie->IsDead(); });
    };
    // The 900 frames are a cap that keeps a failure from looping forever; the assertion after the
    // loop tells which of the two ended it. Kills come after the frame and the script check, so
    // the script has had no frame yet in which everything was dead.
    for (int frame = 0; frame < 900 && !allReleasedAndDead(); ++frame) {
        Step();
        EXPECT_TRUE(Script.IsRunning());
        // Works on a copy, so a death may change the spawner's own list while the loop is running.
        for (const Ref<Zombie>& zombie : spawner->GetLivingZombiesCopy()) {
            if (zombie && zombie->IsAlive()) {
                zombie->InstantDie({.OpContext = OperationContext(zombie)});
            }
        }
    }
    ASSERT_TRUE(allReleasedAndDead());
    // A body that vanishes leaves the spawned state, and must still count.
    zombies.front()->Despawn(false);
    ASSERT_FALSE(zombies.front()->IsSpawned());
    EXPECT_TRUE(kills->AreAllZombiesDead());
    Step(2);
    EXPECT_FALSE(Script.IsRunning());
}

} // namespace
} // namespace Vantreel
