/*
 * Describes one mission: its exported data, the rules derived from its game mode, and the way to
 * the zombies it spawns. Much follows from GameMode and Waves, which supply defaults when the game
 * mode config or the generator settings are not set. For a fight, the short GenerateSpawnerEntries
 * collects the client's state and hands it to the long one, which bundles it through
 * GetHordeGeneratorInputs for HordeGenerator. The Verify methods only log errors and change
 * nothing, so callers carry on with the same data.
 */
#include "metagame/island/IslandMissionConfig.h"

#include "engine/json/JsonBinding.h"
#include "framework/core/Dbg.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/level/LevelData.h"
#include "game/level/LevelMetaDataLibrary.h"
#include "game/operations/BuffConfig.h"
#include "game/session/GameMain.h"
#include "game/session/GameModeState.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/items/GameItemConfig.h"
#include "network/json/WeakAssetReferenceJsonConverter.h"

namespace Vantreel {
namespace {

// Reports each empty slot with its index instead of stopping at the first. The list name is
// appended to the type name in the message, so "EliteGroup" reads as ZombieConfigEliteGroup.
void VerifyZombies(const IslandMissionConfig& mission, const std::vector<Ref<ZombieConfig>>& types,
                   std::string_view listName) {
    for (int index = 0; index < std::ssize(types); ++index) {
        if (!types[index]) {
            Dbg::Error("Missing ZombieConfig{2} at index '{0}' in config '{1}''.", index, mission.Name(), listName);
        }
    }
}

} // namespace

REFLECT(SideMissionTrapData::Item, type) {
    type.FIELD(ConfigId).FIELD(Level);
}

REFLECT(SideMissionTrapData, type) {
    type.FIELD(Datas);
}

// Includes the test values for starting the mission from the editor, which the JSON below leaves
// out.
REFLECT(IslandMissionConfig, type) {
    type.FIELD(_ConfigId).FIELD(Scene).FIELD(GameModeCfg).FIELD(Desc).FIELD(VariationIds).FIELD(VariationNames);
    type.FIELD(NextIslandMissionConfig).FIELD(LoadingScreenConfig).FIELD(Preconditions).FIELD(MaxSpawnAmount);
    type.FIELD(HordeLevel).FIELD(HordeHealth).FIELD(DmrMultiplier).FIELD(RecommendedCampPower);
    type.FIELD(RecommendedLoadoutPower).FIELD(ZombieWeaknesses).FIELD(SideMissionTrapDatas).FIELD(Requirements);
    type.FIELD(FixedReward).FIELD(HasNormalGachaBoxeReward).FIELD(HasMutatedGachaBoxReward);
    type.FIELD(HasEliteGachaBoxReward).FIELD(HasBossGachaBoxReward).FIELD(IsRaiding).FIELD(IsMoving).FIELD(AutoStart);
    type.FIELD(SkipResultScreen).FIELD(DisableCompanion).FIELD(HordeSpeed).FIELD(HordeGeneratorSettings);
    type.FIELD(TestSeed).FIELD(TestBossConfig).FIELD(TestMutations).FIELD(TestBossHealthBonus);
}

// References to other missions are written as config ids, and values derived from the game mode or
// the waves are write-only, since reading them back would have no field to fill.
JSON_MEMBERS(IslandMissionConfig, json) {
    json.Property("guid", &IslandMissionConfig::ConfigId, &IslandMissionConfig::SetConfigId);
    json.MEMBER(Scene, "scene");
    json.MEMBER(VariationIds, "variationId");
    json.MEMBER(VariationNames, "variationName");
    json.MEMBER(MaxSpawnAmount, "maxSpawnAmount");
    json.MEMBER(HordeLevel, "hordeLevel");
    json.MEMBER(HordeHealth, "hordeHealth");
    json.MEMBER(DmrMultiplier, "dmrMultiplier");
    json.MEMBER(RecommendedCampPower, "recommendedCampPower");
    json.MEMBER(RecommendedLoadoutPower, "recommendedLoadoutPower");
    json.WriteOnly("zombieBuffs", [](const IslandMissionConfig& mission) {
        std::vector<std::string> names;
        for (const Ref<BuffConfig> buff : mission.ZombieWeaknesses) {
            names.push_back(buff->Name());
        }
        return names;
    });
    json.MEMBER(Requirements, "requirements");
    json.MEMBER(FixedReward, "fixedReward");
    json.MEMBER(HasNormalGachaBoxeReward, "hasNormalGachaBoxReward");
    json.MEMBER(HasMutatedGachaBoxReward, "hasMutatedGachaBoxReward");
    json.MEMBER(HasEliteGachaBoxReward, "hasEliteGachaBoxReward");
    json.MEMBER(HasBossGachaBoxReward, "hasBossGachaBoxReward");
    json.MEMBER(IsRaiding, "isRaiding");
    json.MEMBER(IsMoving, "isMoving");
    json.MEMBER(HordeSpeed, "hordeSpeed");
    json.WriteOnly("nextMissionConfigId", &IslandMissionConfig::NextMissionConfigId);
    json.WriteOnly("preconditions", &IslandMissionConfig::JsonExportPreconditionsAsIds);
    json.WriteOnly("minTimeToFinish", &IslandMissionConfig::MinTimetoFinish);
    json.WriteOnly("isSideMission", &IslandMissionConfig::IsSideMission);
    json.WriteOnly("missionType", &IslandMissionConfig::GameMode);
}

// A trap that is not listed has level 0. If an identifier is listed twice, the first entry counts.
int SideMissionTrapData::GetLevel(const GameItemConfigIdentifier& identifier) const {
    const auto found = std::ranges::find(Datas, identifier, &Item::ConfigId);
    return found == Datas.end() ? 0 : found->Level;
}

// Returns no value, rather than an empty string, for a mission without a successor.
std::optional<std::string> IslandMissionConfig::NextMissionConfigId() const {
    return NextIslandMissionConfig ? std::optional(NextIslandMissionConfig->ConfigId()) : std::nullopt;
}

// Null entries are left out, so the result can be shorter than Preconditions. The check at the end
// logs an error in that case, but the export still goes through.
std::vector<std::string> IslandMissionConfig::JsonExportPreconditionsAsIds() const {
    std::vector<std::string> ids;
    for (const Ref<IslandMissionConfig> precondition : Preconditions) {
        if (precondition) {
            ids.push_back(precondition->ConfigId());
        }
    }
    VerifyPreconditions();
    return ids;
}

// A mission without a game mode config counts as a camp mission, and the methods that ask for the
// mode rely on this default.
MissionGameMode IslandMissionConfig::GameMode() const {
    return GameModeCfg ? GameModeCfg->GameMode : MissionGameMode::Camp;
}

// Decided by exclusion: a game mode added later counts as a side mission unless it is listed here.
// A mission without a game mode config is not one, because its mode falls back to Camp.
bool IslandMissionConfig::IsSideMission() const {
    const MissionGameMode mode = GameMode();
    return mode != MissionGameMode::Camp && mode != MissionGameMode::Tutorial && mode != MissionGameMode::EndFight;
}

// The time at which the last wave starts, whatever the order of the waves: 0, 90 and 30 give 90.
// Without waves it is 0, as it is for the two modes that are handled first.
float IslandMissionConfig::MinTimetoFinish() const {
    if (GameMode() == MissionGameMode::Survivor || GameMode() == MissionGameMode::Loot) {
        return 0;
    }
    float latest = 0;
    for (const Ref<SpawnWaveDistributor> wave : Waves()) {
        latest = std::max(latest, wave->Time);
    }
    return latest;
}

// The mission's own description wins. Otherwise the numeric value of the game mode is the index
// into the island's descriptions, so that list has to keep the order of the enum. If the list is
// too short or there is no config, the result is the null Desc.
Ref<LocalizeTextAsset> IslandMissionConfig::GetDescription(Ref<IslandConfig> config) const {
    const auto index = static_cast<std::size_t>(GameMode());
    return !Desc && config && index < config->MissionDescriptions.size() ? config->MissionDescriptions[index] : Desc;
}

bool IslandMissionConfig::LinksVariation(std::string_view variationId) const {
    return std::ranges::find(VariationIds, variationId) != VariationIds.end();
}

// A forced loss keeps only the maximum and resets the rest to defaults, so that a result can still
// be shown against the full scale.
MissionProgress IslandMissionConfig::CalculateProgress(bool forceLost) const {
    const MissionProgress progress = GameModeState::Instance()->CalculateProgress();
    return forceLost ? MissionProgress{.MaxValue = progress.MaxValue} : progress;
}

// One buff that shares a single flag with the given damage is enough. Empty slots in the list are
// skipped.
bool IslandMissionConfig::IsWeakAgainst(EDamageTypeFilter damage) const {
    return std::ranges::any_of(ZombieWeaknesses,
                               [&](Ref<BuffConfig> buff) { return buff && HasAnyFlag(buff->Weaknesses, damage); });
}

bool IslandMissionConfig::IsWeakAgainst(Ref<GameItemConfig> gameItem) const {
    return gameItem && IsWeakAgainst(gameItem->DamageType);
}

// Every mutation type has its own flag, independent of the others. A value outside these four gets
// no box, and leaving out a default case lets the compiler warn when the enum grows.
bool IslandMissionConfig::ShouldRewardBox(EMutationType mutationType) const {
    switch (mutationType) {
    case EMutationType::Zombie_Horde:
        return HasNormalGachaBoxeReward;
    case EMutationType::Mutated_Horde:
        return HasMutatedGachaBoxReward;
    case EMutationType::Elite_Horde:
        return HasEliteGachaBoxReward;
    case EMutationType::Boss_Horde:
        return HasBossGachaBoxReward;
    }
    return false;
}

// Uses the test fields where a horde on the map would supply its own seed, mutations and boss, so
// the mission can be played without one.
GameMainParameters IslandMissionConfig::GetEditorPlayArgs() {
    GameMainParameters parameters(this, {}, ELevelMode::FightHorde);
    parameters.HordeSeed = TestSeed;
    parameters.Mutations = TestMutations;
    parameters.BossConfig = TestBossConfig;
    parameters.BossHealthBonusFactor = TestBossHealthBonus;
    return parameters;
}

// For use in the running game: the island, the day and the power overrides come from the client,
// and only the entries of the generated horde are returned.
std::vector<SpawnerEntry> IslandMissionConfig::GenerateSpawnerEntries(std::int32_t seed,
                                                                      const std::vector<Ref<BuffConfig>>& mutations,
                                                                      Ref<ZombieConfig> bossConfig,
                                                                      float bossHealthBonusFactor) const {
    const Island& island = Island::Client();
    // The day is asked for only when there is a current spawn config. Otherwise the generator is
    // told that there is none.
    const int day = island.CurrentSpawnConfig() ? island.CurrentDay() : HordeGenerator::NoDay;
    HordeGenerator::Horde horde =
        GenerateSpawnerEntries(seed, mutations, bossConfig, bossHealthBonusFactor, island.Config(), day,
                               GameMain::IgnorePlayerPower(), GameMain::OverridePowerLevel());
    // A member of a local object is not moved implicitly on return, so without the explicit move
    // the entries would be copied.
    return std::move(horde.Entries);
}

// Takes the island config, day and power settings as arguments instead of reading them from the
// client, and returns the whole horde rather than just its entries.
HordeGenerator::Horde IslandMissionConfig::GenerateSpawnerEntries(
    std::int32_t seed, const std::vector<Ref<BuffConfig>>& mutations, Ref<ZombieConfig> bossConfig,
    float bossHealthBonusFactor, Ref<IslandConfig> config, int day, bool ignorePower, float overridePower) const {
    for (const Ref<SpawnWaveDistributor> wave : Waves()) {
        if (wave->Time < 0) {
            Dbg::Error(this, "Waves are in wrong order! They should be ordered with ascending time!");
        }
    }
    return HordeGenerator::GenerateSpawnerEntries(GetHordeGeneratorInputs(
        seed, mutations, bossConfig, bossHealthBonusFactor, config, day, ignorePower, overridePower));
}

// The seed goes to two places, the settings struct and the inputs themselves, and both have to get
// the same one for a horde to be reproducible from its seed. Without generator settings, a default
// struct is used.
HordeGenerator::Inputs
IslandMissionConfig::GetHordeGeneratorInputs(std::int32_t seed, const std::vector<Ref<BuffConfig>>& mutations,
                                             Ref<ZombieConfig> bossConfig, float bossHealthBonusFactor,
                                             Ref<IslandConfig> config, int day, bool ignorePlayerPower,
                                             float overridePlayerPower) const {
    return {.Seed = seed,
            .Settings = HordeGeneratorSettings ? HordeGeneratorSettingsStruct(*HordeGeneratorSettings, seed)
                                               : HordeGeneratorSettingsStruct(),
            .Mutations = mutations,
            .BossZombieConfig = bossConfig,
            .BossHealthBonusFactor = bossHealthBonusFactor,
            .GameMode = GameMode(),
            .Config = config,
            .Day = day,
            .IgnorePlayerPower = ignorePlayerPower,
            .OverridePower = overridePlayerPower};
}

// Checks what can be judged from the config alone. The variations need the loaded level and are
// checked by VerifyVariations.
void IslandMissionConfig::Verify() const {
    VerifyPreconditions();
    if (HordeGeneratorSettings) {
        VerifyZombies(*this, HordeGeneratorSettings->ZombieConfigsEliteGroup, "EliteGroup");
        VerifyZombies(*this, HordeGeneratorSettings->ZombieConfigsSpiceGroup, "SpiceGroup");
        VerifyZombies(*this, HordeGeneratorSettings->ZombieConfigsRegularGroup, "RegularGroup");
    }
}

// Logs only the first id that the level does not know, so further ones show up once that is
// corrected. A mission without variations passes.
void IslandMissionConfig::VerifyVariations(const LevelData& level) const {
    const auto missing =
        std::ranges::find_if(VariationIds, [&](const std::string& id) { return !level.GetVariation(id); });
    if (missing != VariationIds.end()) {
        Dbg::Error(this,
                   "This mission links to a variation with the guid {0}, but the scene does not contain that "
                   "variation. Consequence: Undefined behaviour. Solution: Select the mission in the inspector, open "
                   "the scene, and press 'Fix'.",
                   *missing);
    }
}

// Negating a reference is true when it is null. One error is logged however many entries are
// empty.
void IslandMissionConfig::VerifyPreconditions() const {
    if (std::ranges::any_of(Preconditions, std::logical_not())) {
        Dbg::Error(this, "The preconditions may not contain any null values.");
    }
}

// Gives an empty span without generator settings, so that loops over the waves need no check of
// their own. The span owns nothing, and the callers here expect its entries to be non-null.
std::span<const Ref<SpawnWaveDistributor>> IslandMissionConfig::Waves() const {
    return HordeGeneratorSettings ? HordeGeneratorSettings->Waves() : std::span<const Ref<SpawnWaveDistributor>>();
}

} // namespace Vantreel
