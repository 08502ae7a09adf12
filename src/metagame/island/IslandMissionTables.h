#pragma once

#include "metagame/items/GameItemRequirement.h"

namespace Vantreel {

class BaseGameItemConfig;
class IslandConfig;

/// What a player needs to start each kind of mission that names no requirements of its own.
class IslandMissionRequirements final : public DataAsset {
    REFLECTED(IslandMissionRequirements, DataAsset);
    JSON_RECORD(IslandMissionRequirements);

public:
    std::vector<GameItemRequirement> NormalHordeRequirements;
    std::vector<GameItemRequirement> MutatedHordeRequirements;
    std::vector<GameItemRequirement> EliteHordeRequirements;
    std::vector<GameItemRequirement> BossHordeRequirements;
    std::vector<GameItemRequirement> ReactivateMissionRequirements;
    std::vector<GameItemRequirement> OnslaughtMissionRequirements;
    std::vector<GameItemRequirement> SurvivorMissionRequirements;
    std::vector<GameItemRequirement> LootMissionRequirements;
};

/// One entry of a table from which the server rolls a mission's rewards.
struct MissionRewardItem {
    REFLECTED_VALUE(MissionRewardItem);
    JSON_RECORD(MissionRewardItem);

    Ref<BaseGameItemConfig> Item;
    int Level = 0;
    int Weight = 1;
    int EasyAmount = 0;
    int MediumAmount = 0;
    int HardAmount = 0;
    int BossAmount = 0;

    /// Empty without an item.
    std::string ItemConfigId() const;
};

/// The reward tables of each kind of mission, for an island or for one of its camp levels.
class IslandMissionRewards final : public DataAsset {
    REFLECTED(IslandMissionRewards, DataAsset);
    JSON_RECORD(IslandMissionRewards);

public:
    std::vector<MissionRewardItem> CampMission;
    std::vector<MissionRewardItem> ReactivateMission;
    std::vector<MissionRewardItem> LootMission;
    std::vector<MissionRewardItem> SurvivorMission;
    std::vector<MissionRewardItem> OnslaughtMission;
    std::vector<MissionRewardItem> BossKill;

    /// An authoring check. A camp level may leave a table empty that the island fills.
    void VerifyMission(const IslandConfig& islandConfig, std::string_view additionalInfo) const;
};

} // namespace Vantreel
