#pragma once

#include "metagame/map/IslandObjectView.h"

namespace Vantreel {

/// A horde on the map.
class IslandHordeView final : public IslandObjectView {
    REFLECTED(IslandHordeView, IslandObjectView);
};

} // namespace Vantreel
