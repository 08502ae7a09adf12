/*
 * Steers the game camera for one tutorial step and polls it until it has arrived. Run() settles
 * the skip switch and the target first, lets SetUp() choose the camera mode once, and after that
 * only measures how far the mover still has to go. The point of interest is static, so one
 * SetPOI() call serves whichever step needs it next.
 */
#include "tutorial/steps/camera/TutorialMoveCamera.h"

#include "framework/core/ResetStatics.h"
#include "framework/util/TimeScaleManager.h"
#include "game/actors/hero/Hero.h"
#include "game/session/CameraMove.h"
#include "tutorial/steps/camera/TutorialCameraSkip.h"

namespace Vantreel {

REFLECT(TutorialMoveCamera, type) {
    type.FIELD(_MoveType).FIELD(TargetActor).FIELD(Deactivate).FIELD(DoNotMoveBackToPlayer);
}

RESET_STATIC(SceneUnload, TutorialMoveCamera::_PointOfInterest);

namespace {

/// Square metres of the remaining distance at which the camera counts as arrived.
constexpr float ArrivalSqrDistance = 0.1f;

} // namespace

void TutorialMoveCamera::SetPOI(Ref<SceneObject> poi) {
    _PointOfInterest = poi;
}

bool TutorialMoveCamera::Run() {
    if (!_Skip) {
        _Skip = TutorialCameraSkip::IsSet();
    }
    if (*_Skip) {
        return true;
    }
    if (_MoveType == TutorialCameraMoveType::PointOfInterest && !TargetActor) {
        if (!_PointOfInterest) {
            // Waits here until SetPOI() has named an object.
            return false;
        }
        TargetActor = _PointOfInterest;
    }
    // Without a target there is nothing to look at. This test also guarantees that SetUp() can
    // dereference TargetActor when it is not deactivating.
    if (!Deactivate && !TargetActor) {
        return true;
    }
    if (!_IsInitialized && !SetUp()) {
        return false;
    }
    // The height of the remaining distance is left out, as the camera has always tested it.
    const Vector3 distance = _CameraMove ? _CameraMove->GetDistanceVector() : Vector3();
    // The limit is a squared length, about 0.32 m: a remainder of (0.2, 0.2) gives 0.08 and has
    // arrived, (0.3, 0.2) gives 0.13 and has not. A mover that is gone counts as arrived.
    return Vector3(distance.x, distance.y, 0.0f).SqrMagnitude() < ArrivalSqrDistance;
}

bool TutorialMoveCamera::SetUp() {
    _Skip = TutorialCameraSkip::IsSet();
    if (*_Skip) {
        return true;
    }
    _CameraMove = TutorialCameraSkip::MainCameraMove(_CameraMove);
    if (!_CameraMove) {
        // _IsInitialized stays false, so the next run looks for the mover again.
        return false;
    }
    const Ref<Hero> hero = Hero::Player();
    if (!Deactivate) {
        _CameraMove->SetCameraMoveMode(CameraMove::E_MoveMode::Tutorial, &TargetActor->GetTransform(), true, false);
    } else if (DoNotMoveBackToPlayer || !hero) {
        // Free dragging is also the fallback when there is no hero to follow.
        _CameraMove->SetCameraMoveMode(CameraMove::E_MoveMode::DragView, nullptr, false, false);
    } else {
        _CameraMove->SetCameraMoveMode(CameraMove::E_MoveMode::FollowTarget, &hero->GetTransform(), true, false);
    }
    _IsInitialized = true;
    return true;
}

void TutorialMoveCamera::Finish() {
    TimeScaleManager::ResetToDefault();
}

void TutorialMoveCamera::ResetRunState() {
    _IsInitialized = false;
    _Skip.reset();
}

} // namespace Vantreel
