#pragma once

#include "game/actors/BuffTypes.h"
#include "game/level/hordes/HordeGenerator.h"
#include "metagame/island/EMutationType.h"
#include "metagame/items/GameItemRequirement.h"
#include "metagame/items/GameItemReward.h"

namespace Vantreel {

class LevelData;
class LocalizeTextAsset;
struct GameMainParameters;
struct MissionProgress;

/// How fast a horde walks on the island.
ENUM(HordeSpeed, Slow, Normal, Fast, AutoSelect);

/// The levels of the traps that stand in a side mission.
struct SideMissionTrapData {
    REFLECTED_VALUE(SideMissionTrapData);

    struct Item {
        REFLECTED_VALUE(Item);

        GameItemConfigIdentifier ConfigId;
        int Level = 0;
    };

    std::vector<Item> Datas;

    int Count() const { return static_cast<int>(Datas.size()); }
    /// 0 for a trap that is not listed.
    int GetLevel(const GameItemConfigIdentifier& identifier) const;
};

/// One kind of fight: its level, its rules, what it asks and gives, and how its horde is generated.
class IslandMissionConfig final : public DataAsset {
    REFLECTED(IslandMissionConfig, DataAsset);
    JSON_RECORD(IslandMissionConfig);

public:
    WeakAssetReference Scene;
    Ref<GameModeConfig> GameModeCfg;
    Ref<LocalizeTextAsset> Desc;
    /// The variations of the level that the mission may use.
    std::vector<std::string> VariationIds;
    std::vector<std::string> VariationNames;
    Ref<Vantreel::LoadingScreenConfig> LoadingScreenConfig;

    Ref<IslandMissionConfig> NextIslandMissionConfig;
    /// The missions that must come before this one.
    std::vector<Ref<IslandMissionConfig>> Preconditions;
    /// 0 for no limit.
    int MaxSpawnAmount = 0;
    /// From 1 (normal) to 4 (boss); 0 lets the server choose.
    int HordeLevel = 0;
    /// 0 for the global default.
    int HordeHealth = 0;
    float DmrMultiplier = 1;
    int RecommendedCampPower = 0;
    int RecommendedLoadoutPower = 0;
    /// Given to every zombie.
    std::vector<Ref<BuffConfig>> ZombieWeaknesses;
    SideMissionTrapData SideMissionTrapDatas;

    /// When empty, those of the island apply.
    std::vector<GameItemRequirement> Requirements;
    std::vector<GameItemReward> FixedReward;
    bool HasNormalGachaBoxeReward = false;
    bool HasMutatedGachaBoxReward = false;
    bool HasEliteGachaBoxReward = false;
    bool HasBossGachaBoxReward = false;

    bool IsRaiding = true;
    bool IsMoving = true;
    /// The fight starts without the player's command.
    bool AutoStart = false;
    bool SkipResultScreen = false;
    bool DisableCompanion = false;
    Vantreel::HordeSpeed HordeSpeed = Vantreel::HordeSpeed::AutoSelect;
    Ref<Vantreel::HordeGeneratorSettings> HordeGeneratorSettings;

    // For a level that is started without the meta-game.
    int TestSeed = 0;
    Ref<ZombieConfig> TestBossConfig;
    std::vector<Ref<BuffConfig>> TestMutations{3};
    float TestBossHealthBonus = 0;

    /// The asset's GUID. Content gives it as the asset's own path.
    const std::string& ConfigId() const { return _ConfigId.AssetGUID; }
    void SetConfigId(std::string configId) { _ConfigId.AssetGUID = std::move(configId); }
    std::optional<std::string> NextMissionConfigId() const;
    std::vector<std::string> JsonExportPreconditionsAsIds() const;

    /// `Camp` without a game mode configuration.
    MissionGameMode GameMode() const;
    std::string GetMissionName() const { return EnumName(GameMode()); }
    bool IsSideMission() const;
    /// In seconds.
    float MinTimetoFinish() const;
    /// Its own, or else the island's for its game mode.
    Ref<LocalizeTextAsset> GetDescription(Ref<IslandConfig> config) const;
    bool LinksVariation(std::string_view variationId) const;
    /// Of the running fight.
    MissionProgress CalculateProgress(bool forceLost) const;
    bool IsWeakAgainst(EDamageTypeFilter damage) const;
    bool IsWeakAgainst(Ref<GameItemConfig> gameItem) const;
    bool ShouldRewardBox(EMutationType mutationType) const;
    GameMainParameters GetEditorPlayArgs();

    /// The horde for the player's island, day and camp.
    std::vector<SpawnerEntry> GenerateSpawnerEntries(std::int32_t seed, const std::vector<Ref<BuffConfig>>& mutations,
                                                     Ref<ZombieConfig> bossConfig, float bossHealthBonusFactor) const;
    HordeGenerator::Horde GenerateSpawnerEntries(std::int32_t seed, const std::vector<Ref<BuffConfig>>& mutations,
                                                 Ref<ZombieConfig> bossConfig, float bossHealthBonusFactor,
                                                 Ref<IslandConfig> config, int day, bool ignorePower,
                                                 float overridePower) const;
    /// Without generator settings the inputs have no waves.
    HordeGenerator::Inputs GetHordeGeneratorInputs(std::int32_t seed, const std::vector<Ref<BuffConfig>>& mutations,
                                                   Ref<ZombieConfig> bossConfig, float bossHealthBonusFactor,
                                                   Ref<IslandConfig> config, int day, bool ignorePlayerPower,
                                                   float overridePlayerPower) const;

    // Authoring checks.
    void Verify() const;
    void VerifyVariations(const LevelData& level) const;

private:
    void VerifyPreconditions() const;
    std::span<const Ref<SpawnWaveDistributor>> Waves() const;

    WeakAssetReference _ConfigId;
};

} // namespace Vantreel
