/*
 * Generates hordes from hand-made settings and checks which zombies come, in what order, when and
 * on which lane. A wave gets a percentage of the total power and spends it on elites, spice and
 * regular zombies; the last purchase may overshoot. Settings come either straight from a struct or
 * from an asset that is turned into one with a seed. The generator's limits are checked too, such
 * as repeated waves and the upper bound on the number of zombies, and so are the weighted draws.
 */
#include "engine/text/Strings.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/level/hordes/HordeGenerator.h"
#include "game/level/hordes/Weights.h"
#include "game/navigation/MovementConfig.h"
#include "game/operations/BuffConfig.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "support/FightTest.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;
using Entries = std::vector<SpawnerEntry>;

class HordeGeneratorTest : public FightTest {
protected:
    HordeGeneratorTest() {
        Design.Power = 100;
        Design.MaxTypes = 5;
        Design.RegularToSpiceRatio = 0.5f;
        // The null entry is there on purpose: the generator has to skip it in each test that keeps
        // this group.
        Design.ZombieConfigsRegularGroup = {nullptr, Regular};
        Design.Waves = {{.Percent = 1}};
    }

    /// It has a radius of 0.5 m and walks at 1 m/s.
    static Ref<ZombieConfig> Type(std::string name, int power, int priority = 0) {
        const auto type = NewConfig<ZombieConfig>(std::move(name));
        type->Power = power;
        type->Priority = priority;
        return type;
    }

    Entries Generate() const { return HordeGenerator::GenerateSpawnerEntries(Inputs).Entries; }

    /// One letter for each entry: its type's initial, or "?" for a condition.
    static std::string Initials(const Entries& entries) {
        std::string initials;
        for (const SpawnerEntry& entry : entries) {
            initials += entry.IsSpawnZombie() ? entry.ZombieConfig->Name().front() : '?';
        }
        return initials;
    }

    const Ref<ZombieConfig> Regular = Type("r", 10);
    // Design below refers into this member, so the two must be declared in this order. Changing
    // either one changes what Generate uses.
    HordeGenerator::Inputs Inputs;
    HordeGeneratorSettingsStruct& Design = Inputs.Settings;
};

// Players share only seeds: a change of this text changes every horde in the field.
TEST_F(HordeGeneratorTest, ASeedGivesTheSameHordeEverywhere) {
    Design.LaneCount = 3;
    Design.Power = 200;
    Design.ExtraLane_Spice = IgnoredLaneHandling::EitherOptionIsFine;
    Design.ExtraType_Regular = UnusedZombieConfigDistribution::EitherOptionIsFine;
    Design.RegularGroupTypes = Range(2, 4);
    Design.ZombieConfigsEliteGroup = {Type("E", 30, 2), Type("F", 25, 2)};
    Design.ZombieConfigsSpiceGroup = {Type("S", 15, 1), Type("T", 12, 1)};
    Design.ZombieConfigsRegularGroup = {Type("a", 10), Type("b", 8), Type("c", 11), Type("d", 9)};
    // Each wave takes two of the three lanes, so one lane can stay empty in a wave.
    Design.Waves = {{.Percent = 0.3f, .Lanes = 2}, {.Percent = 0.7f, .Time = 30, .Lanes = 2, .EliteGroupAmount = 0.5f}};
    Inputs.BossZombieConfig = Type("B", 1);
    const auto names = [](const std::vector<Ref<ZombieConfig>>& types) {
        return Strings::Join("", types, [](const Ref<ZombieConfig>& type) { return type->Name(); });
    };
    // Writes each entry as its type and lane, then the elite, regular and spice types given to
    // each lane. With seed 7, lane 0 is given E, b and T, yet no entry uses it.
    const auto describe = [&](int seed) {
        Inputs.Seed = seed;
        const HordeGenerator::Horde horde = HordeGenerator::GenerateSpawnerEntries(Inputs);
        return Strings::Join(" ", horde.Entries,
                             [](const SpawnerEntry& entry) {
                                 return entry.ZombieConfig->Name() + std::to_string(entry.LaneIndex);
                             }) +
               " |" + Strings::Join("", horde.LaneInfos, [&](const HordeGenerator::LaneInfo& lane) {
                   return Format(" {0}/{1}/{2}", names(lane.ZombieConfigsEliteGroup),
                                 names(lane.ZombieConfigsRegularGroup), names(lane.ZombieConfigsSpiceGroup));
               });
    };
    EXPECT_EQ(describe(7), "B1 T1 d1 d1 d1 T2 a2 a2 E2 T2 a2 a2 a2 E1 T1 d1 d1 d1 d1 | E/b/T E/d/T E/a/T");
    EXPECT_EQ(describe(8), "B2 T1 a1 a1 S2 c2 c2 E2 S2 c2 c2 c2 E0 a0 a0 a0 a0 | E/a/ E/a/T E/c/S");
}

