/*
 * Turns a horde design and a seed into timed spawner entries and the zombie types of each lane.
 * Types are first drawn for each group and dealt out to the lanes; then each wave draws its lanes
 * and spends its share of the horde's power on the types found there. Sideway offsets and
 * mutations are filled in last. The draws share one seeded generator, so adding, dropping or
 * reordering a draw changes what follows. The growing entry list also serves as the clock: the
 * last zombie on a lane decides when the next may start.
 */
#include "game/level/hordes/HordeGenerator.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "framework/core/Dbg.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/level/hordes/Weights.h"
#include "game/navigation/MovementConfig.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "platform/telemetry/GameDataTracker.h"
#include "tutorial/Tutorial.h"

namespace Vantreel::HordeGenerator {
namespace {

using Types = std::vector<Ref<ZombieConfig>>;
using Wave = SpawnWaveDistributorStruct;

/// Seconds below which two times count as equal.
constexpr float TimeTolerance = 0.001f;
/// The boss comes when so much of the horde's visual waves has passed.
constexpr float BossWaveShare = 2.0f / 3.0f;
/// Metres that a zombie keeps free around itself.
constexpr float Clearance = 0.15f;
constexpr int MaxTriggerRepetitions = 32;
// Checked after a round has been added, so the last round may carry a wave beyond it.
constexpr std::size_t MaxTriggerEntries = 96;
/// Zombies on further lanes walk in the middle.
constexpr int LanesWithOffsets = 32;

float WalkSpeedOf(const ZombieConfig& type) {
    return type.Movement ? type.Movement->WalkSpeedInMeterPerSec : 0.0f;
}

/// A type without power would never use up a wave's share, and one without speed never makes room for the next.
bool VerifyType(const ZombieConfig& type, bool needsPower) {
    const bool isUsable = WalkSpeedOf(type) > 0 && (type.Power > 0 || !needsPower);
    if (!isUsable) {
        Dbg::Error("The zombie type {0} is left out of the horde: it has no power or no walk speed.", type.Name());
    }
    return isUsable;
}

/// One group of zombie types on its way from the design to the lanes.
struct TypeGroup {
    EGroup Id;
    // Gives way when fewer types are available or still allowed.
    int MinTypes;
    int MaxTypes;
    UnusedZombieConfigDistribution ExtraType;
    IgnoredLaneHandling ExtraLane;
    /// Not chosen for this horde.
    Types Available;

    int Amount = 0;
    // Stays whole, so that a lane can still draw from it after Remaining has run out.
    Types Chosen{};
    /// Chosen, but on no lane yet.
    Types Remaining{};
    std::vector<int> LaneOrder{};
};

/// A wave of the design, with its place among those that the player sees.
struct ScheduledWave : Wave {
    // The place in the design's list, where waves that are left out count too.
    int Index;
    int VisualWave;
};

/// The generation of one horde.
class Generation {
public:
    // Keeps references, so the inputs must outlive the generation.
    explicit Generation(const Inputs& inputs) : _Inputs(inputs), _Settings(inputs.Settings), _Random(inputs.Seed) {}

    // Moves the results out of the object, so a generation serves for one run.
    Horde Run() && {
        SetupLaneInfos();

        const std::vector<ScheduledWave> waves = ScheduleWaves();
        const int gaps = waves.empty() ? 0 : waves.back().VisualWave;
        const auto bossVisualWave = static_cast<int>(static_cast<float>(gaps) * BossWaveShare);
        // Visual waves are numbered from 0 without gaps, so the search succeeds in any list that
        // is not empty, and for an empty one the loop below never touches the iterator. The first
        // wave of that number brings the boss: with five visual waves, 4 * 2/3 is cut to 2, the
        // third of them.
        const auto bossWave = std::ranges::find(waves, bossVisualWave, &ScheduledWave::VisualWave);
        for (const ScheduledWave& wave : waves) {
            AddWave(wave, &wave == &*bossWave);
        }

        CalculateZombieSidewayOffsets(_Entries);
        Mutate();
        return {std::move(_Entries), std::move(_LaneInfos)};
    }

private:
    // The count must be above 0, for it is the divisor.
    int DrawBelow(std::size_t count) { return _Random.Next() % static_cast<int>(count); }

