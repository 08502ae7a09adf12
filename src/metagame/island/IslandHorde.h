#pragma once

#include "framework/core/SeededRandom.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/island/IslandObjects.h"

namespace Vantreel {

class Island;
class PlayerProfile;
class SessionData;

/// A horde or side mission on an island, and the way from it to a fight.
class IslandHorde final : public MergeableIslandObject<IslandHorde> {
    JSON_RECORD(IslandHorde);

public:
    using EMutationType = Vantreel::EMutationType;

    struct AttackRequirements {
        bool Fullfilled = true;
        /// False when the player cannot even hold as much as is needed.
        bool Fullfillable = true;
    };

    IslandHorde() = default;
    /// One that the client makes up, with a random seed.
    IslandHorde(std::string objectID, std::string locationId, std::string missionConfigId);

    /// Empty while it stands.
    std::string DestinationLocationId;
    std::vector<std::string> PredictedPathLocationIds;
    std::string PlayerCampLocationToAttack;
    std::string SceneId;
    std::string CurrentPlayerMissionConfigId;
    OrderedMap<std::string, std::string> PlayerIdToMissionConfigId;
    std::int32_t HordeSeed = -1;
    std::string AttackedByPlayerId;
    DateTime AttackTime;
    /// At its destination.
    DateTime ArrivalTime;
    std::vector<GameItemReward> Rewards;
    DateTime ExpiresAt;
    Vantreel::HordeSpeed HordeSpeed = Vantreel::HordeSpeed::Slow;
    int HordeHealth = 0;
    EMutationType MutationType = EMutationType::Zombie_Horde;
    int HordeLevel = 0;
    DateTime MutationStartedAt;
    float XP = 0;

    // Resolved by `Connect`.
    Ref<IslandMissionConfig> CurrentPlayerMissionConfig;
    OrderedMap<std::string, Ref<IslandMissionConfig>> PlayerIdToMissionConfig;
    Shared<IslandLocation> DestinationLocation;
    Shared<IslandLocation> Location;
    std::vector<Ref<BuffConfig>> Mutations;
    Ref<ZombieConfig> BossConfig;
    bool IsEventHorde = false;

    /// Marks the stand-in that the map shows dying after a won fight.
    bool IsDying = false;

    Ref<IslandMissionConfig> MissionConfig() const { return CurrentPlayerMissionConfig; }
    const std::string& MissionConfigId() const { return CurrentPlayerMissionConfigId; }
    std::string MissionName() const;
    bool IsBoss() const { return static_cast<bool>(BossConfig); }
    bool IsEndFightHorde() const;
    bool HasDestination() const { return DestinationLocation != nullptr; }
    bool ShouldRewardBox() const;
    float GetBossHordeHPScaling() const;

    bool IsAttackedByPlayer() const { return AttackTime != DateTime() && !AttackedByPlayerId.empty(); }
    bool IsAttackedByOtherPlayer(std::string_view playerId) const;
    /// Other than the local one.
    bool IsAttackedByOtherPlayer() const;

    /// The camp at which it stands or, on the road, the one to which it is close.
    Shared<IslandPlayerCamp> GetPlayerCampBeingClose(const Island& island) const;
    bool CountsAsDefendingOtherPlayer() const;
    AttackRequirements AreAttackRequirementsFullfilled() const;

    /// The island must have a current spawn configuration.
    GameMainParameters GetGameMainParameters(const Island& island) const;
    Shared<SessionData> GetMetaGameParameters() const;

    void Connect(IslandState& islandState, bool isEventHorde);
    void UpdateFrom(const IslandHorde& other) override;

private:
    /// From 0 to 1.
    float RoadProgress() const;
    Vector3 PositionOnMap() const;
    void LoadMutationsAndBoss();

    static inline SeededRandom _Random{27};

    std::vector<std::string> _MutationGuids;
    std::string _BossConfigGuid;
};

/// A horde that stays for a limited time, and that every player may fight once.
class EventHorde final : public MergeableIslandObject<EventHorde> {
    JSON_RECORD(EventHorde);

public:
    Shared<Vantreel::IslandHorde> IslandHorde;
    /// The profile ids of those who have fought it.
    std::vector<std::string> Participants;
    DateTime SpawnedAt;

    DateTime ExpiresAt() const;
    bool IsExpired() const;
    bool HasTryLeft(const PlayerProfile& profile) const;

    void UpdateFrom(const EventHorde& other) override;
};

} // namespace Vantreel
