/*
 * Flies the ship from key point to key point, a small move per run, while the game camera follows.
 * SetUp() puts the ship on the first key point, starts the effect and locks the level's ship.
 * FlightStep() then advances until the last key point is reached, where EndFlight() releases the
 * ship and gives the camera to free dragging. _CurrentIndex carries the progress from run to run.
 */
#include "tutorial/steps/camera/TutorialMoveCameraToShip.h"

#include "engine/math/Math.h"
#include "engine/time/Time.h"
#include "framework/effects/EffectManager.h"
#include "framework/util/TimeScaleManager.h"
#include "game/building/ship/ShipController.h"
#include "game/session/CameraMove.h"
#include "game/session/GameMain.h"
#include "tutorial/steps/camera/TutorialCameraSkip.h"

namespace Vantreel {

REFLECT(TutorialMoveCameraToShip, type) {
    type.FIELD(Ship).FIELD(ShipKeyTransforms).FIELD(ShipEffect).FIELD(SpeedMove).FIELD(SpeedRotate);
}

namespace {

/// Metres from a key point at which the ship counts as there.
constexpr float ReachedDistance = 0.1f;
/// Degrees of heading at which the ship counts as turned.
constexpr float ReachedYaw = 1.0f;

Ref<ShipController> LevelShip() {
    const Ref<GameMain> game = GameMain::Instance();
    return game ? game->ShipController : nullptr;
}

} // namespace

bool TutorialMoveCameraToShip::Run() {
    if (!_Skip) {
        _Skip = TutorialCameraSkip::IsSet();
    }
    // A path without key points has nowhere to go.
    if (*_Skip || !Ship || ShipKeyTransforms.empty() || !ShipKeyTransforms.front()) {
        return true;
    }
    if (!_IsInitialized && !SetUp()) {
        return false;
    }
    // SetUp() also answers true when the switch is on, without having prepared a flight, so the
    // skip is tested again before flying.
    return *_Skip || FlightStep();
}

bool TutorialMoveCameraToShip::SetUp() {
    _Skip = TutorialCameraSkip::IsSet();
    if (*_Skip) {
        return true;
    }
    _CameraMove = TutorialCameraSkip::MainCameraMove(_CameraMove);
    if (!_CameraMove) {
        // Nothing has been moved or locked yet, so the next run can repeat the whole set-up.
        return false;
    }
    _CurrentIndex = 0;
    const Transform& start = *ShipKeyTransforms.front();
    // Since the ship now stands on key point 0, the first FlightStep() counts it as reached and
    // heads for key point 1 at once. A path with a single key point therefore ends in its first
    // run.
    Ship->SetPositionAndRotation(start.Position(), start.Rotation());
    if (ShipEffect) {
        _ShipEffectHandle = EffectManager::CreateInstance(ShipEffect, Vector3(), Quaternion::Identity);
        if (_ShipEffectHandle) {
            _ShipEffectHandle.SetPosition(Vector3());
            _ShipEffectHandle.SetParent(Ship);
            _ShipEffectHandle.Play();
        }
    }
    _CameraMove->SetCameraMoveMode(CameraMove::E_MoveMode::Tutorial, Ship, true, false);
    if (const Ref<ShipController> ship = LevelShip()) {
        ship->HideShipPartUI(true);
        ship->CameraDependentVisibility = false;
        ship->LockShip();
    }
    _IsInitialized = true;
    return true;
}

bool TutorialMoveCameraToShip::FlightStep() {
    const int keyCount = static_cast<int>(ShipKeyTransforms.size());
    // True when the step is run again after its flight has ended; it also keeps the at() below in
    // range.
    if (_CurrentIndex >= keyCount) {
        EndFlight();
        return true;
    }
    const Ref<Transform> key = ShipKeyTransforms.at(_CurrentIndex);
    const Vector3 angles = Ship->Rotation().EulerAngles();
    // A missing key point counts as reached and is passed over. Otherwise position and heading
    // must both fit, so a ship that arrives early turns on the spot. DeltaAngle measures across
    // the wrap: 359.5 and 0.2 degrees are 0.7 apart, which is close enough.
    if (!key || ((Ship->Position() - key->Position()).Magnitude() < ReachedDistance &&
                 std::abs(Math::DeltaAngle(angles.y, key->Rotation().EulerAngles().y)) < ReachedYaw)) {
        if (++_CurrentIndex == keyCount) {
            EndFlight();
            return true;
        }
    }
    const Ref<Transform> target = ShipKeyTransforms.at(_CurrentIndex);
    if (!target) {
        // The index has just moved on to a missing key point; the next run passes over it.
        return false;
    }
    const float deltaTime = Time::DeltaTime();
    // Scaled by the frame time and never past the target: at the default speeds a frame of 0.02 s
    // allows 0.04 m and 0.14 degrees.
    Ship->SetPosition(Vector3::MoveTowards(Ship->Position(), target->Position(), SpeedMove * deltaTime));
    const float yaw = Math::MoveTowardsAngle(angles.y, target->Rotation().EulerAngles().y, SpeedRotate * deltaTime);
    // Only the heading turns towards the key point; the ship keeps its own pitch and roll.
    Ship->SetRotation(Quaternion::Euler(angles.x, yaw, angles.z));
    return false;
}

void TutorialMoveCameraToShip::EndFlight() {
    if (_CameraMove) {
        _CameraMove->SetCameraMoveMode(CameraMove::E_MoveMode::DragView, nullptr, false, false);
    }
    if (const Ref<ShipController> ship = LevelShip()) {
        ship->HideShipPartUI(false);
        ship->UnlockShip();
        ship->CameraDependentVisibility = true;
    }
    _ShipEffectHandle.Stop(true);
}

void TutorialMoveCameraToShip::Finish() {
    TimeScaleManager::ResetToDefault();
}

void TutorialMoveCameraToShip::ResetRunState() {
    _IsInitialized = false;
    _Skip.reset();
    _CurrentIndex = 0;
}

} // namespace Vantreel
