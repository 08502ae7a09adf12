#pragma once

#include "framework/core/SeededRandom.h"
#include "metagame/items/GameItemConfigIdentifier.h"

namespace Vantreel {

/// Puts one companion into an end fight, named after a neighbour on the island. The spawners of a level share one
/// shuffled list of heroes, so that each brings another.
class CompanionSpawner final : public SceneBehaviour {
    REFLECTED(CompanionSpawner, SceneBehaviour);

private:
    /// What the spawners of one level share.
    struct Roster {
        std::vector<GameItemConfigIdentifier> UnlockedHeroes;
        std::vector<std::string> PlayerNames;
        /// The order in which the heroes come.
        std::vector<std::size_t> IndexPermutation;
        std::size_t CompanionSpawnId = 0;
    };

    static Roster DrawRoster();

    void WhenUpdated() override;
    void Spawn(const GameItemConfigIdentifier& heroId, const std::string& name) const;
    void Speak(SceneObject& companion) const;

    static inline SeededRandom _Random{5};
    static std::optional<Roster> _Roster;

    bool _IsSpawned = false;
    bool _FirstSpawner = false;
};

} // namespace Vantreel
