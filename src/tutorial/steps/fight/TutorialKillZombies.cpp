/*
 * Checks on each `Run` whether the chosen zombies are dead and holds no progress of its own.
 * Depending on the switches, it asks the spawner for the zombies of one or all lanes, or looks at
 * a fixed list.
 */
#include "tutorial/steps/fight/TutorialKillZombies.h"

#include "game/actors/zombie/Zombie.h"
#include "game/level/hordes/Spawner.h"
#include "game/session/GameMain.h"

namespace Vantreel {

REFLECT(TutorialKillZombies, type) {
    type.FIELD(CheckAllLanes)
        .FIELD(KillAllSpawnedZombies)
        .FIELD(Lane)
        .FIELD(ZombiesToKill)
        .AfterLoad(&TutorialKillZombies::Validate);
}

namespace {

constexpr int LaneCount = 8;

} // namespace

// Lanes count from 1 in the step's data: the default 0 becomes 1, and 12 becomes 8.
void TutorialKillZombies::Validate() {
    Lane = std::clamp(Lane, 1, LaneCount);
}

bool TutorialKillZombies::AreAllZombiesDead() const {
    // This switch wins over `KillAllSpawnedZombies`, and both win over the list.
    if (CheckAllLanes) {
        for (int laneIndex = 0; laneIndex < LaneCount; ++laneIndex) {
            if (!AreAllZombiesDead(laneIndex)) {
                return false;
            }
        }
        return true;
    }
    if (KillAllSpawnedZombies) {
        // The spawner counts lanes from 0, so lane 8 is index 7.
        return AreAllZombiesDead(Lane - 1);
    }
    // A zombie whose object is gone counts as dead, and an empty list passes at once.
    return std::ranges::all_of(ZombiesToKill, [](const Ref<Zombie>& zombie) { return !zombie || zombie->IsDead(); });
}

bool TutorialKillZombies::AreAllZombiesDead(int laneIndex) {
    const Ref<Spawner> spawner = GameMain::GetSpawner();
    if (!spawner) {
        return true;
    }
    Spawner::Zombies zombies;
    spawner->GetZombiesForLane(laneIndex, zombies, false);
    // A prepared zombie that waits for its release is inactive, which counts as dead; only released ones can be killed.
    return std::ranges::all_of(
        zombies, [](const Ref<Zombie>& zombie) { return !zombie || (!zombie->IsPrespawn() && zombie->IsDead()); });
}

} // namespace Vantreel
