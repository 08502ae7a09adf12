#pragma once

#include "framework/types/Range.h"
#include "game/level/hordes/SpawnerEntry.h"

namespace Vantreel {

/// What becomes of a group's zombie types when there are more of them than lanes.
ENUM(UnusedZombieConfigDistribution, AddToARandomLane, AddToAllLanes, EitherOptionIsFine);
/// What becomes of the lanes that are left when a group has too few types.
ENUM(IgnoredLaneHandling, LeaveEmpty, GetTypeFromOtherLane, EitherOptionIsFine);

/// The lanes that a horde can use.
inline constexpr int MaxHordeLanes = 8;
/// No wave starts later, in seconds.
inline constexpr float MaxWaveTime = 180.0f;

/// Names the waves that swap their start times among themselves. Content writes the bare index.
struct GroupIdx {
    REFLECTED_VALUE(GroupIdx);

    /// The number of groups.
    static constexpr int Max = 3;

    /// -1 for none.
    int Idx = -1;
};

/// One wave of a horde's design.
class SpawnWaveDistributor final : public DataAsset {
    REFLECTED(SpawnWaveDistributor, DataAsset);

public:
    /// The wave's share of the horde's power, where 1 is all of it.
    float Percent = 0;
    GroupIdx Group;
    /// Seconds from the start of the fight.
    float Time = 0;
    int Weight = 10;
    /// How many lanes it uses.
    int Lanes = 1;
    /// The one lane to use, counted from 1; 0 for none.
    int LaneOverride = 0;
    /// The wave does not start until this holds.
    EContinueCondition Trigger = EContinueCondition::None;
    /// Seconds until a wave with a trigger is ready again.
    float RespawnDelay = 10;
    /// The share of the wave's power that is spent on elites.
    float EliteGroupAmount = -1;
    bool AlwaysRun = false;

    /// For authoring tools: brings the values into their ranges.
    void Normalize();
};

/// The waves of a horde.
class SpawnWaveDistribution final : public DataAsset {
    REFLECTED(SpawnWaveDistribution, DataAsset);

public:
    std::vector<Ref<SpawnWaveDistributor>> Waves;
};

/// All of a horde's design but its waves. Lanes are stocked from three groups of zombie types.
struct HordeComposition {
    /// The level's variation must have as many.
    int LaneCount = 1;
    /// Spread over all waves and lanes.
    float Power = 1000;
    /// Waves that are closer together than this are one wave to the player.
    float PauseInSecBetweenWaves = 10.1f;
    /// The most zombie types in the horde. Normalising replaces -1 by the global default, here and in the next.
    int MaxTypes = -1;
    /// 0 spends only on regular zombies what the elites leave, and 1 only on spice.
    float RegularToSpiceRatio = -1;

    // For each group: how many of its types the horde uses, the two ways of fitting those to the lanes, and the types.

    Range EliteGroupTypes{1, 2};
    UnusedZombieConfigDistribution ExtraType_Elite = UnusedZombieConfigDistribution::AddToARandomLane;
    IgnoredLaneHandling ExtraLane_Elite = IgnoredLaneHandling::GetTypeFromOtherLane;
    std::vector<Ref<ZombieConfig>> ZombieConfigsEliteGroup;

    Range SpiceGroupTypes{1, 2};
    UnusedZombieConfigDistribution ExtraType_Spice = UnusedZombieConfigDistribution::AddToARandomLane;
    IgnoredLaneHandling ExtraLane_Spice = IgnoredLaneHandling::LeaveEmpty;
    std::vector<Ref<ZombieConfig>> ZombieConfigsSpiceGroup;

    Range RegularGroupTypes{1, 2};
    UnusedZombieConfigDistribution ExtraType_Regular = UnusedZombieConfigDistribution::AddToARandomLane;
    IgnoredLaneHandling ExtraLane_Regular = IgnoredLaneHandling::GetTypeFromOtherLane;
    std::vector<Ref<ZombieConfig>> ZombieConfigsRegularGroup;

    int MinEliteGroupTypes() const { return Math::SaturateToInt(EliteGroupTypes.Min()); }
    int MaxEliteGroupTypes() const { return Math::SaturateToInt(EliteGroupTypes.Max()); }
    int MinSpiceGroupTypes() const { return Math::SaturateToInt(SpiceGroupTypes.Min()); }
    int MaxSpiceGroupTypes() const { return Math::SaturateToInt(SpiceGroupTypes.Max()); }
    int MinRegularGroupTypes() const { return Math::SaturateToInt(RegularGroupTypes.Min()); }
    int MaxRegularGroupTypes() const { return Math::SaturateToInt(RegularGroupTypes.Max()); }

    // A minimum that reaches the maximum leaves a single value.
    void SetMinEliteGroupTypes(int count);
    void SetMinSpiceGroupTypes(int count);
    void SetMinRegularGroupTypes(int count);
};

/// The design from which a mission's hordes are generated.
class HordeGeneratorSettings final : public DataAsset, public HordeComposition {
    REFLECTED(HordeGeneratorSettings, DataAsset);

public:
    Ref<Vantreel::SpawnWaveDistribution> SpawnWaveDistribution;

    /// Empty without a distribution.
    std::span<const Ref<SpawnWaveDistributor>> Waves() const;

    /// For authoring tools: sorts the waves, brings the values into their ranges and fills in the global defaults.
    void Normalize();
};

/// A wave with the start time that one seed has given it.
struct SpawnWaveDistributorStruct {
    float Percent = 0;
    float Time = 0;
    int Lanes = 1;
    int LaneOverride = 0;
    EContinueCondition Trigger = EContinueCondition::None;
    float RespawnDelay = 0;
    float EliteGroupAmount = 0;
    bool AlwaysRun = false;

    static SpawnWaveDistributorStruct From(const SpawnWaveDistributor& wave, float time);
    bool operator==(const SpawnWaveDistributorStruct&) const = default;
};

/// One seed's copy of the settings, in which the waves of each group have swapped their times.
struct HordeGeneratorSettingsStruct : HordeComposition {
    HordeGeneratorSettingsStruct() = default;
    HordeGeneratorSettingsStruct(const HordeGeneratorSettings& settings, std::int32_t seed);

    /// By ascending time.
    std::vector<SpawnWaveDistributorStruct> Waves;
};

} // namespace Vantreel
