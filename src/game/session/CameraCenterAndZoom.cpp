/*
 * Takes the camera over from CameraMove for a close-up and gives it back. Activate stores the
 * present view and starts a blend, WhenLateUpdated moves the camera along it, and Deactivate
 * starts a blend to the stored view. CameraMove stays disabled until that way back has ended.
 */
#include "game/session/CameraCenterAndZoom.h"

#include "engine/rendering/Camera.h"
#include "framework/math/CollisionMath.h"
#include "framework/math/GameUtils.h"
#include "game/actors/Actor.h"
#include "game/session/CameraMove.h"

namespace Vantreel {

REFLECT(CameraCenterAndZoom, type) {}

namespace {

constexpr float BlendSeconds = 0.5f;
constexpr float BlendEnd = 0.99f;

} // namespace

void CameraCenterAndZoom::WhenCreated() {
    Instance = this;
    _Camera = GetComponent<Camera>();
    _CameraMove = GetComponent<CameraMove>();
}

void CameraCenterAndZoom::WhenDestroyed() {
    if (Instance.Get() == this) {
        Instance = nullptr;
    }
}

void CameraCenterAndZoom::Activate(bool updateTarget, float zoomInFactor) {
    // Stored before the tests, so a call during a close-up that follows the player still changes
    // its distance. The disabled CameraMove then stops the call, which keeps the original view
    // from being overwritten.
    _ZoomInFactor = zoomInFactor;
    if (!IsActiveAndEnabled() || !Actor::Player || !_CameraMove->Enabled()) {
        return;
    }
    _Active = true;
    _HoldsCamera = true;
    _UpdateTarget = updateTarget;
    _CameraMove->SetEnabled(false);
    _OriginalPos = GetTransform().Position();
    _OriginalFOV = _Camera->FieldOfView;
    const Vector3 lookAt = CollisionMath::GetFloorPoint(_OriginalPos, GetTransform().Forward()).value_or(Vector3::Zero);
    _PivotOffset = _OriginalPos - lookAt.WithY(0.0f);
    StartBlend(GetBlendToPos(), _OriginalFOV);
}

void CameraCenterAndZoom::ActivateWithDistance(bool updateTarget, float distance) {
    Activate(updateTarget, distance / _CameraMove->CameraDistance());
}

void CameraCenterAndZoom::Deactivate() {
    _Active = false;
    _UpdateTarget = false;
    StartBlend(_OriginalPos, _OriginalFOV);
}

Vector3 CameraCenterAndZoom::GetBlendToPos() const {
    const Actor& player = *Actor::Player;
    // With a player 2 high at the origin, an offset of (0, 10, -10) and a factor of 0.5, the
    // camera goes to (0, 6, -5).
    return player.GetTransform().Position() + Vector3::Up * (player.Height() / 2.0f) + _PivotOffset * _ZoomInFactor;
}

void CameraCenterAndZoom::StartBlend(Vector3 position, float fieldOfView) {
    _BlendProgress = 0.0f;
    _BlendFromPos = GetTransform().Position();
    _BlendToPos = position;
    _BlendFromFOV = _Camera->FieldOfView;
    _BlendToFOV = fieldOfView;
}

void CameraCenterAndZoom::WhenLateUpdated() {
    if (!_HoldsCamera) {
        return;
    }
    if (_UpdateTarget && Actor::Player) {
        _BlendToPos = GetBlendToPos();
    }
    // A blend takes half a second: a frame of 0.05 s adds 0.1.
    _BlendProgress = Math::Clamp01(_BlendProgress + Time::DeltaTime() / BlendSeconds);
    const float eased = GameUtils::EaseInEaseOut(_BlendProgress);
    GetTransform().SetPosition(Vector3::Lerp(_BlendFromPos, _BlendToPos, eased));
    _Camera->FieldOfView = Math::Lerp(_BlendFromFOV, _BlendToFOV, eased);
    if (!_Active && _BlendProgress > BlendEnd) {
        _HoldsCamera = false;
        _CameraMove->SetEnabled(true);
    }
}

} // namespace Vantreel
