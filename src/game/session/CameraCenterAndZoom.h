#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Blends the game camera towards the player, and back.
class CameraCenterAndZoom final : public SceneBehaviour {
    REFLECTED(CameraCenterAndZoom, SceneBehaviour);

public:
    /// Empty outside an action level.
    static inline Ref<CameraCenterAndZoom> Instance;

    void Activate(bool updateTarget, float zoomInFactor);
    void ActivateWithDistance(bool updateTarget, float distance);
    void Deactivate();
};

} // namespace Vantreel
