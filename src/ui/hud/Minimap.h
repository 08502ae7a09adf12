#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Draws the lanes, the zombies and the hero over the picture of the camera beside it.
class Minimap final : public SceneBehaviour {
    REFLECTED(Minimap, SceneBehaviour);

public:
    /// For when a lane's path has changed.
    void RefreshLanes();
};

} // namespace Vantreel
