#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class ZombieAggroConfig;

ENUM(MissionGameMode, Camp, Reactivate, Onslaught, Survivor, Loot, Tutorial, EndFight, Last);

/// The rules of a mission's fight.
class GameModeConfig final : public DataAsset {
    REFLECTED(GameModeConfig, DataAsset);

public:
    MissionGameMode GameMode = MissionGameMode::Camp;
    /// Replaces that of every zombie.
    Ref<ZombieAggroConfig> AggroConfig;
    bool ShowZombieAggroUI = false;
};

} // namespace Vantreel
