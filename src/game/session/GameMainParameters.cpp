/*
 * Lists the level parameters' fields for reflection, defines the shared default set, and turns the
 * mission's scene into a level name or an asset GUID.
 */
#include "game/session/GameMainParameters.h"

#include "framework/content/ContentManager.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/operations/BuffConfig.h"
#include "metagame/island/IslandMissionConfig.h"

namespace Vantreel {

REFLECT(GameMainParameters, type) {
    type.FIELD(LevelMode).FIELD(Mission).FIELD(HordeSeed).FIELD(IslandHordeId).FIELD(VariationId);
    type.FIELD(CampPlayerId).FIELD(CampPlayerName).FIELD(EmergencyCallId).FIELD(EventHordeId).FIELD(TrapLimit);
    type.FIELD(BossConfig).FIELD(Mutations).FIELD(MutationType).FIELD(BossHealthBonusFactor);
    type.FIELD(IgnorePlayerPower).FIELD(OverridePlayerPower);
}

const GameMainParameters GameMainParameters::Default;

std::string GameMainParameters::GetLevelName() const {
    // The stem drops folders and the last extension: "Levels/Camp01.scene" would give "Camp01",
    // and an empty path gives an empty name.
    const std::string path = ContentManager::ToPath(Mission ? Mission->Scene : WeakAssetReference::Empty);
    return std::filesystem::path(path).stem().string();
}

std::string GameMainParameters::GetSceneGUID() const {
    return Mission->Scene.AssetGUID;
}

} // namespace Vantreel
