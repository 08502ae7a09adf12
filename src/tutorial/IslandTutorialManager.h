#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Says that the island tutorial's permissions have changed; they are read from `IslandTutorialManager`.
struct UpdateTutorialPermissionsSignal {};

/// Leads a new player through the tutorial island.
class IslandTutorialManager {
public:
    /// The island has a horde that starts by itself, so that its level is loaded right after the map.
    static bool IsHordeAutoStart();
    static bool IsOnTutorialIsland();
};

} // namespace Vantreel
