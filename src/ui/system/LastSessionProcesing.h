#pragma once

#include "metagame/map/IslandVisual.h"

namespace Vantreel {

/// Shows on the map what a won fight achieved: the horde dies on its road and the rewards fly to the HUD.
class LastSessionProcesing {
public:
    /// Clears the hand-over record once done.
    static void ProcessLastSessionLogic(Ref<IslandVisual> visual, IslandVisual::RoadInfos& roadInfos);
};

} // namespace Vantreel