    template <class T>
    T DrawFrom(const std::vector<T>& list) {
        return list[DrawBelow(list.size())];
    }

    Ref<ZombieConfig> TakeFrom(Types& types) {
        const auto drawn = types.begin() + DrawBelow(types.size());
        const Ref<ZombieConfig> type = *drawn;
        types.erase(drawn);
        return type;
    }

    template <class Option>
    void Decide(Option& option) {
        // A draw is spent only on an open choice. The two definite options must have the values 0
        // and 1.
        if (option == Option::EitherOptionIsFine) {
            option = static_cast<Option>(DrawBelow(2));
        }
    }

    /// Distinct lanes, in random order.
    std::vector<int> GetRandomLanesSubset(int total, int count) {
        Weights<int> weights;
        for (int lane = 0; lane < total; ++lane) {
            weights.Add(lane, 1);
        }
        weights.ResetWeights(1);

        // The clamp needs a total of at least 1, which GenerateSpawnerEntries ensures. A count of
        // 0 still yields one lane.
        std::vector<int> lanes(std::clamp(count, 1, total));
        std::ranges::generate(lanes, [&] { return weights.PickRandom(_Random, 0, -1, 0); });
        return lanes;
    }

    std::array<TypeGroup, 3> ReadGroups() const {
        // Null and unusable types are dropped from a copy here, so the later stages can
        // dereference every type and rely on its power being above 0.
        const auto usable = [](Types types) {
            std::erase_if(types, [](Ref<ZombieConfig> type) { return !type || !VerifyType(*type, true); });
            return types;
        };
        const HordeComposition& design = _Settings;
        return {{
            {EGroup::Elite, design.MinEliteGroupTypes(), design.MaxEliteGroupTypes(), design.ExtraType_Elite,
             design.ExtraLane_Elite, usable(design.ZombieConfigsEliteGroup)},
            {EGroup::Spice, design.MinSpiceGroupTypes(), design.MaxSpiceGroupTypes(), design.ExtraType_Spice,
             design.ExtraLane_Spice, usable(design.ZombieConfigsSpiceGroup)},
            {EGroup::Regular, design.MinRegularGroupTypes(), design.MaxRegularGroupTypes(), design.ExtraType_Regular,
             design.ExtraLane_Regular, usable(design.ZombieConfigsRegularGroup)},
        }};
    }

    // Each stage serves all three groups before the next begins: merging the loops would reorder the draws.
    void SetupLaneInfos() {
        _LaneInfos.resize(_Settings.LaneCount);
        std::array<TypeGroup, 3> groups = ReadGroups();
        for (TypeGroup& group : groups) {
            Decide(group.ExtraLane);
        }
        for (TypeGroup& group : groups) {
            Decide(group.ExtraType);
        }
        // The groups share one budget in the order elite, spice, regular: with 5 types allowed, an
        // elite group that takes 2 leaves 3 for the other two.
        for (int typesLeft = _Settings.MaxTypes; TypeGroup & group : groups) {
            group.Amount = ChooseTypeAmountForGroup(group, typesLeft);
            typesLeft -= group.Amount;
        }
        for (TypeGroup& group : groups) {
            ChooseConfigsToUse(group);
        }
        for (TypeGroup& group : groups) {
            // Each group has an order of its own, so the lanes that go short in one group need not
            // go short in the next.
            group.LaneOrder = GetRandomLanesSubset(_Settings.LaneCount, _Settings.LaneCount);
        }
        for (TypeGroup& group : groups) {
            for (const int lane : group.LaneOrder) {
                PickZombieConfigForLane(group, _LaneInfos[lane]);
            }
        }
        for (const TypeGroup& group : groups) {
            DistributeUnusedZombieConfigs(group);
        }
    }

    int ChooseTypeAmountForGroup(const TypeGroup& group, int typesLeft) {
        if (typesLeft < 1 || group.MaxTypes < group.MinTypes) {
            return 0;
        }
        // With 6 types available, 4 left and a range of 2 to 5, most is 4 and least is 2, so the
        // result is 2, 3 or 4. A draw is spent even when both are equal.
        const int most = std::min({static_cast<int>(group.Available.size()), typesLeft, group.MaxTypes});
        const int least = std::min(most, group.MinTypes);
        return least + DrawBelow(most - least + 1);
    }

