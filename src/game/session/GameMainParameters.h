#pragma once

#include "framework/Vantreel.h"
#include "metagame/island/EMutationType.h"

namespace Vantreel {

class BuffConfig;
class IslandMissionConfig;
class ZombieConfig;

ENUM(ELevelMode, FightHorde, VisitCamp, EmergencyCallYourCamp, EmergencyCallOtherCamp, Invalid);

/// Tells an action level what to play. An id that does not apply is empty.
struct GameMainParameters {
    REFLECTED_VALUE(GameMainParameters);

    /// For a level that is prepared without any.
    static const GameMainParameters Default;

    ELevelMode LevelMode = ELevelMode::FightHorde;
    Ref<IslandMissionConfig> Mission;
    /// Decides the weather, the variation and the horde.
    std::int32_t HordeSeed = 0;
    std::string IslandHordeId;
    /// Empty lets the level choose.
    std::string VariationId;
    /// The player whose camp the level shows.
    std::string CampPlayerId;
    std::string CampPlayerName;
    std::string EmergencyCallId;
    std::string EventHordeId;
    /// Negative for no limit.
    int TrapLimit = -1;
    Ref<ZombieConfig> BossConfig;
    /// Given to every generated zombie.
    std::vector<Ref<BuffConfig>> Mutations;
    EMutationType MutationType = EMutationType::Zombie_Horde;
    float BossHealthBonusFactor = 0.0f;
    // Inputs of the horde generator.
    bool IgnorePlayerPower = false;
    float OverridePlayerPower = -1.0f;

    GameMainParameters() = default;
    GameMainParameters(Ref<IslandMissionConfig> mission, std::string variationId, ELevelMode mode)
        : LevelMode(mode), Mission(mission), VariationId(std::move(variationId)) {}

    Shared<GameMainParameters> Clone() const { return MakeShared<GameMainParameters>(*this); }

    /// Empty without a mission, or when its scene is unknown.
    std::string GetLevelName() const;
    /// The asset GUID of the mission's scene, which is also the id of its camp. It needs a mission.
    std::string GetSceneGUID() const;
};

} // namespace Vantreel
