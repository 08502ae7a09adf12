/*
 * Turns command line options into a timed list of spawner entries. GenerateSpawnerEntries resolves
 * the names to configurations through GetZombieConfigs, limits the wave sizes, and then lays out
 * the zombies on one running clock, with an entry after each wave that waits for the lane to
 * empty. No usable name, or an amount or wave count of zero, gives an empty list.
 */
#include "game/session/CommandLineHordeConstructor.h"

#include "framework/content/ContentManager.h"
#include "framework/core/CommandLine.h"
#include "framework/core/Dbg.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/level/LevelInstance.h"

namespace Vantreel {

namespace {

constexpr std::string_view NameOption = "-SZName";
constexpr std::string_view NoName = "None";
constexpr std::string_view ZombieFolder = "Assets/GameDesign/Zombies/";
constexpr int MostPerWave = 100;
constexpr int DefaultTotal = 256;
constexpr int MostInTotal = 768;
constexpr float FirstZombieAfter = 3.0f;
constexpr float SecondsBetweenZombies = 0.5f;

/// Sends the horde's `ordinal`th zombie down the lane that the options choose.
void AssignLane(SpawnerEntry& entry, int ordinal) {
    // Takes precedence over -SZLane. The lower bound of 1 keeps the modulo from dividing by zero
    // when there is no level or no active lane.
    if (CommandLine::GetBool("-SZAnyLane", false)) {
        const Ref<LevelInstance> level = LevelInstance::Instance();
        entry.LaneIndex = ordinal % std::max(level ? level->ActiveLaneCount() : 0, 1);
        return;
    }
    const int laneNumber = CommandLine::GetInt("-SZLane", 0);
    // Lanes are counted from 1 on the command line and from 0 in the entry: -SZLane 2 gives index
    // 1, while 0 or a missing option means near the player.
    entry.NearPlayer = laneNumber < 1;
    entry.LaneIndex = entry.NearPlayer ? 0 : laneNumber - 1;
}

std::string ListNames(const AssetFileTable::EntryList& assets) {
    std::string names;
    for (const auto& asset : assets) {
        names += asset->AssetNameWithoutExtension + '\t';
    }
    return names;
}

} // namespace

// Giving the literal name None counts as giving no name.
bool CommandLineHordeConstructor::HasValue() {
    return CommandLine::GetString(NameOption, NoName) != NoName;
}

std::vector<Ref<ZombieConfig>> CommandLineHordeConstructor::GetZombieConfigs() {
    const std::string names = CommandLine::GetString(NameOption, "Config_Zombie_Walker");
    const auto candidates = ContentManager::FindAssets(ZombieFolder, {}, "asset", ESearchOption::AllDirectories);
    std::vector<Ref<ZombieConfig>> configs;
    // A name given twice is kept twice, so A,A,B sends two of A for each B. Case is ignored, and
    // the first matching asset wins.
    for (const auto& name : Strings::Split(Strings::Trim(names), ',')) {
        const auto match = std::ranges::find_if(candidates, [&name](const auto& candidate) {
            return Strings::EqualsIgnoreCase(candidate->AssetNameWithoutExtension, name);
        });
        if (match == candidates.end()) {
            Dbg::Error("Can't spawn {0} because the config could not be found. Valid options: %{1}%", name,
                       ListNames(candidates));
        } else if (const auto config = ContentManager::Load<ZombieConfig>(*match)) {
            configs.push_back(config);
        }
    }
    return configs;
}

std::vector<SpawnerEntry> CommandLineHordeConstructor::GenerateSpawnerEntries() {
    const auto configs = HasValue() ? GetZombieConfigs() : std::vector<Ref<ZombieConfig>>();
    const int configCount = static_cast<int>(configs.size());
    const int askedAmount = CommandLine::GetInt("-SZAmount", configCount);
    // Must come before the default for the waves, which divides by the amount; the configuration
    // count is also a divisor in the loop.
    if (configCount == 0 || askedAmount == 0) {
        return {};
    }
    const int askedWaves = CommandLine::GetInt("-SZWaves", DefaultTotal / askedAmount);
    if (askedWaves == 0) {
        return {};
    }
    // With -SZAmount 100 the waves are capped at 768 / 100 = 7, so 700 zombies at most. Negative
    // values are raised to 1.
    const int amount = std::clamp(askedAmount, 1, MostPerWave);
    const int waves = std::clamp(askedWaves, 1, MostInTotal / amount);
    const float delayBetweenWaves = CommandLine::GetFloat("-SZDelayBetweenWaves", 1.0f);

    std::vector<SpawnerEntry> entries;
    float time = FirstZombieAfter;
    for (int wave = 0; wave < waves; ++wave) {
        // The ordinal runs on across waves, so the turn of configurations and lanes does too: with
        // 3 configurations and 4 per wave, the second wave starts at ordinal 4, which is
        // configuration 1.
        for (int ordinal = wave * amount; ordinal < (wave + 1) * amount; ++ordinal) {
            entries.push_back({.Time = time, .ZombieConfig = configs[ordinal % configCount], .VisualWave = wave});
            AssignLane(entries.back(), ordinal);
            time += SecondsBetweenZombies;
        }
        // With 2 per wave and the default delay, zombies come at 3.0 and 3.5, this entry at 4.0,
        // and the next wave starts at 5.0.
        entries.push_back({.Time = time, .ContinueCondition = EContinueCondition::LaneEmpty});
        time += delayBetweenWaves;
    }
    return entries;
}

} // namespace Vantreel