TEST_F(HordeGeneratorTest, ElitesAndSpiceStayWithinTheirSharesAndTheRestPassesOn) {
    Design.Waves[0].EliteGroupAmount = 0.5f;
    // There are no elite types yet, so their half of the power passes on and buys ten regulars at
    // 10 each.
    EXPECT_EQ(Initials(Generate()), "rrrrrrrrrr");

    // 50 buys one elite; half of the remaining 70 buys two of the spice; the last 46 are overshot.
    Design.ZombieConfigsEliteGroup = {Type("E", 30, 1)};
    Design.ZombieConfigsSpiceGroup = {Type("S", 12, 2)};
    // Within the wave the higher priority comes first: S has 2, E has 1 and r has 0.
    EXPECT_EQ(Initials(Generate()), "SSErrrrr");
}

TEST_F(HordeGeneratorTest, ZombiesOfALaneFollowEachOtherOnAlternateSides) {
    Design.LaneCount = 4;
    // The override counts lanes from 1, so 3 means index 2. A share of 0.3 is a power of 30 and
    // buys the three zombies looked at below.
    Design.Waves = {{.Percent = 0.3f, .Time = 5, .LaneOverride = 3, .AlwaysRun = true}};
    Inputs.Mutations = {NewBuff(1)};
    const Entries entries = Generate();

    // The loop below reads three entries, so the test stops here if there are fewer.
    ASSERT_THAT(entries, SizeIs(testing::Ge(3)));
    EXPECT_THAT(entries, Each(Field(&SpawnerEntry::LaneIndex, 2)));
    EXPECT_THAT(entries, Each(Field(&SpawnerEntry::Buffs, Inputs.Mutations)));
    for (int index = 0; index < 3; ++index) {
        // Neighbours are 0.65 apart in time and stand 0.65 to either side of the lane's middle,
        // starting on the negative side.
        EXPECT_FLOAT_EQ(entries[index].Time, 5 + 0.65f * static_cast<float>(index));
        EXPECT_FLOAT_EQ(entries[index].SidewayOffset, index == 1 ? 0.65f : -0.65f);
    }
}

TEST_F(HordeGeneratorTest, TheBossOpensTheVisualWaveAtTwoThirds) {
    Inputs.BossZombieConfig = Type("B", 1);
    Inputs.BossHealthBonusFactor = 0.4f;
    // Without waves not even the boss appears, as there is none for him to open.
    Design.Waves.clear();
    EXPECT_THAT(Generate(), IsEmpty());

    // A wave's share is a power of 5, which still buys one zombie of 10 because the last purchase
    // may overshoot. So each "r" below stands for one wave.
    for (const float time : {0.0f, 10.0f, 30.0f, 50.0f, 55.0f, 80.0f}) {
        Design.Waves.push_back({.Percent = 0.05f, .Time = time});
    }
    const Entries entries = Generate();
    ASSERT_EQ(Initials(entries), "rrrBrrr");
    EXPECT_TRUE(entries[3].IsBoss && !entries[4].IsBoss);
    // The boss comes with the fourth wave, at time 50. Its index is 3 but its visual wave is 2, so
    // the two are not counted alike.
    EXPECT_EQ(std::tuple(entries[3].VisualWave, entries[3].WaveIdx, entries[3].HealthBonusFactor),
              std::tuple(2, 3, 0.4f));

    // The end fight brings a second boss into the same wave.
    Inputs.GameMode = MissionGameMode::EndFight;
    EXPECT_EQ(Initials(Generate()), "rrrBBrrr");
}

