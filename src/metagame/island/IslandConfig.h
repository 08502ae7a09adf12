#pragma once

#include "engine/math/Bounds.h"
#include "metagame/island/IslandLocationConfig.h"
#include "metagame/island/IslandSpawnConfig.h"
#include "metagame/items/CampItem.h"

namespace Vantreel {

class BuffConfig;
class GameItemConfig;
class IslandMissionRequirements;
class LocalizeTextAsset;

/// How likely the server is to spawn a horde of one level.
struct HordeLevelSpawnData {
    REFLECTED_VALUE(HordeLevelSpawnData);
    JSON_RECORD(HordeLevelSpawnData);

    float spawnChance = 0;
    float spawnMultiplier = 0;
    float spawnIncrement = 0;
};

/// A trap with which a new camp begins.
struct StarterTrapData {
    REFLECTED_VALUE(StarterTrapData);
    JSON_RECORD(StarterTrapData);

    StarterTrapData() = default;
    StarterTrapData(Ref<GameItemConfig> config, int level, int posX, int posZ, float direction)
        : Config(config), Level(level), Placement(direction, posX, posZ) {}

    Ref<GameItemConfig> Config;
    int Level = 0;
    CampItem::LevelPlacement Placement;

    std::string ConfigId() const;
};

/// One type of island: its look on the map, its places, goals and camp levels, and how the server populates it.
class IslandConfig final : public DataAsset {
    REFLECTED(IslandConfig, DataAsset);
    JSON_RECORD(IslandConfig);

public:
    /// Whether the survivors to rescue count for all players together.
    ENUM(EGoalType, Shared, SinglePlayer);

    /// Of the island that the map shows, if any.
    static Ref<IslandConfig> Current();

    // The emergency-call values of `Current`, or else the global ones.
    static float ECRespawnTimeInHours();
    static float ECMaxCount();
    static int ECInstantCost();

    /// Appends the types that `toList` lacks.
    static void AddZombies(const std::vector<Ref<ZombieConfig>>& fromList, std::vector<Ref<ZombieConfig>>& toList);

    // On the map

    WeakAssetReference VisualModel;
    Ref<LocalizeTextAsset> IslandName;
    Ref<LocalizeTextAsset> Description;
    /// By `MissionGameMode`, for missions without a description.
    std::vector<Ref<LocalizeTextAsset>> MissionDescriptions{7};
    Vector3 Position;
    /// In degrees.
    float yRotation = 0;
    /// Opposite corners of the camera's area, relative to `Position`.
    Vector3 CameraBoundsStart;
    Vector3 CameraBoundsEnd{1, 1, 1};
    float ArchipelagoBoundsRadius = 50;
    std::vector<Shared<IslandLocationConfig>> Locations;
    std::vector<IslandRoad> Roads;

    // Start, goal and rewards

    int StartAmountMetal = 0;
    std::vector<StarterTrapData> StarterTraps;
    int RescueSurvivorsGoal = 25;
    EGoalType GoalType = EGoalType::Shared;
    /// A player who has rescued fewer is left behind.
    int LeaveBehindThreshold = 3;
    int LeftBehindWarningWhenRescued = 20;
    float TwoStarMaxPlayTimeHours = 0;
    float ThreeStarMaxPlayTimeHours = 0;
    /// For finishing the island.
    std::vector<GameItemReward> Rewards;
    std::vector<GameItemReward> Obsolete_TwoStarRewards;
    std::vector<GameItemReward> Obsolete_OneStarRewards;

    // Hordes and missions

    std::vector<Ref<BuffConfig>> Mutations;
    std::vector<Ref<BuffConfig>> MutatedHordeMutations;
    std::vector<Ref<BuffConfig>> EliteHordeMutations;
    std::vector<Ref<BuffConfig>> BossHordeMutations;
    /// A boss's bonus health per camp level.
    float BossHordeHPScaling = 0.2f;
    std::vector<Ref<ZombieConfig>> BossConfigs;
    std::vector<GameItemReward> BossDefeatedReward;
    Ref<IslandMissionConfig> VisitCampMission;
    /// Without it the island has no end fight.
    Ref<IslandMissionConfig> IslandBossMission;
    /// The power to which a horde falls against the weakest camp.
    int HordePowerBaseline = 300;
    Ref<Vantreel::IslandMissionRequirements> IslandMissionRequirements;
    Ref<IslandMissionRewards> MissionRewards;
    /// One for each camp level, beginning with level 1.
    std::vector<Ref<IslandSpawnConfig>> SpawnConfigs;

