#pragma once

#include "tutorial/TutorialBase.h"

namespace Vantreel {

class Zombie;

/// The tutorial step that waits until the player has killed zombies: those of all lanes, those of one lane, or given
/// zombies of the scene.
class TutorialKillZombies final : public TutorialBase {
    REFLECTED(TutorialKillZombies, TutorialBase);

public:
    /// Wait until lanes 1 to 8 are all cleared.
    bool CheckAllLanes = false;
    /// Wait until lane `Lane` is cleared.
    bool KillAllSpawnedZombies = false;
    /// 1 to 8.
    int Lane = 0;
    /// Used when neither switch is set.
    std::vector<Ref<Zombie>> ZombiesToKill;

    bool Run() override { return AreAllZombiesDead(); }
    void Finish() override {}

    bool AreAllZombiesDead() const;
    /// A lane is cleared when every zombie that the spawner holds for it has been released and is dead, whether its
    /// body is still there or not. Without a spawner or a timeline for the lane, it is cleared.
    static bool AreAllZombiesDead(int laneIndex);

private:
    void Validate();
};

} // namespace Vantreel
