#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Turns its object with the main camera.
class Billboard final : public SceneBehaviour {
    REFLECTED(Billboard, SceneBehaviour);

public:
    /// `Default` looks the way that the camera does, but stays upright.
    ENUM(ConstraintType, Default, LookAtCameraPos, CopyCameraRot);

    /// The axes about which the object may turn; `None` restricts nothing.
    ENUM(AxisConstraint, None, X, Y, Z, XY, XZ, YZ);

    ConstraintType Constraint = ConstraintType::Default;
    AxisConstraint Axis = AxisConstraint::None;
    bool Invert = false;

    /// Looks for the main camera anew, and turns at once.
    void Reset();

private:
    void WhenUpdated() override;

    Quaternion DesiredRotation(const Transform& camera) const;
    Quaternion Restricted(Quaternion desired) const;

    Ref<Transform> _CachedCameraTransform;
};

} // namespace Vantreel
