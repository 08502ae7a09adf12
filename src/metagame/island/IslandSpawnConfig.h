#pragma once

#include "metagame/items/GameItemReward.h"

namespace Vantreel {

class IslandMissionConfig;
class IslandMissionRewards;
class ZombieConfig;

/// A designer's note of something that a camp level brings.
struct CampLevelContent {
    REFLECTED_VALUE(CampLevelContent);

    ENUM(EType, ZombieType, Sidemission, TrapLimit, Lanes, Difficulty);

    EType Type = EType::ZombieType;
    Ref<BaseGameItemConfig> SideMissionReward;
    bool ThisCampLevelOnly = false;
    Ref<ZombieConfig> Zombie;
    int Amount = -1;

    bool IsAmountType() const { return AmountMax() > 0; }
    int AmountMax() const;
};

/// The missions, limits and rewards of one camp level of an island.
class IslandSpawnConfig final : public DataAsset {
    REFLECTED(IslandSpawnConfig, DataAsset);
    JSON_RECORD(IslandSpawnConfig);

public:
    std::vector<CampLevelContent> CampLevelContents;
    /// The most traps in a camp; -1 for no limit.
    int TrapLimit = -1;
    int ZombieLevel = 0;
    int SurvivorsNeeded = 2;
    /// The metal that a player is meant to earn at this level.
    int MetalGoal = 1000;
    std::vector<Ref<IslandMissionConfig>> Missions;
    std::vector<Ref<IslandMissionConfig>> EventHordeMissions;
    Ref<IslandMissionRewards> MissionRewards;
    /// By the number of the trap's rarity.
    std::vector<int> SideMissionPerRarityTrapLevel;
    /// Lends its icon; the amount shown is that of the first reward.
    GameItemReward VisibleReward;
    std::vector<GameItemReward> CampLevelRewards;

    /// Ignores case. A mission that is not listed is loaded by its GUID.
    Ref<IslandMissionConfig> FindMissionConfig(std::string_view missionConfigId) const;
};

} // namespace Vantreel
