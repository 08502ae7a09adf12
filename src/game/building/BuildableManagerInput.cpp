/*
 * Turns each frame's touch input into selecting, turning and dragging a buildable, and keeps the
 * camera on it. UpdateTapSelection handles taps; UpdateDrag either watches for a drag to begin or
 * carries one on until the touch ends. Both read _InputData, while _StartedDragging and
 * _MovedSinceStartDrag carry the state of a touch from frame to frame. Movement is not applied
 * directly: Move and MoveEnd hand targets to _CurrDragJob, RotateCW hands a turn to
 * _CurrRotationJob, and their OnDone handlers restore the layers.
 */
#include "app/config/GlobalSoundConfig.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "framework/audio/SoundManager.h"
#include "framework/effects/EffectManager.h"
#include "game/EngineLayers.h"
#include "game/building/Barricade.h"
#include "game/building/Blocker.h"
#include "game/building/BuildableManager.h"
#include "game/building/Trap.h"
#include "game/level/LevelInstance.h"
#include "tutorial/Tutorial.h"
#include "ui/campbuilding/BuildTrapMenu.h"
#include "ui/menus/UIGameUtils.h"

namespace Vantreel {
namespace {

using enum CameraMove::E_MoveMode;

/// Of the viewport: a selection beyond these is followed by the camera.
constexpr float ViewLeft = 0.1f;
constexpr float ViewRight = 0.9f;
constexpr float ViewTop = 0.9f;
constexpr float ViewBottom = 0.1f;
/// A new build sits higher, above the trap menu.
constexpr float ViewBottomWhileBuilding = 0.4f;
/// The UI layers that keep a touch from starting a drag.
constexpr LayerMask UILayers = LayerMask::Of(EngineLayers::UI);

// The borders count as outside: on a screen 1080 wide, x = 1079 is inside, while 0 and 1080 are
// not. DragEnd relies on this for a drop at the edge.
bool IsInsideScreen(Vector2 point) {
    return point.x > 0.0f && point.y > 0.0f && point.x < static_cast<float>(Screen::Width()) &&
           point.y < static_cast<float>(Screen::Height());
}

// Looks up through the parents, since the touched object may be a child of the one that has the
// Blocker.
Ref<Blocker> BlockerUnder(const InputController::InputValues& input) {
    return input.InputObject ? input.InputObject->GetComponentInParent<Blocker>() : nullptr;
}

bool IsOnBuildableLayer(const Blocker& blocker) {
    const int layer = blocker.GetSceneObject().Layer();
    return layer == EngineLayers::Buildable || layer == EngineLayers::BuildableOverlay;
}

} // namespace

// A tap on the selection turns it. A tap elsewhere first has to release the selection, and only
// then may pick another object.
void BuildableManager::UpdateTapSelection() {
    if (_InputData.InputGesture != InputController::EInputGestures::Tap) {
        return;
    }
    const Ref<Blocker> tapped = BlockerUnder(_InputData);
    if (tapped && tapped == CurrentBlocker()) {
        RotateCW();
        return;
    }
    // If the selection cannot be released, it stays selected and the tapped object is ignored.
    if (CurrentBlocker() && !DeselectTrap()) {
        return;
    }
    if (tapped && IsOnBuildableLayer(*tapped)) {
        EditObject(tapped);
    }
    if (CurrentBlocker()) {
        PointCameraAtSelection(None);
    }
}

// The camera check runs first, so it sees the selection as it stood before this frame's movement.
void BuildableManager::UpdateDrag() {
    KeepSelectionInView();
    if (Tutorial::IsTutorialActive()) {
        Tutorial::IsDragging = _StartedDragging;
    }
    if (!_StartedDragging) {
        WatchForDragStart();
        return;
    }
    if (!_InputData.InputIsTouched) {
        DragEnd();
        return;
    }
    // A touch that rests or leaves the screen sends no new target, so the object keeps its last
    // one.
    if (IsInsideScreen(_InputData.ScreenPoint) && _InputData.InputWasMoving) {
        _MovedSinceStartDrag = true;
        Move(Vector3(_InputData.FloorPoint.x, 0.0f, _InputData.FloorPoint.z));
    }
}

void BuildableManager::KeepSelectionInView() {
    const Ref<Blocker> selection = CurrentBlocker();
    if (!selection || !_CameraMove) {
        return;
    }
    const Ref<Camera> camera = Camera::Main();
    // Without a camera the zero point lies left of 0.1, so the selection counts as out of view and
    // is followed.
    const Vector3 viewport =
        camera ? camera->WorldToViewportPoint(selection->GetTransform().Position()) : Vector3::Zero;
    // At a height of 0.3 a placed object is in view, but a new build is not, as it needs 0.4.
    const float bottom = selection->IsBuilding ? ViewBottomWhileBuilding : ViewBottom;
    if (viewport.x < ViewLeft || viewport.x > ViewRight || viewport.y > ViewTop || viewport.y < bottom) {
        // A camera already following is left alone, so the move is not started anew each frame.
        if (_CameraMove->MoveMode() != FollowTargetSlow) {
            PointCameraAtSelection(FollowTargetSlow);
        }
    } else if (_StartedDragging) {
        PointCameraAtSelection(None);
    } else if (selection->IsBuilding) {
        PointCameraAtSelection(DragView);
    }
}

// Here _MovedSinceStartDrag means that the touch is used up: once it has moved, it can start no
// drag until it is lifted.
void BuildableManager::WatchForDragStart() {
    if (!_InputData.InputIsTouched) {
        _MovedSinceStartDrag = false;
        return;
    }
    const Ref<Blocker> selection = CurrentBlocker();
    if (_MovedSinceStartDrag || !selection) {
        return;
    }
    if (UIGameUtils::IsPointerOverUIObject(_InputData.ScreenPoint, UILayers)) {
        return;
    }
    if (BlockerUnder(_InputData) == selection) {
        DragStart();
    } else if (!selection->IsBuilding) {
        DeselectTrap();
    }
    // A touch that began beside the selection and slides onto it later therefore does not pick it
    // up.
    if (_InputData.InputWasMoving) {
        _MovedSinceStartDrag = true;
    }
}

void BuildableManager::RotateCW() {
    if (IsLocked()) {
        return;
    }
    SoundManager::Play(GlobalSoundConfig::Instance()->TrapRotate, Vector3::Zero);
    // Barricades do not turn; a tap on one gives only the sound.
    if (!CurrentBlocker() || !_CurrRotationJob || _CurrentObject.Barricade) {
        return;
    }
    _CurrRotationJob->RotateBy(RotationJob::QuarterTurn);
    _CurrRotationJob->OnDone = &BuildableManager::OnRotateJobDone;
}

void BuildableManager::DragStart() {
    if (!CurrentBlocker() || !_CurrDragJob) {
        return;
    }
    _StartedDragging = true;
    if (_CameraMove && _CameraMove->MoveMode() != None) {
        PointCameraAtSelection(None);
    }
    LevelInstance& level = *LevelInstance::Instance();
    // The grids of all layers are refreshed only when the job's target cell reads as blocked at
    // the start of the drag.
    if (level.IsPlacementBlocked(level.GetPlacementCell(_CurrDragJob->TargetPosition), ELevelLayer::Default)) {
        level.ResfreshPlacementGrids(ELevelLayerMask::All);
    }
}

void BuildableManager::Move(Vector3 newPos) {
    if (!CurrentBlocker()) {
        return;
    }
    if (_CurrentObject.Trap) {
        _CurrentObject.Trap->ActivateBaseAndUpdateLayer(false);
    } else if (_CurrentObject.Barricade) {
        _CurrentObject.Barricade->UpdateLayer(false);
    }
    // A point outside the valid area is dropped, so the target stays at the last valid one and
    // MoveEnd snaps from there.
    if (_CurrDragJob && LevelInstance::Instance()->IsPointInValidTrapPlacingArea(newPos)) {
        _CurrDragJob->MoveTo(newPos);
    }
}

// A new build dropped off the screen or on the menu is deleted. A placed object dropped there is
// settled like after any other move.
void BuildableManager::DragEnd() {
    _StartedDragging = false;
    const Ref<Blocker> selection = CurrentBlocker();
    if (!selection) {
        return;
    }
    const Vector2 point = _InputData.ScreenPoint;
    const bool outside = !IsInsideScreen(point);
    const Ref<BuildTrapMenu> menu = BuildTrapMenu::Instance();
    const bool inMenu = !outside && menu && menu->IsInsideMenu(point);
    if ((outside || inMenu) && selection->IsBuilding) {
        DeleteSelectedTrap();
    } else if (_MovedSinceStartDrag) {
        MoveEnd();
    }
    _MovedSinceStartDrag = false;
}

void BuildableManager::MoveEnd() {
    if (!CurrentBlocker() || !_CurrDragJob) {
        return;
    }
    // The snapped target is given to the job rather than set on the object, so the sound and
    // effect wait for OnMoveJobDone.
    _CurrDragJob->MoveTo(LevelInstance::Instance()->SnapToValidTrapPlacementGrid(_CurrDragJob->TargetPosition, true));
    _CurrDragJob->OnDone = {this, &BuildableManager::OnMoveJobDone};
    const Ref<BuildTrapMenu> menu = BuildTrapMenu::Instance();
    if (menu && menu->ShowingOrShown() && _CameraMove) {
        _CameraMove->SetCameraMoveMode(CorrectTargetLookAt, _CurrentObject.Transform, true, false);
    }
}

void BuildableManager::OnMoveJobDone(Ref<Blocker> object) {
    if (!object) {
        return;
    }
    const Transform& transform = object->GetTransform();
    // Only a valid placement gets the sound and effect, but the layers changed by Move are
    // restored either way.
    if (object->LastPlacementFailReason() == EPlacementFailReason::None) {
        SoundManager::Play(GlobalSoundConfig::Instance()->TrapDropInCamp, Vector3::Zero);
        EffectManager::PlayOneShot(MoveTrapEffects, transform.Position(), transform.Rotation());
    }
    if (const Ref<Trap> trap = object->GetComponent<Trap>()) {
        trap->ActivateBaseAndUpdateLayer(true);
        trap->UpdateBarricades();
    } else if (const Ref<Barricade> barricade = object->GetComponent<Barricade>()) {
        barricade->UpdateLayer(true);
        barricade->UpdateVisibleBarricadeSections(true, false);
    }
}

void BuildableManager::OnRotateJobDone(Ref<Blocker> object) {
    if (!object) {
        return;
    }
    if (const Ref<Trap> trap = object->GetComponent<Trap>()) {
        trap->ActivateBaseAndUpdateLayer(true);
    } else if (const Ref<Barricade> barricade = object->GetComponent<Barricade>()) {
        barricade->UpdateLayer(true);
    }
}

} // namespace Vantreel
