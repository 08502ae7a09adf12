#pragma once

#include "engine/json/JsonRecord.h"
#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

class BuffConfig;
class GameItemConfig;
class LoadingScreenConfig;
class PlayerProfileInterface;
class TrapConfig;
class ZombieAggroConfig;

ENUM(MissionGameMode, Camp, Reactivate, Onslaught, Survivor, Loot, Tutorial, EndFight, Last);
ENUM(EWinningCondition, Survive, SupplyLoot, RescueSurvivor, TutorialTrigger);
ENUM(EGamestate, TrapPlacing, Overview, Action);

/// The rules of a mission's fight.
class GameModeConfig final : public DataAsset {
    REFLECTED(GameModeConfig, DataAsset);
    JSON_RECORD(GameModeConfig);

public:
    MissionGameMode GameMode = MissionGameMode::Camp;
    EWinningCondition WinningCondition = EWinningCondition::Survive;
    /// The phases in which the mission begins and in which its zombies start to come.
    EGamestate StartGamestate = EGamestate::Action;
    EGamestate SpawningGamestate = EGamestate::Action;

    bool HasCamp = true;
    int CampHealth = 10;
    /// The item whose level picks an entry of `CampHealthBonus`.
    Ref<GameItemConfig> CampHealthBonusItem;
    std::vector<int> CampHealthBonus;
    /// The player's saved traps are not placed.
    bool IsFakeNPCCamp = false;

    bool ShowMiniMap = false;
    bool ShowZombieAggroUI = false;
    /// The rescue or loot counter of side missions.
    bool ShowCounterLootUI = false;
    WeakAssetReference Music;
    /// Lane markers and the arrows that announce spawns.
    bool ShowZombieLaneVfx = true;
    Ref<LoadingScreenConfig> LoadingConfig;

    /// Replaces that of every zombie.
    Ref<ZombieAggroConfig> AggroConfig;
    /// Given to every zombie.
    Ref<BuffConfig> ZombieWeaknesses;
    /// The traps that mark the deploy zone and the place to which rescued survivors run.
    Ref<TrapConfig> DeployZoneTrapConfig;
    Ref<TrapConfig> DeployZoneTargetTrapConfig;

    /// A side mission's time limit in seconds.
    int MaxTime = std::numeric_limits<int>::max();
    int MaxSurvivors = 7;
    int MaxCratesNormal = 5;
    int MaxCratesGolden = 1;
    /// The absolute progress that earns each star.
    int RewardStar1Progress = 1;
    int RewardStar2Progress = 2;
    int RewardStar3Progress = 5;

    /// Of the camp that is shown or fought for.
    int GetCampHealth() const;
    int GetCampHealth(const PlayerProfileInterface& profile) const;
    /// The points that a side mission offers.
    int MaxRescueLootCount() const;
    bool PlacePlayerTraps() const;

    /// An authoring check.
    void Verify() const;
};

} // namespace Vantreel
