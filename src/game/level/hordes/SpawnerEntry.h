#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class BuffConfig;
class ZombieConfig;

/// What must hold before a lane goes on: no living zombie on it, or a survivor in one of its trigger spheres.
ENUM(EContinueCondition, None, LaneEmpty, SurvivorNearby);

/// One instruction of a horde: a zombie to release, or a condition to wait for.
struct SpawnerEntry {
    /// Seconds on its lane's clock.
    float Time = 0;
    int LaneIndex = 0;
    Ref<Vantreel::ZombieConfig> ZombieConfig{};
    bool AlwaysRun = false;
    /// Metres to the right of the lane's path.
    float SidewayOffset = 0;
    /// The wave as the player counts them.
    int VisualWave = 0;
    /// The wave in the horde's design.
    int WaveIdx = 0;
    /// Enters ahead of the hero and not at the lane's start.
    bool NearPlayer = false;
    std::vector<Ref<BuffConfig>> Buffs{};
    bool IsBoss = false;
    float HealthBonusFactor = 0;
    EContinueCondition ContinueCondition = EContinueCondition::None;

    bool IsSpawnZombie() const { return static_cast<bool>(ZombieConfig); }
    bool IsCondtionalPause() const { return ContinueCondition != EContinueCondition::None; }
    bool operator==(const SpawnerEntry&) const = default;
};

} // namespace Vantreel