TEST_F(HordeGeneratorTest, ATriggerWaveRepeatsWithinItsLimits) {
    const auto repeated = [&](EContinueCondition trigger, float delay, float percent) {
        Design.Waves = {{.Percent = percent, .Trigger = trigger, .RespawnDelay = delay}};
        return Initials(Generate());
    };
    // A delay of 0 means no repetition: one condition, then the two zombies that a power of 15
    // buys.
    EXPECT_EQ(repeated(EContinueCondition::SurvivorNearby, 0, 0.15f), "?rr");
    // Two rounds, each opened and closed by a condition.
    EXPECT_EQ(repeated(EContinueCondition::SurvivorNearby, 100, 0.15f), "?rr??rr?");
    // A round is one condition and one zombie, and repetition stops after 32 rounds.
    EXPECT_THAT(repeated(EContinueCondition::LaneEmpty, 1, 0.05f), SizeIs(32 * 2));
    // Here a round is one condition and ten zombies, and it stops after 9 rounds, so large rounds
    // meet a tighter limit.
    EXPECT_THAT(repeated(EContinueCondition::LaneEmpty, 1, 1), SizeIs(9 * 11));
}

TEST_F(HordeGeneratorTest, BrokenSettingsAreLoggedAndLeftOut) {
    const auto lame = Type("lame", 10);
    lame->Movement->WalkSpeedInMeterPerSec = 0;
    // A type that costs nothing could never use up a wave's power. It is dropped, and so are the
    // type that cannot walk and the wave without lanes, which makes the three errors below.
    Design.ZombieConfigsRegularGroup = {Type("free", 0), lame, Regular};
    Design.Waves = {{.Percent = 1, .Lanes = 0}, {.Percent = 0.15f}};
    EXPECT_EQ(Initials(Generate()), "rr");
    ExpectError("is left out of the horde", 3);

    Design.LaneCount = 0;
    EXPECT_THAT(Generate(), IsEmpty());
    ExpectError("without lanes");
}

TEST_F(HordeGeneratorTest, PowerFallsTowardsTheBaselineForAWeakCamp) {
    const auto island = NewAsset<IslandConfig>();
    // All three days share one spawn config asset, so the differences below come from the day and
    // the power alone.
    island->SpawnConfigs.assign(3, NewAsset<IslandSpawnConfig>());
    PlayerProfile::Client().ClientState.PlayerPower = 100;

    // The first day is not reduced, whatever the player's power; NoDay at the end behaves the
    // same.
    EXPECT_FLOAT_EQ(HordeGenerator::CalculatePower(1000, island, 1), 1000);
    EXPECT_FLOAT_EQ(HordeGenerator::CalculatePower(1000, island, 2), 650);
    // A day beyond the three configured ones is accepted.
    EXPECT_FLOAT_EQ(HordeGenerator::CalculatePower(900, island, 9), 500);
    // Power that is already low stays as it is; the adjustment never raises it here.
    EXPECT_FLOAT_EQ(HordeGenerator::CalculatePower(200, island, 2), 200);
    EXPECT_FLOAT_EQ(HordeGenerator::CalculatePower(1000, island, HordeGenerator::NoDay), 1000);
}

// The game server refuses a fight's result with more kills than this.
TEST_F(HordeGeneratorTest, NoSeedBringsMoreZombiesThanTheMostOfItsSettings) {
    const auto settings = NewAsset<HordeGeneratorSettings>();
    settings->LaneCount = 3;
    settings->Power = 400;
    settings->MaxTypes = 5;
    settings->RegularToSpiceRatio = 0.7f;
    settings->ZombieConfigsEliteGroup = {Type("elite", 50)};
    settings->ZombieConfigsSpiceGroup = {Type("spice", 30), Type("spice fast", 15)};
    settings->ZombieConfigsRegularGroup = {Regular, Type("regular heavy", 25)};
    settings->SpawnWaveDistribution = NewAsset<SpawnWaveDistribution>();
    // The waves cover what the bound has to allow for: an elite share above 1, several lanes at
    // once and a trigger that repeats after a delay.
    for (const auto& [time, percent, lanes, elites, trigger] :
         {std::tuple{0.0f, 0.2f, 1, 0.0f, EContinueCondition::None},
          {30.0f, 0.3f, 2, 1.5f, EContinueCondition::None},
          {60.0f, 0.15f, 3, 0.5f, EContinueCondition::LaneEmpty},
          {90.0f, 0.35f, 3, 0.0f, EContinueCondition::None}}) {
        const auto wave = NewAsset<SpawnWaveDistributor>();
        wave->Time = time;
        wave->Percent = percent;
        wave->Lanes = lanes;
        wave->EliteGroupAmount = elites;
        wave->Trigger = trigger;
        wave->RespawnDelay = 5;
        settings->SpawnWaveDistribution->Waves.push_back(wave);
    }
    Inputs.BossZombieConfig = Type("boss", 200);
    // The end fight adds the second boss, which the bound has to include.
    Inputs.GameMode = MissionGameMode::EndFight;

    // Computed once from the asset without a seed, so it must hold for all the seeds below.
    const int most = HordeGenerator::MostZombies(*settings);
    int largest = 0;
    for (int seed = 0; seed < 200; ++seed) {
        Inputs.Seed = seed;
        // Building the struct takes the seed as well, so it has to be built anew in each round.
        // The assignment also replaces what Design refers to.
        Inputs.Settings = HordeGeneratorSettingsStruct(*settings, seed);
        // Conditions are entries too, but they are not zombies and must not count.
        largest = std::max(largest, static_cast<int>(std::ranges::count_if(Generate(), &SpawnerEntry::IsSpawnZombie)));
    }
    EXPECT_LE(largest, most);
    // Without this, a generator that brought only its two bosses would pass.
    EXPECT_GT(largest, 2) << "more than the bosses";

    settings->ZombieConfigsEliteGroup = settings->ZombieConfigsSpiceGroup = settings->ZombieConfigsRegularGroup = {};
    EXPECT_EQ(HordeGenerator::MostZombies(*settings), 2) << "the bosses alone";
    // Bosses need a lane as well, so without one even they drop out of the bound.
    settings->LaneCount = 0;
    EXPECT_EQ(HordeGenerator::MostZombies(*settings), 0);
}

