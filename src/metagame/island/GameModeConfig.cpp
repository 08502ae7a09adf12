/*
 * Works out the figures that depend on a mission's mode or on a player's profile: the camp's
 * health, the points on offer and whether saved traps are placed. The camp's health joins a fixed
 * base with a bonus chosen by the level of one inventory item. The other two follow from the
 * config's own fields alone.
 */
#include "metagame/island/GameModeConfig.h"

#include "engine/json/JsonBinding.h"
#include "framework/core/Dbg.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/building/TrapConfig.h"
#include "game/level/LevelMetaDataLibrary.h"
#include "game/operations/BuffConfig.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"

namespace Vantreel {
namespace {

constexpr int PointsPerGoldenCrate = 2;

} // namespace

REFLECT(GameModeConfig, type) {
    type.FIELD(GameMode).FIELD(WinningCondition).FIELD(StartGamestate).FIELD(SpawningGamestate);
    type.FIELD(HasCamp).FIELD(CampHealth).FIELD(CampHealthBonusItem).FIELD(CampHealthBonus).FIELD(IsFakeNPCCamp);
    type.FIELD(ShowMiniMap).FIELD(ShowZombieAggroUI).FIELD(ShowCounterLootUI).FIELD(Music).FIELD(ShowZombieLaneVfx);
    type.FIELD(LoadingConfig).FIELD(AggroConfig).FIELD(ZombieWeaknesses);
    type.FIELD(DeployZoneTrapConfig).FIELD(DeployZoneTargetTrapConfig);
    type.FIELD(MaxTime).FIELD(MaxSurvivors).FIELD(MaxCratesNormal).FIELD(MaxCratesGolden);
    type.FIELD(RewardStar1Progress).FIELD(RewardStar2Progress).FIELD(RewardStar3Progress);
}

// Of all the rules, only the mode is part of the JSON.
JSON_MEMBERS(GameModeConfig, json) {
    json.MEMBER(GameMode, "gameMode");
}

int GameModeConfig::GetCampHealth() const {
    return GetCampHealth(PlayerProfile::Camp());
}

int GameModeConfig::GetCampHealth(const PlayerProfileInterface& profile) const {
    // An empty bonus list has to leave here, because lastLevel would be -1 below and std::clamp
    // needs a lower bound that is not above the upper one.
    if (!CampHealthBonusItem || CampHealthBonus.empty()) {
        return CampHealth;
    }
    const Shared<InventoryItem> item = profile.FindInventoryItem(CampHealthBonusItem->ConfigId);
    const int lastLevel = static_cast<int>(CampHealthBonus.size()) - 1;
    // Levels index the list from 0, and a level past the end gets the last entry. With a base of
    // 10 and bonuses 0, 5 and 10, level 1 gives 15 and level 7 gives 20; a profile without the
    // item stays at 10.
    return CampHealth + (item ? CampHealthBonus[std::clamp(item->Level, 0, lastLevel)] : 0);
}

int GameModeConfig::MaxRescueLootCount() const {
    switch (GameMode) {
    case MissionGameMode::Loot:
        // With the default 5 normal crates and 1 golden one this is 5 + 2 * 1 = 7.
        return MaxCratesNormal + PointsPerGoldenCrate * MaxCratesGolden;
    case MissionGameMode::Survivor:
        return MaxSurvivors;
    default:
        return 0;
    }
}

bool GameModeConfig::PlacePlayerTraps() const {
    // The tutorial's camp fights are fought in the player's own camp, whose pieces the server holds: they stand up as
    // in any camp fight, or their cells would be offered again to a player who left the build phase and came back.
    return !IsFakeNPCCamp && (GameMode == MissionGameMode::Camp || GameMode == MissionGameMode::EndFight ||
                              GameMode == MissionGameMode::Tutorial);
}

void GameModeConfig::Verify() const {
    // The reverse case, bonuses without an item, is not reported; GetCampHealth then returns the
    // plain base.
    if (CampHealthBonusItem && CampHealthBonus.empty()) {
        Dbg::Error(this, "CampHealthBonusItem defined but no CampHealthBonus.");
    }
}

} // namespace Vantreel