    void ChooseConfigsToUse(TypeGroup& group) {
        while (std::ssize(group.Chosen) < group.Amount) {
            group.Chosen.push_back(TakeFrom(group.Available));
        }
        group.Remaining = group.Chosen;
    }

    // Runs once for each lane, in the group's random order. The first lanes use up the remaining
    // types; after that a lane either repeats a chosen type or goes without this group.
    void PickZombieConfigForLane(TypeGroup& group, LaneInfo& lane) {
        Types& types = lane.GetGroupByIdentifier(group.Id);
        if (!group.Remaining.empty()) {
            types.push_back(TakeFrom(group.Remaining));
        } else if (group.ExtraLane == IgnoredLaneHandling::GetTypeFromOtherLane && !group.Chosen.empty()) {
            types.push_back(DrawFrom(group.Chosen));
        }
    }

    // Types are left here only when more were chosen than there are lanes. Of 5 types on 3 lanes,
    // 2 are left: they go to lanes 0 and 1 in turn, or each to a drawn lane.
    void DistributeUnusedZombieConfigs(const TypeGroup& group) {
        const bool atRandom = group.ExtraType == UnusedZombieConfigDistribution::AddToARandomLane;
        int turn = 0;
        for (auto type = group.Remaining.rbegin(); type != group.Remaining.rend(); ++type) {
            const int lane = atRandom ? DrawBelow(_LaneInfos.size()) : turn++ % _Settings.LaneCount;
            _LaneInfos[lane].GetGroupByIdentifier(group.Id).push_back(*type);
        }
    }

    std::vector<ScheduledWave> ScheduleWaves() const {
        std::vector<ScheduledWave> waves;
        int visualWave = 0;
        for (int index = 0; index < std::ssize(_Settings.Waves); ++index) {
            const Wave& wave = _Settings.Waves[index];
            if (wave.Lanes < 1) {
                Dbg::Error("Wave {0} is left out of the horde: it has no lanes.", index);
                continue;
            }
            // Measured from the last wave that was kept. With a pause of 10 s, waves at 0, 5 and
            // 20 s get the visual waves 0, 0 and 1, since only the gap of 15 s is long enough.
            if (!waves.empty() && wave.Time - waves.back().Time > _Settings.PauseInSecBetweenWaves + TimeTolerance) {
                ++visualWave;
            }
            waves.push_back({wave, index, visualWave});
        }
        return waves;
    }

    void AddWave(const ScheduledWave& wave, bool spawnBoss) {
        // Not above the settings' lane count, so the lanes chosen here are valid indices into
        // _LaneInfos.
        const int laneCount = std::min(_Settings.LaneCount, MaxHordeLanes);
        // The lanes are drawn even when they are then overridden.
        std::vector<int> lanes = GetRandomLanesSubset(laneCount, wave.Lanes);
        if (wave.LaneOverride >= 1) {
            // The override counts from 1: with 5 lanes, 3 means index 2, and 9 is cut to index 4.
            lanes = {std::min(wave.LaneOverride, laneCount) - 1};
        }

        // The boss goes in before the wave's other zombies, so those on its lane queue behind it.
        // It is not bought with power and therefore needs none.
        if (spawnBoss && _Inputs.BossZombieConfig && VerifyType(*_Inputs.BossZombieConfig, false)) {
            AddBoss(wave, lanes);
            if (_Inputs.GameMode == MissionGameMode::EndFight) {
                // The second boss draws its lane anew. If that is the same lane, it waits until
                // the first has made room.
                AddBoss(wave, lanes);
            }
        }

        for (const int lane : lanes) {
            Types types = SelectZombieConfigsForWaveAndLane(wave, _LaneInfos[lane]);
            // Higher priorities start first. The sort is stable to keep equal ones in the order in
            // which they were picked: elite, spice, regular.
            std::ranges::stable_sort(types, std::greater(), [](Ref<ZombieConfig> type) { return type->Priority; });
            if (wave.Trigger == EContinueCondition::None) {
                AddZombies(wave.Time, types, wave, lane);
            } else {
                AddRepeatingTriggerWave(types, wave, lane);
            }
        }
    }

