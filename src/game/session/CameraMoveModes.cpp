/*
 * Turns the current mode into one frame's displacement of the camera. `Movement` picks a handler:
 * following scales the distance vector that it is given, the free modes shift `_IdealPos` and
 * glide after it, and a pinch moves along the view or back to `_OriginPositionZoom`. Handlers also
 * change shared state, such as the catch-up start, the ideal position, the mode and the requested
 * time scale, so asking for a movement is not a plain query. Steps are scaled by unscaled time,
 * while the ease-in and the adaptation to touch read game time.
 */
#include "engine/rendering/Camera.h"
#include "framework/util/TimeScaleManager.h"
#include "game/session/CameraMove.h"
#include "game/session/InputController.h"
#include "tutorial/TutorialCutsceneMode.h"
#include "ui/menus/UIGameUtils.h"

namespace Vantreel {

namespace {

/// Metres from the target at which following ends, and square metres at which a glide does.
constexpr float ArrivalDistance = 0.1f;
// Compared with a squared length, so a glide ends about 0.32 metres short, the root of 0.1, and
// not at 0.1 metres as following does.
constexpr float GlideArrivalSqr = 0.1f;
constexpr float SpeedWhileTouched = 1.0f;
constexpr float SpeedWhileUntouched = 50.0f;
/// The least share of a pull that the rubber band gives, and the least time scale that it causes.
constexpr float StiffestRubberband = 0.1f;
constexpr float SlowestRubberbandTime = 0.05f;
constexpr float SlowestPinchTime = 0.1f;
// Divides the measured rise while locked, so a limit of 5 metres is reached only after 10.
constexpr float TrapInfoZoomFactor = 2.0f;
constexpr float SnapBackSpeedFactor = 2.0f;

bool HasArrived(Vector3 distance) {
    return distance.Magnitude() < ArrivalDistance;
}

} // namespace

Vector3 CameraMove::Movement(Vector3 distance) {
    switch (_MoveMode) {
    case E_MoveMode::FollowTargetSlow:
        AdaptSpeedToTouch();
        return Follow(distance);
    case E_MoveMode::FollowTarget:
        return Follow(distance);
    case E_MoveMode::Tutorial:
        // Skips `StepTowards`, so neither the move area nor its clamp applies here.
        return distance * FollowFraction(distance);
    case E_MoveMode::DragView:
        return DragView();
    case E_MoveMode::RubberbandView:
        return RubberbandView(distance);
    case E_MoveMode::CinematicTransitionIn:
    case E_MoveMode::CinematicTransitionOut:
        return CinematicTransition();
    case E_MoveMode::PinchZoom:
        return PinchZoom();
    case E_MoveMode::TrapInfoMode: {
        // Following pauses during the snap-back, as it would pull the camera away from the fixed
        // point that `SnapBack` glides to.
        const Vector3 following = _PinchSnapBack ? Vector3::Zero : Follow(distance);
        return following + PinchZoom();
    }
    case E_MoveMode::CorrectTargetLookAt:
        return CorrectTargetLookAt(distance);
    // Without a default case, compilers can warn when a new mode is not handled here.
    case E_MoveMode::None:
        break;
    }
    return Vector3::Zero;
}

// During a fight the speed stays as it was. Otherwise it drops to 1 at once on touch but climbs
// gradually after release: from 1, a frame of 0.02 seconds gives 1 + 49 * 0.02 = 1.98.
void CameraMove::AdaptSpeedToTouch() {
    if (_ActionMode) {
        return;
    }
    const float desired = InputController::CurrentInput().InputIsTouched ? SpeedWhileTouched : SpeedWhileUntouched;
    TargetCatchUpSpeed =
        desired > TargetCatchUpSpeed ? Math::Lerp(TargetCatchUpSpeed, desired, Time::DeltaTime()) : desired;
    // Both speeds must change, since `FollowFraction` reads the first without a dead zone and
    // `CatchUpFraction` reads the second with one.
    _CatchUpSpeed = TargetCatchUpSpeed;
}

Vector3 CameraMove::Follow(Vector3 distance) {
    // Must run even when the result is dropped on arrival, because this call is what ends the
    // catch-up.
    const float fraction = FollowFraction(distance);
    return _DeadZone != 0 && HasArrived(distance) ? Vector3::Zero : StepTowards(distance, fraction);
}

float CameraMove::FollowFraction(Vector3 distance) {
    if (_DeadZone == 0) {
        return Time::UnscaledDeltaTime() * TargetCatchUpSpeed;
    }
    if (HasArrived(distance)) {
        StopCatchingUp();
        return 0.0f;
    }
    return CatchUpFraction(distance);
}

// Starting and stopping use different distances, which prevents jitter at the edge. With a dead
// zone of 2, the camera rests at 1.9 metres, starts at 2, and then keeps going until
// `StopCatchingUp` clears the start time within 0.1.
float CameraMove::CatchUpFraction(Vector3 distance) {
    if (!_CatchUpStartTime) {
        if (distance.Magnitude() < static_cast<float>(_DeadZone)) {
            return 0.0f;
        }
        _CatchUpStartTime = Time::GameTime();
    }
    const float elapsed = Time::GameTime() - *_CatchUpStartTime;
    // With an ease-in of 0.5 seconds, 0.25 elapsed gives half speed. An ease-in of zero never
    // reaches the division.
    const float ease = elapsed < TargetCatchUpEaseInTime ? Math::Clamp01(elapsed / TargetCatchUpEaseInTime) : 1.0f;
    return ease * Time::UnscaledDeltaTime() * _CatchUpSpeed;
}

void CameraMove::StopCatchingUp() {
    _CatchUpStartTime.reset();
    _CatchUpSpeed = TargetCatchUpSpeed;
    // Drops any older goal, so that a free mode does not glide back to it.
    _IdealPos = GetTransform().Position();
}

Vector3 CameraMove::StepTowards(Vector3 distance, float fraction) const {
    const Vector3 position = GetTransform().Position();
    // The limit applies to the resulting position, not to the step. The clamp stops overshoot in
    // long frames: speed 4 over 0.3 seconds would be 1.2 and becomes 1.
    return ConstrainToMoveArea(position + distance * Math::Clamp01(fraction)) - position;
}

// Covers a share of what remains, so it nears the goal without a fixed end; callers need an
// arrival tolerance. At speed 2 and 0.05 seconds, 10 metres shrink to 9, then 8.1.
Vector3 CameraMove::GlideTo(Vector3 position, float speed) const {
    return (position - GetTransform().Position()) * Math::Clamp01(Time::UnscaledDeltaTime() * speed);
}

Vector3 CameraMove::DragOnFloor(float metresPerPixel) const {
    const Vector2 move = _DragGesture->DeltaMove * metresPerPixel;
    // Uses the yaw alone, so the camera's tilt cannot push the drag off the horizontal. Callers
    // check `_DragGesture` first.
    return Quaternion::Euler(0.0f, GetTransform().EulerAngles().y, 0.0f) * Vector3(move.x, 0.0f, move.y);
}

Vector3 CameraMove::DragView() {
    if (_DragGesture && _DragGesture->DeltaMove != Vector2() && !UIGameUtils::HasGuiFocus()) {
        _IdealPos -= DragOnFloor(DragFingerDistanceFactor);
    }
    // Storing the limited position keeps excess drag from piling up, so reversing at the border
    // responds at once.
    _IdealPos = ConstrainToMoveArea(_IdealPos);
    return GlideTo(_IdealPos, DragSmoothSpeed);
}

Vector3 CameraMove::RubberbandView(Vector3 distance) {
    // Still fingers count too: their pull is zero, but slow motion is requested again.
    if (_DragGesture && !UIGameUtils::HasGuiFocus()) {
        PullRubberband(distance);
    }
    _IdealPos = ConstrainToMoveArea(_IdealPos);
    return GlideTo(_IdealPos, RubberbandSmoothSpeed);
}

void CameraMove::PullRubberband(Vector3 distance) {
    const auto maxDistance = static_cast<float>(RubberbandMaxDistance);
    const float fingerTravel = Math::Clamp01(_DragGesture->TotalMove().Magnitude() / (_Camera->PixelSize().y / 2.0f));
    const float stretch = Math::Clamp01(distance.Magnitude() / maxDistance);
    // With finger travel at 0.5 and the target at 10 of 20 metres, the band gives 1 - 0.5 * 0.5 =
    // 0.75 of the pull.
    const float give = Math::Clamp(1.0f - fingerTravel * stretch, StiffestRubberband, 1.0f);
    const Vector3 pull = DragOnFloor(RubberbandFingerDistanceFactor) * (RubberbandSwitchDirection ? give : -give);

    const std::optional<Vector3> pulled = GetDistanceFromTarget(_IdealPos + pull);
    // A pull that would reach the maximum distance is dropped whole, along with its slow motion.
    if (pulled && pulled->SqrMagnitude() < Math::Square(maxDistance)) {
        _IdealPos += pull;
        // At a stretch of 0.2 and a factor of 2.5 the scale is 0.5; from 0.38 on it stays at 0.05.
        TimeScaleManager::AddScale(Math::Clamp(1.0f - stretch * RubberbandTimeScale, SlowestRubberbandTime, 1.0f));
    }
}

Vector3 CameraMove::CinematicTransition() {
    if ((GetTransform().Position() - _IdealPos).SqrMagnitude() >= GlideArrivalSqr) {
        return GlideTo(_IdealPos, CinematicSmoothSpeed);
    }
    if (_MoveMode == E_MoveMode::CinematicTransitionOut) {
        // Closes the gap that the glide leaves.
        GetTransform().SetPosition(_OriginPosition);
        SetCameraMoveMode(E_MoveMode::DragView);
    }
    return Vector3::Zero;
}

Vector3 CameraMove::PinchZoom() {
    if (TutorialCutsceneMode::IsActive && !_PinchSnapBack) {
        EndPinch();
    }
    if (_PinchSnapBack) {
        return SnapBack();
    }
    const float rise = (GetTransform().Position().y - _OriginPositionZoom.y) / (IsLocked() ? TrapInfoZoomFactor : 1.0f);
    const float limit = _PinchMovement < 0.0f ? static_cast<float>(PinchZoomOut) : -static_cast<float>(PinchZoomIn);
    // After rising 2 of 5 metres, zooming out has 0.6 of its speed left, while zooming in gives
    // 1.4, clamped to full speed. A limit of zero permits no movement.
    const float room = limit != 0.0f ? Math::Clamp01(1.0f - rise / limit) : 0.0f;
    if (!IsLocked()) {
        TimeScaleManager::AddScale(room + SlowestPinchTime);
    }
    return GetTransform().Forward() * (Time::UnscaledDeltaTime() * _PinchMovement * room);
}

Vector3 CameraMove::SnapBack() {
    if ((GetTransform().Position() - _OriginPositionZoom).SqrMagnitude() >= GlideArrivalSqr) {
        return GlideTo(_OriginPositionZoom, static_cast<float>(PinchSpeed) * SnapBackSpeedFactor);
    }
    if (IsLocked()) {
        // A locked mode refuses requests, so the lock is lifted by hand before the next mode is
        // asked for.
        _MoveMode = E_MoveMode::None;
        SetCameraMoveMode(E_MoveMode::DragView, _Target, true);
    } else {
        FollowPlayer();
    }
    SnapToZoomOrigin();
    return Vector3::Zero;
}

Vector3 CameraMove::CorrectTargetLookAt(Vector3 distance) {
    if (_PinchSnapBack) {
        return Vector3::Zero;
    }
    // Also ends once x and z sum to more than zero: (-3, 0, 1) continues, (1, 0, 1) ends.
    if (HasArrived(distance) || distance.x + distance.z > 0.0f) {
        _MoveMode = E_MoveMode::DragView;
        SetCameraMoveMode(E_MoveMode::DragView);
        return Vector3::Zero;
    }
    // Calls `CatchUpFraction` directly, so the ease-in applies even with a dead zone of zero.
    return StepTowards(distance, CatchUpFraction(distance));
}

} // namespace Vantreel
