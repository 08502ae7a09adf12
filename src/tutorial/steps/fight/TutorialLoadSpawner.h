#pragma once

#include "framework/content/WeakAssetReference.h"
#include "game/level/hordes/SpawnerEntry.h"
#include "tutorial/TutorialBase.h"

namespace Vantreel {

/// The tutorial step that loads a hand-made horde into the level's spawner and holds all its lanes until later steps
/// release them.
class TutorialLoadSpawner final : public TutorialBase {
    REFLECTED(TutorialLoadSpawner, TutorialBase);

public:
    /// Zombies of one kind on one lane in one wave.
    struct Group {
        REFLECTED_VALUE(Group);

        /// What the list row says: "Lane 1 - Walker x 2".
        std::string DisplayLabel;
        /// 1 to 8.
        int Lane = 0;
        /// 1 to 32.
        int Wave = 0;
        /// Seconds added on this lane before this group when the wave changes.
        float PauseBeforeNewWave = 3.0f;
        WeakAssetReference ZombieConfig;
        /// 1 to 32.
        int Amount = 0;

        /// Names the row and brings the numbers into their ranges.
        void Validate();
    };

    /// In spawn order.
    std::vector<Group> Groups;

    bool Run() override;
    void Finish() override {}

    std::vector<SpawnerEntry> GenerateSpawnerEntries() const;

private:
    void Validate();
};

} // namespace Vantreel
