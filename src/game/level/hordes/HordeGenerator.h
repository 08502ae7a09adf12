#pragma once

#include "metagame/island/GameModeConfig.h"
#include "metagame/island/HordeGeneratorSettings.h"

namespace Vantreel {

class IslandConfig;

/// Turns a horde's design and a seed into the spawner's instructions. Players share only seeds, so the number and order
/// of the random draws must never change.
namespace HordeGenerator {

/// The groups of zombie types, in the order in which they are served.
ENUM(EGroup, Elite, Spice, Regular);

/// The day of a fight that belongs to no island.
inline constexpr int NoDay = -1;

/// All that decides a horde, apart from the power of the player's camp.
struct Inputs {
    std::int32_t Seed = 0;
    HordeGeneratorSettingsStruct Settings{};
    /// Given to every zombie.
    std::vector<Ref<BuffConfig>> Mutations{};
    Ref<ZombieConfig> BossZombieConfig{};
    float BossHealthBonusFactor = 0;
    MissionGameMode GameMode = MissionGameMode::Camp;
    /// Without an island, or a day, the power is not adapted to the player.
    Ref<IslandConfig> Config{};
    int Day = NoDay;
    /// Carried for the caller.
    bool IgnorePlayerPower = false;
    float OverridePower = -1;
};

/// The zombie types that one lane may use.
struct LaneInfo {
    std::vector<Ref<ZombieConfig>> ZombieConfigsEliteGroup;
    std::vector<Ref<ZombieConfig>> ZombieConfigsRegularGroup;
    std::vector<Ref<ZombieConfig>> ZombieConfigsSpiceGroup;

    std::vector<Ref<ZombieConfig>>& GetGroupByIdentifier(EGroup group);
    bool operator==(const LaneInfo&) const = default;
};

/// What the generator makes.
struct Horde {
    std::vector<SpawnerEntry> Entries;
    std::vector<LaneInfo> LaneInfos;

    bool operator==(const Horde&) const = default;
};

/// A type without power or speed and a wave without lanes are logged and left out.
Horde GenerateSpawnerEntries(const Inputs& inputs);

/// The most zombies, bosses included, that a horde of these settings can bring, whatever its seed and the power of the
/// player's camp. The game server refuses a fight's result that counts more kills.
int MostZombies(const HordeGeneratorSettings& settings);

/// Puts the zombies of each lane alternately left and right of its path.
void CalculateZombieSidewayOffsets(std::vector<SpawnerEntry>& entries);
/// When the lane's last zombie has made room for the next.
float GetLatestFreeTimeForLane(std::span<const SpawnerEntry> entries, int lane);

/// Lowers the power towards the island's baseline when the player's camp is weaker than it should be by that day.
float CalculatePower(float selectedHordePower, Ref<IslandConfig> config, int day);
float CalculatePower(float selectedHordePower, const Inputs& inputs);
/// For the player's island and day.
float CalculatePower(float selectedHordePower);

} // namespace HordeGenerator

} // namespace Vantreel
