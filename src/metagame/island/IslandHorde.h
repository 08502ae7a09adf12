#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class IslandMissionConfig;

/// A horde on the player's island.
class IslandHorde {
public:
    Ref<IslandMissionConfig> MissionConfig() const;
};

} // namespace Vantreel
