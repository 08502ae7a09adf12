#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

ENUM(MissionGameMode, Camp, Reactivate, Onslaught, Survivor, Loot, Tutorial, EndFight, Last);

/// The rules of a mission's fight.
class GameModeConfig final : public DataAsset {
    REFLECTED(GameModeConfig, DataAsset);

public:
    MissionGameMode GameMode = MissionGameMode::Camp;
};

} // namespace Vantreel
