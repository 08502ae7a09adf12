#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class Barricade;

/// How an obstacle is jumped.
class JumpableConfig final : public DataAsset {
    REFLECTED(JumpableConfig, DataAsset);

public:
    /// y is the height of the flight in metres, on top of the animation's. x is not used.
    Vector2 ObstacleJumpDimensions{3.0f, 0.0f};
};

/// Marks a collider of the jumpable layer as an obstacle that can be crossed along its z axis.
class Jumpable final : public SceneBehaviour {
    REFLECTED(Jumpable, SceneBehaviour);

public:
    Ref<JumpableConfig> Config;

    /// False once the barricade that it belongs to has fallen.
    bool IsBarricadeJumpable() const;
    /// The jumper is within the obstacle's width, which is its x scale, and half a metre more to each side.
    bool IsInFront(Vector3 jumperPos) const;
    /// The direction in which the jumper would cross.
    Vector3 GetForward(Vector3 jumperPos) const;

private:
    void WhenStarted() override;

    Ref<Barricade> _BarricadeActor;
};

} // namespace Vantreel