    void AddBoss(const ScheduledWave& wave, const std::vector<int>& lanes) {
        AddZombies(wave.Time, {_Inputs.BossZombieConfig}, wave, DrawFrom(lanes));
        // Relies on AddZombies adding exactly one entry for a list of one type.
        _Entries.back().IsBoss = true;
        _Entries.back().HealthBonusFactor = _Inputs.BossHealthBonusFactor;
    }

    // Spends one lane's part of the wave's power. With a power of 400, a Percent of 0.5 and 2
    // lanes, a lane gets 100. An elite amount of 0.2 sets 20 aside, and a spice ratio of 0.25
    // takes 20 of the other 80, which leaves 60 to the regulars. What the elites cannot spend
    // joins the 80 before that split.
    Types SelectZombieConfigsForWaveAndLane(const Wave& wave, const LaneInfo& lane) {
        const bool adapts = _Inputs.GameMode == MissionGameMode::Camp || _Inputs.GameMode == MissionGameMode::EndFight;
        const float power = adapts ? CalculatePower(_Settings.Power, _Inputs) : _Settings.Power;
        GameDataTracker::HordePowerLevel = power;
        const float lanePower = wave.Percent * power / static_cast<float>(wave.Lanes);

        Types types;
        const float eliteShare = wave.EliteGroupAmount * lanePower;
        float rest = lanePower - eliteShare;
        // On a lane without elites the share comes back whole, so the rest is the full lane power
        // again. An elite amount above 1 makes the rest negative, and then the elites may
        // overshoot.
        rest += PickConfigsFromSetForPowerLevel(lane.ZombieConfigsEliteGroup, eliteShare, rest < 0, types);

        const float spiceShare = _Settings.RegularToSpiceRatio * rest;
        rest *= 1 - _Settings.RegularToSpiceRatio;
        rest += PickConfigsFromSetForPowerLevel(lane.ZombieConfigsSpiceGroup, spiceShare, rest < 0, types);

        // No group follows to take a remainder, so the regulars may overshoot: where a lane has
        // regular types, a positive rest buys at least one zombie.
        PickConfigsFromSetForPowerLevel(lane.ZombieConfigsRegularGroup, rest, true, types);
        return types;
    }

    /// Spends a share of power on zombies of the set, and gives what passes on to the next group.
    float PickConfigsFromSetForPowerLevel(const Types& set, float share, bool mayOvershoot, Types& picked) {
        if (set.empty()) {
            return share;
        }
        // With a share of 20 and types that cost 8, two are bought and the third would reach 24,
        // so 4 is passed on; if overshooting is allowed, the third is bought too and nothing
        // remains. The first drawn type that does not fit ends the buying, even if the set holds a
        // cheaper one.
        for (float spent = 0; spent < share;) {
            const Ref<ZombieConfig> type = DrawFrom(set);
            const auto cost = static_cast<float>(type->Power);
            if (!mayOvershoot && spent + cost > share) {
                return share - spent;
            }
            picked.push_back(type);
            spent += cost;
        }
        return 0;
    }

    void AddZombies(float startTime, const Types& types, const ScheduledWave& wave, int lane) {
        for (const Ref<ZombieConfig> type : types) {
            // The lane is looked up again for each zombie, so each waits for the one before it,
            // even for one of an earlier wave that runs late.
            _Entries.push_back({.Time = std::max(startTime, GetLatestFreeTimeForLane(_Entries, lane)),
                                .LaneIndex = lane,
                                .ZombieConfig = type,
                                .AlwaysRun = wave.AlwaysRun,
                                .VisualWave = wave.VisualWave,
                                .WaveIdx = wave.Index});
        }
    }

    void AddCondition(float time, EContinueCondition condition, int lane) {
        _Entries.push_back({.Time = time, .LaneIndex = lane, .ContinueCondition = condition});
    }