TEST_F(HordeGeneratorTest, GroupedWavesSwapTheirTimesBySeed) {
    const auto settings = NewAsset<HordeGeneratorSettings>();
    settings->SpawnWaveDistribution = NewAsset<SpawnWaveDistribution>();
    auto& waves = settings->SpawnWaveDistribution->Waves;
    for (const auto& [time, group] : {std::pair{10.0f, 0}, {20.0f, 0}, {30.0f, 0}, {5.0f, -1}, {5.0f, -1}}) {
        waves.push_back(NewAsset<SpawnWaveDistributor>());
        waves.back()->Time = time;
        waves.back()->Group.Idx = group;
        // The lane count serves as a label here: the waves are numbered 1 to 5 as they are added,
        // which shows after sorting which wave got which time.
        waves.back()->Lanes = static_cast<int>(waves.size());
    }

    std::set<std::string> orders;
    for (int seed = 0; seed < 100; ++seed) {
        const HordeGeneratorSettingsStruct seeded(*settings, seed);
        // The times themselves stay the same for each seed; only the waves that hold them change
        // places.
        EXPECT_EQ(Strings::Join(" ", seeded.Waves, &SpawnWaveDistributorStruct::Time), "5 5 10 20 30");
        orders.insert(Strings::Join("", seeded.Waves, &SpawnWaveDistributorStruct::Lanes));
    }
    // Waves 4 and 5 have no group, so they keep time 5 and their order. The other three appear in
    // all 6 possible orders, listed here sorted because the set sorts them.
    EXPECT_THAT(orders, ElementsAre("45123", "45132", "45213", "45231", "45312", "45321"));

    // A wave with an invalid group index logs an error and keeps its own time. Wave 1 stays at 10,
    // third after the two at 5, while the others may still swap.
    waves[0]->Group.Idx = GroupIdx::Max;
    EXPECT_EQ(HordeGeneratorSettingsStruct(*settings, 1).Waves[2].Lanes, 1);
    ExpectError("which does not exist");
}

TEST(WeightsTest, DrawsInProportionOrWithoutRepetition) {
    Random random(3);
    Weights<int> weights;
    EXPECT_EQ(weights.PickRandom(random, 1, 0, 0), 0);
    // Picking from nothing gives the default value and must not use up a random number, or the
    // draws that follow would shift.
    EXPECT_EQ(random.Next(), Random(3).Next());

    weights.Add(1, 3);
    // A negative weight counts as none, so item 2 is never drawn.
    weights.Add(2, -5);
    weights.Add(3, 1);
    std::map<int, int> counts;
    for (int draw = 0; draw < 4000; ++draw) {
        ++counts[weights.PickRandom(random, 1, 0, 0)];
    }
    // Weights of 3 and 1 give the first item three quarters of the 4000 draws.
    EXPECT_NEAR(counts[1], 3000, 100);
    EXPECT_EQ(counts[2], 0);
    // With these arguments a picked item is not drawn again, so two picks give 1 and 3 in either
    // order. The sum leaves that order open.
    EXPECT_EQ(weights.PickRandom(random, 0, -1, 0) + weights.PickRandom(random, 0, -1, 0), 1 + 3);
}

} // namespace
} // namespace Vantreel
