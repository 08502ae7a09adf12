/*
 * Brings a horde's design into its valid ranges and turns it into a copy for one seed. The
 * Normalize methods change the assets themselves, while HordeGeneratorSettingsStruct only reads
 * the settings and writes the drawn times into its own waves. In that copy the waves of a group
 * trade start times, so the design keeps its set of times but not which wave comes at which. Waves
 * outside the groups keep their time.
 */
#include "metagame/island/HordeGeneratorSettings.h"

#include "app/config/GlobalConfig.h"
#include "engine/math/Random.h"
#include "framework/core/Dbg.h"
#include "game/actors/zombie/ZombieConfig.h"

namespace Vantreel {
namespace {

/// In seconds.
constexpr float MaxRespawnDelay = 200.0f;
/// Stands for the global default.
constexpr int Unset = -1;

// From a range of 1 to 2, a count of 0 gives 0 to 2, while a count of 3 lies above the maximum and
// gives just 3.
void SetMinimum(Range& range, int count) {
    const auto minimum = static_cast<float>(count);
    range = range.Max() <= minimum ? Range(minimum) : Range(minimum, range.Max());
}

void NormalizeGroup(Range& typeCount, const std::vector<Ref<ZombieConfig>>& types) {
    typeCount.RoundToInt();
    // A group without types cannot supply even one, so its minimum drops to 0; the maximum stays.
    if (types.empty()) {
        SetMinimum(typeCount, 0);
    }
}

// Also guards the index into the time pools, which have exactly GroupIdx::Max entries.
bool IsGrouped(const SpawnWaveDistributor& wave) {
    return wave.Group.Idx >= 0 && wave.Group.Idx < GroupIdx::Max;
}

} // namespace

REFLECT(GroupIdx, type) {
    type.Field("$value", &GroupIdx::Idx);
}

REFLECT(SpawnWaveDistributor, type) {
    type.FIELD(Percent).FIELD(Group).FIELD(Time).FIELD(Weight).FIELD(Lanes).FIELD(LaneOverride);
    type.FIELD(Trigger).FIELD(RespawnDelay).FIELD(EliteGroupAmount).FIELD(AlwaysRun);
}

REFLECT(SpawnWaveDistribution, type) {
    type.FIELD(Waves);
}

REFLECT(HordeGeneratorSettings, type) {
    type.FIELD(LaneCount).FIELD(Power).FIELD(PauseInSecBetweenWaves).FIELD(SpawnWaveDistribution);
    type.FIELD(MaxTypes).FIELD(RegularToSpiceRatio);
    type.FIELD(EliteGroupTypes).FIELD(ExtraType_Elite).FIELD(ExtraLane_Elite).FIELD(ZombieConfigsEliteGroup);
    type.FIELD(SpiceGroupTypes).FIELD(ExtraType_Spice).FIELD(ExtraLane_Spice).FIELD(ZombieConfigsSpiceGroup);
    type.FIELD(RegularGroupTypes).FIELD(ExtraType_Regular).FIELD(ExtraLane_Regular).FIELD(ZombieConfigsRegularGroup);
}

void SpawnWaveDistributor::Normalize() {
    Weight = std::max(Weight, 1);
    Time = std::clamp(Time, 0.0f, MaxWaveTime);
    // Without a trigger a wave may spread over several lanes and has no respawn. With one it is
    // tied to a single named lane: Lanes 3 and LaneOverride 0 become 1 and 1.
    if (Trigger == EContinueCondition::None) {
        Lanes = std::clamp(Lanes, 1, MaxHordeLanes);
        LaneOverride = std::clamp(LaneOverride, 0, MaxHordeLanes);
        RespawnDelay = 0;
    } else {
        Lanes = 1;
        LaneOverride = std::clamp(LaneOverride, 1, MaxHordeLanes);
        RespawnDelay = std::clamp(RespawnDelay, 0.0f, MaxRespawnDelay);
    }
}

void HordeComposition::SetMinEliteGroupTypes(int count) {
    SetMinimum(EliteGroupTypes, count);
}

void HordeComposition::SetMinSpiceGroupTypes(int count) {
    SetMinimum(SpiceGroupTypes, count);
}

void HordeComposition::SetMinRegularGroupTypes(int count) {
    SetMinimum(RegularGroupTypes, count);
}

// The span looks into the distribution's own list, so it must not be used after that list has
// grown or shrunk.
std::span<const Ref<SpawnWaveDistributor>> HordeGeneratorSettings::Waves() const {
    return SpawnWaveDistribution ? std::span(SpawnWaveDistribution->Waves)
                                 : std::span<const Ref<SpawnWaveDistributor>>();
}

void HordeGeneratorSettings::Normalize() {
    LaneCount = std::clamp(LaneCount, 1, MaxHordeLanes);
    // Without a distribution only the lane count is adjusted, and the defaults are not filled in.
    if (!SpawnWaveDistribution) {
        return;
    }
    // Reorders the distribution asset itself; waves with equal times keep their order. The values
    // inside each wave are not touched here, as SpawnWaveDistributor::Normalize handles those.
    std::ranges::stable_sort(SpawnWaveDistribution->Waves, {},
                             [](Ref<SpawnWaveDistributor> wave) { return wave->Time; });
    NormalizeGroup(EliteGroupTypes, ZombieConfigsEliteGroup);
    NormalizeGroup(SpiceGroupTypes, ZombieConfigsSpiceGroup);
    NormalizeGroup(RegularGroupTypes, ZombieConfigsRegularGroup);

    const GlobalConfig& defaults = *GlobalConfig::Instance();
    if (RegularToSpiceRatio == Unset) {
        RegularToSpiceRatio = defaults.HordeSpawner_RegularToSpiceGroupAmountDefault;
    }
    // The global maximum is also a cap: if it is 4, both -1 and 6 become 4, while 3 stays.
    if (MaxTypes == Unset || MaxTypes > defaults.HordeSpawner_ZombieTypeMax) {
        MaxTypes = defaults.HordeSpawner_ZombieTypeMax;
    }
}

// Group and Weight are not carried over, and the time comes from the caller because it may differ
// from the wave's own.
SpawnWaveDistributorStruct SpawnWaveDistributorStruct::From(const SpawnWaveDistributor& wave, float time) {
    return {.Percent = wave.Percent,
            .Time = time,
            .Lanes = wave.Lanes,
            .LaneOverride = wave.LaneOverride,
            .Trigger = wave.Trigger,
            .RespawnDelay = wave.RespawnDelay,
            .EliteGroupAmount = wave.EliteGroupAmount,
            .AlwaysRun = wave.AlwaysRun};
}

HordeGeneratorSettingsStruct::HordeGeneratorSettingsStruct(const HordeGeneratorSettings& settings, std::int32_t seed)
    : HordeComposition(settings) {
    // One pool per group, filled with the times of all its waves before the first draw.
    std::array<std::vector<float>, GroupIdx::Max> timePools;
    for (const Ref<SpawnWaveDistributor> wave : settings.Waves()) {
        if (IsGrouped(*wave)) {
            timePools[wave->Group.Idx].push_back(wave->Time);
        } else if (wave->Group.Idx >= GroupIdx::Max) {
            // Such a wave is only logged; it stays in the horde with its own time. A negative
            // index means no group and passes silently.
            Dbg::Error("A wave of {0} is in group {1}, which does not exist.", settings.Name(), wave->Group.Idx);
        }
    }

    Random random(seed);
    // Uses the same IsGrouped test as the loop above, so a pool holds one time for each wave still
    // to draw and is never empty at the modulo. Draws follow the order of the waves, so reordering
    // them can change what a seed yields.
    for (const Ref<SpawnWaveDistributor> wave : settings.Waves()) {
        float time = wave->Time;
        if (IsGrouped(*wave)) {
            std::vector<float>& pool = timePools[wave->Group.Idx];
            const auto drawn = pool.begin() + random.Next() % std::ssize(pool);
            time = *drawn;
            // Removing the drawn time gives each one to exactly one wave. From 10, 40 and 70, a
            // first draw of 40 leaves 10 and 70 for the other two. The value is read beforehand
            // because erase invalidates the iterator.
            pool.erase(drawn);
        }
        Waves.push_back(SpawnWaveDistributorStruct::From(*wave, time));
    }
    // The swapped times no longer follow the order of the design, so the waves are sorted again.
    std::ranges::stable_sort(Waves, {}, &SpawnWaveDistributorStruct::Time);
}

} // namespace Vantreel