    // Adds rounds of a condition followed by the same zombies, until there is no respawn delay or
    // a limit on rounds, entries or time is reached. Ten types with a trigger other than
    // SurvivorNearby make 11 entries a round, so the ninth round brings 99, passes the limit of 96
    // and is the last.
    void AddRepeatingTriggerWave(const Types& types, const ScheduledWave& wave, int lane) {
        const std::size_t firstEntry = _Entries.size();
        float time = wave.Time;
        for (int repetition = 0; repetition < MaxTriggerRepetitions; ++repetition) {
            AddCondition(time, wave.Trigger, lane);
            AddZombies(time, types, wave, lane);
            if (wave.RespawnDelay <= TimeTolerance || _Entries.size() - firstEntry > MaxTriggerEntries) {
                return;
            }
            // The delay counts from when the round's last zombie has made room at the start, not
            // from when the round began.
            const float freeTime = GetLatestFreeTimeForLane(_Entries, lane);
            if (wave.Trigger == EContinueCondition::SurvivorNearby) {
                // Stands between this round's zombies and the trigger of the next round.
                AddCondition(freeTime, EContinueCondition::LaneEmpty, lane);
            }
            time = wave.RespawnDelay + freeTime;
            if (time >= MaxWaveTime) {
                return;
            }
        }
    }

    void Mutate() {
        for (SpawnerEntry& entry : _Entries) {
            if (entry.IsSpawnZombie()) {
                entry.Buffs = _Inputs.Mutations;
            }
        }
    }

