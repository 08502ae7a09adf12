#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Pins a UI element to the screen point of a place in the world, by moving both anchors of its rect there. Its
/// authored offsets stay, so it sits at that offset from the point.
class WorldToScreenPopup final : public SceneBehaviour {
    REFLECTED(WorldToScreenPopup, SceneBehaviour);

public:
    /// Projects the position again in every frame, so that the element follows the camera.
    bool AutoUpdate = false;

    Vector3 WorldPos() const { return _WorldPos; }
    /// Without a main camera only the position is kept.
    void SetWorldPos(Vector3 position);

private:
    void WhenUpdated() override;

    Vector3 _WorldPos;
    /// The last viewport point, 0 to 1 across the screen.
    Vector2 _ScreenPos;
};

} // namespace Vantreel
