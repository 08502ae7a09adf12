/*
 * Runs the pinch zoom as a hand-over between two components. A starting pinch switches
 * `CameraMove` off and this one on; each update then eases the zoom value towards its target and
 * places the camera from the curve, until both values meet and control goes back.
 * `InitCameraPosition` must come first, as it finds the `CameraMove` that the pinch code uses
 * without a check.
 */
#include "game/session/CameraPinch.h"

#include "framework/math/CollisionMath.h"
#include "game/session/CameraMove.h"

namespace Vantreel {

REFLECT(CameraPinch, type) {
    type.FIELD(DefaultZoomX).FIELD(IntermediateZoomX).FIELD(PinchSpeed).FIELD(ZoomSmoothSpeed);
    type.FIELD(HasOverviewMode).FIELD(AnimCurve).FIELD(OverviewSmoothSpeed).HANDLER(OnPinch);
}

namespace {

constexpr float SettledWithin = 0.1f;

} // namespace

void CameraPinch::InitCameraPosition(std::optional<Vector3> target) {
    _CameraZoomValueX = DefaultZoomX;
    _CameraZoomValueTargetX = DefaultZoomX;
    _ZoomSmoothSpeedValue = ZoomSmoothSpeed;
    _InitialRotation = Quaternion::Euler(0.0f, GetTransform().EulerAngles().y, 0.0f);
    _CameraScript = GetComponent<CameraMove>();
    _Target = target.value_or(LookAtPoint());
    UpdateCamera();
    SetEnabled(false);
}

void CameraPinch::ZoomTo(std::optional<Vector3> target, float zoomFactor) {
    InitCameraPosition(target);
    _CameraZoomValueTargetX = zoomFactor;
}

void CameraPinch::OnPinch(const Shared<PinchGesture>& pinch) {
    // Spreading the fingers lowers the value: 2 centimetres at speed 0.5 bring the camera 1 metre
    // nearer. The curve needs at least one key.
    _CameraZoomValueTargetX = Math::Clamp(_CameraZoomValueTargetX - pinch->DeltaCentimetres() * PinchSpeed,
                                          AnimCurve.FirstKey().Time, AnimCurve.LastKey().Time);
    if (pinch->State == EGestureState::Started) {
        _CameraScript->SetEnabled(false);
        SetEnabled(true);
        _ZoomSmoothSpeedValue = ZoomSmoothSpeed;
        _Target = LookAtPoint();
        _PinchStarted = true;
    } else if (pinch->State == EGestureState::Ended && HasOverviewMode && _CameraZoomValueTargetX > IntermediateZoomX) {
        _CameraZoomValueTargetX = DefaultZoomX;
        _ZoomSmoothSpeedValue = OverviewSmoothSpeed;
    }
}

void CameraPinch::WhenUpdated() {
    if (!_PinchStarted || std::abs(_CameraZoomValueX - _CameraZoomValueTargetX) >= SettledWithin) {
        UpdateCamera();
        return;
    }
    // Gives up the last stretch, under 0.1, so that the next pinch starts from what is on screen.
    _CameraZoomValueTargetX = _CameraZoomValueX;
    _PinchStarted = false;
    _CameraScript->SetEnabled(true);
    SetEnabled(false);
}

Vector3 CameraPinch::LookAtPoint() const {
    // Keeps the previous target when the view does not meet the floor.
    return CollisionMath::GetFloorPoint(GetTransform().Position(), GetTransform().Forward()).value_or(_Target);
}

void CameraPinch::UpdateCamera() {
    _CameraZoomValueX =
        Math::Lerp(_CameraZoomValueX, _CameraZoomValueTargetX, Time::DeltaTime() * _ZoomSmoothSpeedValue);
    // Behind the target by the zoom value and above it by the curve's height; turning by yaw alone
    // keeps that height vertical.
    const Vector3 offset(0.0f, AnimCurve.Evaluate(_CameraZoomValueX), -_CameraZoomValueX);
    GetTransform().SetPosition(_Target + _InitialRotation * offset);
}

} // namespace Vantreel
