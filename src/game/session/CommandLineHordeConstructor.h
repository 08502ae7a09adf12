#pragma once

#include "game/level/hordes/SpawnerEntry.h"

namespace Vantreel {

/// Builds a test horde from the command line, in place of the mission's.
///
///     -SZName A,B                 the zombie configurations, taken in turn
///     -SZAmount 4 -SZWaves 10     zombies per wave, and waves
///     -SZDelayBetweenWaves 2.5    seconds
///     -SZLane 2 or -SZAnyLane 1   one lane, counted from 1, or all in turn; with neither they appear near the player
class CommandLineHordeConstructor {
public:
    CommandLineHordeConstructor() = delete;

    static bool HasValue();
    /// A name that is not found is logged and skipped.
    static std::vector<Ref<ZombieConfig>> GetZombieConfigs();
    static std::vector<SpawnerEntry> GenerateSpawnerEntries();
};

} // namespace Vantreel
