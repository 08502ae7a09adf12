#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The camera of the island map, which zooms from the archipelago's overview (0) to one island (1).
class IslandCamera final : public SceneBehaviour {
    REFLECTED(IslandCamera, SceneBehaviour);

public:
    /// Fired when the zoom crosses into the island's detail or back out to the overview.
    struct IslandCameraLODThresholdEvent {
        bool Show = false;
    };
};

} // namespace Vantreel