    // The server's spawning: how many come at once, how many there may be, and when

    int CampHordeSpawnCount = 2;
    int SideMissionHordeSpawnCount = 2;
    int BossHordeSpawnCount = 1;
    int CampHordeMaximumCount = 4;
    int SideMissionHordeMaximumCount = 4;
    int MutatedHordeMax = 2;
    int EliteHordeMax = 2;
    int BossHordeMax = 2;
    float ReactivateMissionChance = 0.25f;
    float SurvivorMissionChance = 0.25f;
    float LootMissionChance = 0.25f;
    float OnslaughtMissionChance = 0.25f;
    float CampMissionRespawnTimeInMinutes = 0;
    float SideMissionRespawnTimeInMinutes = 0;
    float SideMissionExpiresTimeInMinutes = 0;
    int EventHordeSpawnAfterHours = 72;
    int EventHordeStaysForHours = 24;
    float HordeSpawnThreshold = 1000;
    /// For the horde levels 1 to 4.
    std::vector<HordeLevelSpawnData> SpawnData{{0.85f, 1, 0}, {0.05f, 1, 0}, {0.05f, 1, 0}, {0.05f, 1, 0}};
    int Difficulty = 0;
    bool UseStorageAmount = true;

    // Below, a value that is not above 0 stands for the global one.

    /// Beyond either, no new players are sent to the island.
    float MaxIslandProgressForMatchmaking = 0;
    int MaxIslandDayForMatchMaking = 0;
    /// Emergency calls: how many come at once, and how many may concern the player's and friends' camps.
    int ECSpawnCount = -1;
    int ECPlayerCampMaxCount = -1;
    int ECFriendCampMaxCount = -1;

    /// The asset's GUID. Content gives it as the asset's own path.
    const std::string& ConfigId() const { return _ConfigId.AssetGUID; }
    void SetConfigId(std::string configId) { _ConfigId.AssetGUID = std::move(configId); }

    /// Flat, in the world.
    Bounds CameraBounds() const;
    TimeSpan CampMissionRespawnTime() const { return TimeSpan::FromMinutes(CampMissionRespawnTimeInMinutes); }
    TimeSpan SideMissionRespawnTime() const { return TimeSpan::FromMinutes(SideMissionRespawnTimeInMinutes); }
    TimeSpan SideMissionExpiresTime() const { return TimeSpan::FromMinutes(SideMissionExpiresTimeInMinutes); }
    /// The number of camp locations.
    int PlayerMax() const;

    Shared<IslandLocationConfig> FindLocation(std::string_view locationId) const;
    Shared<IslandLocationConfig> FindLocationByDebugName(std::string_view name) const;
    /// -1 for an unknown id.
    int IndexOfLocation(std::string_view locationId) const;
    Vector3 ToAbsolutePosition(Vector3 relative) const;
    /// Of the location or of its spawn point; the origin for an unknown id.
    Vector3 GetAbsolutePositionForFindLocation(std::string_view locationId, bool spawnPosition) const;
    Ref<IslandMissionConfig> FindMissionConfig(std::string_view missionConfigId) const;

    // Authoring checks.
    static void VerifyHordeLevelSpawnData(const HordeLevelSpawnData& data, int level);
    static void VerifyListOfBuffs(const std::vector<Ref<BuffConfig>>& list, std::string_view listName);

private:
    WeakAssetReference _ConfigId;
    float _ECRespawnTimeInHours = -1;
    int _ECMaxCount = -1;
    /// In gems.
    int _ECInstantCost = -1;
};

} // namespace Vantreel
