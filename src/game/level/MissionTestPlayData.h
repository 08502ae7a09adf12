#pragma once

#include "game/session/GameMainParameters.h"

namespace Vantreel {

/// Says what to play when its level is started directly.
class MissionTestPlayData final : public SceneBehaviour {
    REFLECTED(MissionTestPlayData, SceneBehaviour);

public:
    GameMainParameters Data;
};

} // namespace Vantreel
