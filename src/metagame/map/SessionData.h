#pragma once

#include "metagame/items/GameItemReward.h"

namespace Vantreel {

class IslandMissionConfig;
class ZombieConfig;

/// What the island map and a fight started from it hand to each other.
class SessionData {
public:
    ENUM(EResult, Unfinished, Won, Lost);

    /// The island object id of the horde.
    std::string MissionObjectId;
    Ref<IslandMissionConfig> MissionConfig;
    std::string LocationId;
    int HordeLevel = 0;
    /// Where the horde stood on the map.
    Vector3 MissionLocationPosition;
    /// The fight counts as defending another player's camp.
    bool IsCampDefenseMission = false;
    EResult Result = EResult::Unfinished;
    std::vector<GameItemReward> Rewards;
    bool IsSideMission = false;
    Ref<ZombieConfig> BossConfig;

    bool IsSessionDone() const { return Result != EResult::Unfinished; }
    bool IsBoss() const { return static_cast<bool>(BossConfig); }
    /// The survivors among the rewards.
    int SurvivorReward() const { return _SurvivorReward; }

    void SetCurrentSessionRewards(std::vector<GameItemReward> rewards);

private:
    int _SurvivorReward = 0;
};

} // namespace Vantreel
