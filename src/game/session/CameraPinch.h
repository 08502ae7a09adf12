#pragma once

#include "engine/input/Gestures.h"
#include "engine/math/AnimationCurve.h"
#include "framework/Vantreel.h"

namespace Vantreel {

class CameraMove;

/// Lets a pinch slide the camera along a curve of height over distance. It is enabled, and `CameraMove` is off, only
/// until the zoom has settled. A zoom value is the horizontal distance to the look-at point.
class CameraPinch final : public SceneBehaviour {
    REFLECTED(CameraPinch, SceneBehaviour);

public:
    float DefaultZoomX = 0.0f;
    /// With `HasOverviewMode`, a pinch released beyond this glides back to the default.
    float IntermediateZoomX = 0.0f;
    /// Per centimetre of pinch.
    float PinchSpeed = 0.5f;
    float ZoomSmoothSpeed = 2.0f;
    bool HasOverviewMode = false;
    /// Height over zoom value. Its first and last keys bound the zoom.
    AnimationCurve AnimCurve;
    float OverviewSmoothSpeed = 4.0f;

    /// Goes to the default zoom on the target, or on the present look-at point.
    void InitCameraPosition(std::optional<Vector3> target);
    void ZoomTo(std::optional<Vector3> target, float zoomFactor);
    void OnPinch(const Shared<PinchGesture>& pinch);
    void OnGameStateBecomeActive() { SetEnabled(false); }

private:
    void WhenCreated() override { InitCameraPosition(GetTransform().Position()); }
    void WhenUpdated() override;

    Vector3 LookAtPoint() const;
    void UpdateCamera();

    Vector3 _Target;
    float _CameraZoomValueX = 0.0f;
    float _CameraZoomValueTargetX = 0.0f;
    float _ZoomSmoothSpeedValue = 0.0f;
    bool _PinchStarted = false;
    Ref<CameraMove> _CameraScript;
    /// The camera's yaw.
    Quaternion _InitialRotation = Quaternion::Identity;
};

} // namespace Vantreel