    const Inputs& _Inputs;
    const HordeGeneratorSettingsStruct& _Settings;
    Random _Random;
    std::vector<SpawnerEntry> _Entries;
    std::vector<LaneInfo> _LaneInfos;
};

} // namespace

// Gives a reference, so that types can be added to the lane in place. A value outside the three
// groups ends in the exception.
std::vector<Ref<ZombieConfig>>& LaneInfo::GetGroupByIdentifier(EGroup group) {
    switch (group) {
    case EGroup::Elite:
        return ZombieConfigsEliteGroup;
    case EGroup::Spice:
        return ZombieConfigsSpiceGroup;
    case EGroup::Regular:
        return ZombieConfigsRegularGroup;
    }
    throw ArgumentError("There is no such group of zombie types");
}

Horde GenerateSpawnerEntries(const Inputs& inputs) {
    // The lane count is a divisor and an upper bound of draws during the generation, so it must be
    // at least 1.
    if (inputs.Settings.LaneCount < 1) {
        Dbg::Error("A horde without lanes has no zombies.");
        return {};
    }
    return Generation(inputs).Run();
}

// An upper bound found without generating anything. It mirrors the wave filter, lane choice, power
// shares and trigger limits of Generation, so a change there must be repeated here.
int MostZombies(const HordeGeneratorSettings& settings) {
    // The boss wave brings one boss, or two in an end fight.
    constexpr int MostBosses = 2;
    if (settings.LaneCount < 1) {
        return 0;
    }
    float cheapest = std::numeric_limits<float>::infinity();
    for (const auto* const group :
         {&settings.ZombieConfigsEliteGroup, &settings.ZombieConfigsSpiceGroup, &settings.ZombieConfigsRegularGroup}) {
        for (const Ref<ZombieConfig> type : *group) {
            if (type && type->Power > 0) {
                cheapest = std::min(cheapest, static_cast<float>(type->Power));
            }
        }
    }
    // With no type that can be bought, only bosses are left to count.
    if (!std::isfinite(cheapest)) {
        return MostBosses;
    }
    // The power only ever adapts downwards. The elites' share, the spice's share of what they leave and the regulars'
    // rest each buy zombies until they are spent, the last one overshooting.
    const float ratio = std::abs(settings.RegularToSpiceRatio);
    // The ratio is added again because power that the spice group cannot spend passes to the
    // regulars.
    const float rest = std::abs(1 - settings.RegularToSpiceRatio) + ratio;
    // A double, because the sum may exceed the range of an int; it is saturated at the end.
    double most = MostBosses;
    for (const Ref<SpawnWaveDistributor> wave : settings.Waves()) {
        if (wave->Lanes < 1) {
            continue;
        }
        const int laneCount = std::min(settings.LaneCount, MaxHordeLanes);
        const int lanes = wave->LaneOverride >= 1 ? 1 : std::clamp(wave->Lanes, 1, laneCount);
        const float lanePower =
            std::abs(wave->Percent) * std::max(0.0f, settings.Power) / static_cast<float>(wave->Lanes);
        const float elites = std::abs(wave->EliteGroupAmount) * lanePower;
        const float afterElites = lanePower + 2 * elites;
        // For a lane power of 100, an elite amount of 0.2 and a ratio of 0.25, this is 20 + 35 +
        // 140 = 195. If the cheapest type costs 10, that buys 19 zombies, plus one for each group
        // that overshoots.
        const double spent = elites + ratio * afterElites + rest * afterElites;
        const double perLane = std::floor(spent / cheapest) + static_cast<double>(EnumValues<EGroup>().size());
        // A triggered wave stops after a fixed number of rounds, or with the round that passes the
        // entry limit, hence one round on top of that limit.
        const double repeated = wave->Trigger == EContinueCondition::None
                                    ? perLane
                                    : std::min(MaxTriggerRepetitions * perLane, MaxTriggerEntries + perLane);
        most += lanes * repeated;
    }
    return Math::SaturateToInt(most);
}

// Each lane keeps its own turn, so entries of other lanes in between do not disturb the
// alternation. Zombies with a radius of 0.35 m get -0.5, 0.5, -0.5 and so on, in the order of the
// list.
void CalculateZombieSidewayOffsets(std::vector<SpawnerEntry>& entries) {
    std::array<bool, LanesWithOffsets> isRightNext{};
    for (SpawnerEntry& entry : entries) {
        if (entry.IsSpawnZombie() && entry.LaneIndex >= 0 && entry.LaneIndex < LanesWithOffsets) {
            const float offset = entry.ZombieConfig->Radius + Clearance;
            bool& isRight = isRightNext[entry.LaneIndex];
            entry.SidewayOffset = isRight ? offset : -offset;
            isRight = !isRight;
        }
    }
}

// Searches from the back and so relies on each lane's zombies being added in order of time, as
// AddZombies does. A zombie with a radius of 0.35 m and a speed of 0.5 m/s that starts at 10 s
// frees the lane at 11 s. A lane without zombies gives 0, which holds nothing back.
float GetLatestFreeTimeForLane(std::span<const SpawnerEntry> entries, int lane) {
    const auto last = std::find_if(entries.rbegin(), entries.rend(), [&](const SpawnerEntry& entry) {
        return entry.IsSpawnZombie() && entry.LaneIndex == lane;
    });
    if (last == entries.rend()) {
        return 0;
    }
    // Zombies alternate sides, so the next may follow when this one is half way past the start.
    const float speed = WalkSpeedOf(*last->ZombieConfig);
    return last->Time + (speed > 0 ? (last->ZombieConfig->Radius + Clearance) / speed : 0);
}

// Lowers the selected power towards the baseline when the camp is weaker than expected. With 400
// selected, a baseline of 100 and a camp at half the expected power, the result is 250; a camp at
// or above the expected power keeps the 400.
float CalculatePower(float selectedHordePower, Ref<IslandConfig> config, int day) {
    if (day == NoDay || !config || Tutorial::IsTutorialActive()) {
        return selectedHordePower;
    }
    float metalGoal = 0;
    // Sums the goals of the levels before the given day: day 3 takes levels 0 to 2. A day past the
    // end of the list takes the whole list.
    for (int level = 0; level < day && level < std::ssize(config->SpawnConfigs); ++level) {
        metalGoal += static_cast<float>(config->SpawnConfigs[level]->MetalGoal);
    }
    // At least 1, since it is a divisor. If the goals sum to 0, the camp's own minimum of 1
    // already meets it and the selected power stays whole.
    const float expectedPower = std::max(1.0f, MetaGameGlobalConfig::Instance()->PowerMultiplierMetal * metalGoal);
    const float campPower = std::max(1.0f, PlayerProfile::Camp().GetPlayerPower());
    // Capped, so that a baseline above the selected power cannot raise the result.
    const float baseline = std::min(static_cast<float>(config->HordePowerBaseline), selectedHordePower);
    return baseline + (selectedHordePower - baseline) * Math::Clamp01(campPower / expectedPower);
}

float CalculatePower(float selectedHordePower, const Inputs& inputs) {
    return CalculatePower(selectedHordePower, inputs.Config, inputs.Day);
}

// Reads the client's island at the time of the call, so the result can differ from one day to the
// next.
float CalculatePower(float selectedHordePower) {
    return CalculatePower(selectedHordePower, Island::Client().Config(), Island::Client().CurrentDay());
}

} // namespace Vantreel::HordeGenerator
