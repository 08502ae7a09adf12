/*
 * Moves the game camera according to a mode: following a target, dragging, pinching or showing a
 * close-up. Gestures and callers choose the mode through SetCameraMoveMode, which resets speed,
 * dead zone, target and offset before EnterMode adjusts them. Each frame the floor distance
 * between the view's centre and the target becomes a movement. The pivot offset, from a floor
 * point to the camera, must be measured before the camera is placed by a pivot. Devices other than
 * an iPad get a closer view and scaled limits.
 */
#include "game/session/CameraMove.h"

#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/text/Strings.h"
#include "framework/effects/AttachmentPoint.h"
#include "framework/effects/AttachmentPointProvider.h"
#include "framework/math/CollisionMath.h"
#include "framework/util/DeviceInfo.h"
#include "game/actors/hero/Hero.h"
#include "game/level/LevelInstance.h"
#include "game/session/CameraCenterAndZoom.h"
#include "game/session/GS_Action.h"
#include "game/session/InputController.h"
#include "tutorial/TutorialCutsceneMode.h"

namespace Vantreel {

REFLECT(CameraMove, type) {
    type.FIELD(iPhoneZoom).FIELD(TargetCatchUpSpeed).FIELD(TargetCatchUpEaseInTime).FIELD(TargetDeadZone);
    type.FIELD(FollowTransformHeroAttachmentPoint).FIELD(DragSmoothSpeed).FIELD(DragFingerDistanceFactor);
    type.FIELD(RubberbandSwitchDirection).FIELD(RubberbandTimeScale).FIELD(RubberbandMaxDistance);
    type.FIELD(RubberbandSmoothSpeed).FIELD(RubberbandCatchUpSpeed).FIELD(RubberbandFingerDistanceFactor);
    type.FIELD(CinematicHowClose).FIELD(CinematicSmoothSpeed).FIELD(PinchSpeed).FIELD(PinchZoomIn).FIELD(PinchZoomOut);
    type.HANDLER(OnPinch).HANDLER(OnDrag).HANDLER(OnTwoFingerDrag);
}

namespace {

using CollisionMath::GetFloorPoint;

constexpr float Percent = 100.0f;
constexpr float DistanceWithoutFloor = 10.0f;
constexpr float SlowCatchUpSpeed = 0.5f;
constexpr int SlowDeadZoneInFight = 10;
constexpr float TrapInfoPinch = 100.0f;
constexpr float TrapInfoCatchUpSpeed = 50.0f;
constexpr float CorrectionCatchUpSpeed = 80.0f;
constexpr Vector3 ScreenOffsetBias{0.0f, 0.0f, 2.0f};
/// A phone's closer view may roam further, less this share.
constexpr float PhoneBoundsMargin = 0.1f;
constexpr Vector2 ViewportCentre{0.5f, 0.5f};

void SwitchTouchInput(bool switchOn) {
    if (const Ref<InputController> input = InputController::Instance()) {
        input->SwitchInputActivation(switchOn);
    }
}

Vector3 CentrePixelDirection(const Camera& camera) {
    // In whole pixels: on an odd screen, half a pixel short of the middle.
    const int column = camera.PixelWidth() / 2;
    const int row = camera.PixelHeight() / 2;
    const Vector2 centre(static_cast<float>(column), static_cast<float>(row));
    return camera.ScreenPointToRay(centre).Direction;
}

// Without a game object the level counts as running.
bool IsLevelPaused() {
    const Ref<GameMain> game = GameMain::Instance();
    return game && game->IsPaused();
}

} // namespace

Ref<CameraMove> CameraMove::OfMainCamera() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->GetComponent<CameraMove>() : nullptr;
}

void CameraMove::WhenCreated() {
    _Camera = GetComponent<Camera>();
    // Everything that is not an iPad is treated as a phone and scaled by iPhoneZoom.
    _IsIpad = Strings::Contains(DeviceUtils::DeviceType(), "iPad");
    InitPivotOffset();
}

void CameraMove::WhenStarted() {
    SetStartPos(Vector3::Zero);
    _IdealPos = GetTransform().Position();
}

void CameraMove::WhenUpdated() {
    // A mode may place the camera itself, so the position is read afterwards.
    const Vector3 movement = Movement(GetDistanceVector());
    GetTransform().SetPosition(GetTransform().Position() + movement);
}

// Either takes over another camera's pose or keeps its own. A level's player position outranks
// both the floor point found from the other camera and floorStartPoint.
void CameraMove::InitPosition(Ref<CameraMove> cameraMove, Vector3 floorStartPoint) {
    if (cameraMove) {
        const Transform& other = cameraMove->GetTransform();
        GetTransform().SetPositionAndRotation(other.Position(), other.Rotation());
        SetStartPos(InitPivotOffset());
    } else {
        InitPivotOffset();
        SetPivotPos(floorStartPoint, false);
    }
    _IdealPos = GetTransform().Position();
}

Vector3 CameraMove::InitPivotOffset() {
    const Transform& transform = GetTransform();
    const std::optional<Vector3> floorPoint = GetFloorPoint(transform.Position(), transform.Forward());
    if (!floorPoint) {
        // A missing floor still leaves a usable offset along the view, but the camera distance
        // keeps its former value.
        _PivotOffset = transform.Forward() * DistanceWithoutFloor;
        Dbg::Warning(this, "Camera did not find a floor, probably its position is not correct.");
        return Vector3::Zero;
    }
    // With an iPhoneZoom of 80 a phone's camera stands at 80 percent of the distance set in the
    // scene.
    _PivotOffset = (transform.Position() - *floorPoint) * (_IsIpad ? 1.0f : iPhoneZoom / Percent);
    _CameraDistance = _PivotOffset.Magnitude();
    return *floorPoint;
}

void CameraMove::SetPivotPos(Vector3 pivot, bool keepCameraPlane) {
    Transform& transform = GetTransform();
    // Going back from the pivot along the view to the camera's present height centres the pivot
    // without changing that height. If no such point exists, the stored offset is used.
    const auto inPlane =
        keepCameraPlane ? GetFloorPoint(pivot, -transform.Forward(), transform.Position().y) : std::nullopt;
    transform.SetPosition(inPlane.value_or(pivot + _PivotOffset));
}

void CameraMove::SetStartPos(Vector3 defaultPos) {
    const Ref<LevelInstance> level = LevelInstance::Instance();
    SetPivotPos(level && level->LvlData ? level->LvlData->PlayerPosition : defaultPos, false);
}

bool CameraMove::IsLocked() const {
    return _MoveMode == E_MoveMode::TrapInfoMode || _MoveMode == E_MoveMode::CorrectTargetLookAt;
}

// While a locked mode is on, the whole call is ignored, target included. Otherwise the common
// values come first, since EnterMode overrides some of them.
void CameraMove::SetCameraMoveMode(E_MoveMode moveMode, Ref<Transform> target, bool catchUp, bool instantKetchup) {
    if (IsLocked()) {
        return;
    }
    if (instantKetchup && target) {
        SetPivotPos(target->Position(), true);
    }
    _CatchUpSpeed = TargetCatchUpSpeed;
    _DeadZone = TargetDeadZone;
    _CatchUpStartTime = catchUp ? std::optional(Time::GameTime()) : std::nullopt;
    _Target = target;
    _TargetOffset = HeroAttachmentOffset(target);
    _IdealPos = GetTransform().Position();
    _ActionMode = GameMain::IsActive<GS_Action>();
    _PinchSnapBack = false;
    // RubberbandView needs the gesture that OnTwoFingerDrag stores just before it changes the
    // mode.
    if (moveMode != E_MoveMode::None && moveMode != E_MoveMode::RubberbandView) {
        _DragGesture = nullptr;
    }
    EnterMode(moveMode);
    // Scaled after EnterMode, so its dead zone shrinks too: with an iPhoneZoom of 80, 10 becomes
    // 8.
    if (!_IsIpad) {
        _DeadZone = Math::RoundToInt(iPhoneZoom * static_cast<float>(_DeadZone) / Percent);
    }
    // Set last, because EnterMode still has to see the previous mode.
    _MoveMode = moveMode;
}

void CameraMove::EnterMode(E_MoveMode moveMode) {
    const E_MoveMode previous = _MoveMode;
    const int width = Screen::Width();
    const int height = Screen::Height();
    switch (moveMode) {
    case E_MoveMode::FollowTarget:
        if (previous == E_MoveMode::RubberbandView) {
            _CatchUpSpeed = RubberbandCatchUpSpeed;
        }
        break;
    case E_MoveMode::FollowTargetSlow:
        _CatchUpSpeed = SlowCatchUpSpeed;
        if (_ActionMode) {
            _DeadZone = SlowDeadZoneInFight;
        }
        break;
    case E_MoveMode::RubberbandView:
        _CatchUpSpeed = RubberbandCatchUpSpeed;
        break;
    case E_MoveMode::CinematicTransitionIn:
        // When the way out is interrupted the camera is somewhere in between, so the first origin
        // is kept to return to.
        if (previous != E_MoveMode::CinematicTransitionOut) {
            _OriginPosition = GetTransform().Position();
        }
        // Without a target the close-up is where the camera stands.
        _IdealPos = _Target ? CloseUpPoint(_Target->Position()) : GetTransform().Position();
        break;
    case E_MoveMode::CinematicTransitionOut:
        _IdealPos = _OriginPosition;
        break;
    case E_MoveMode::Tutorial:
        if (previous == E_MoveMode::PinchZoom) {
            SnapToZoomOrigin();
        }
        break;
    case E_MoveMode::TrapInfoMode:
        _PinchMovement = TrapInfoPinch;
        _OriginPositionZoom = GetTransform().Position();
        _CatchUpSpeed = TrapInfoCatchUpSpeed;
        // On a screen 1200 wide this is the shift from column 400 to column 600, so the target
        // shows about a third of the way across.
        _TargetOffset = ScreenOffset(width / 3, height / 2, width / 2, height / 2);
        break;
    case E_MoveMode::CorrectTargetLookAt:
        _OriginPositionZoom = GetTransform().Position();
        _CatchUpSpeed = CorrectionCatchUpSpeed;
        _TargetOffset = ScreenOffset(width / 2, height / 2, width / 2, height / 3);
        break;
    case E_MoveMode::None:
    case E_MoveMode::DragView:
    case E_MoveMode::PinchZoom:
        break;
    }
}

void CameraMove::FollowPlayer() {
    // Without a player the target is empty, which GetDistanceVector turns into no movement.
    const Ref<Transform> player = Actor::Player ? Ref(&Actor::Player->GetTransform()) : nullptr;
    SetCameraMoveMode(E_MoveMode::FollowTarget, player, true);
}

void CameraMove::SnapToZoomOrigin() {
    GetTransform().SetPosition(_OriginPositionZoom);
    // SetCameraMoveMode has already taken the pinched position as the ideal one, so it has to be
    // replaced as well.
    _IdealPos = _OriginPositionZoom;
}

void CameraMove::SnapBackAfterTrapInfo() {
    if (_MoveMode == E_MoveMode::TrapInfoMode) {
        // Only a request: the mode is locked and cannot be left through SetCameraMoveMode.
        _PinchSnapBack = true;
    }
}

// Gives zero unless the target is the player's hero and the named attachment point exists.
Vector3 CameraMove::HeroAttachmentOffset(Ref<Transform> target) const {
    const Ref<Hero> hero = Hero::Player();
    if (!hero || target.Get() != &hero->GetTransform() || FollowTransformHeroAttachmentPoint.empty()) {
        return Vector3::Zero;
    }
    const auto provider = target->GetComponent<AttachmentPointProvider>();
    const Ref<AttachmentPoint> point =
        provider ? provider->Find(HashString(FollowTransformHeroAttachmentPoint)) : nullptr;
    if (!point) {
        return Vector3::Zero;
    }
    const Vector3 feet = target->Position();
    // Projects the point along the view onto the floor at the hero's feet. Added to the target's
    // position, this centres the attachment point instead of the feet.
    return GetFloorPoint(point->GetTransform().Position(), GetTransform().Forward(), feet.y).value_or(feet) - feet;
}

Vector3 CameraMove::ScreenOffset(int fromX, int fromY, int toX, int toY) const {
    const Vector3 position = GetTransform().Position();
    const std::optional<Vector3> lookAt = GetFloorPoint(position, CentrePixelDirection(*_Camera));
    if (!lookAt) {
        return Vector3::Zero;
    }
    // Both screen points are taken at the depth of the floor in the view's centre, so their
    // difference is a shift in metres there.
    const float depth = Vector3::Distance(position, *lookAt);
    const auto pointAt = [&](int x, int y) {
        return _Camera->ScreenToWorldPoint({static_cast<float>(x), static_cast<float>(y), depth});
    };
    return pointAt(toX, toY) - pointAt(fromX, fromY) + ScreenOffsetBias;
}

Vector3 CameraMove::CloseUpPoint(Vector3 target) const {
    const Vector3 lookAt = InputController::GetFloorPointFromViewportPoint(ViewportCentre).value_or(Vector3::Zero);
    // From the origin this comes to the target plus the camera's floor offset, shortened by
    // CinematicHowClose: at 0.75 a quarter of the offset remains.
    return Vector3::Lerp(_OriginPosition, target, CinematicHowClose) +
           (target - lookAt.WithY(0.0f)) * (1.0f - CinematicHowClose);
}

Vector3 CameraMove::GetDistanceVector() const {
    return GetDistanceFromTarget(GetTransform().Position()).value_or(Vector3::Zero);
}

// Empty without a target or a floor in view, so a caller can tell that from having arrived. The
// height is dropped, as following moves the camera level.
std::optional<Vector3> CameraMove::GetDistanceFromTarget(Vector3 cameraPosition) const {
    const auto lookAt = _Target ? GetFloorPoint(cameraPosition, CentrePixelDirection(*_Camera)) : std::nullopt;
    if (!lookAt) {
        return std::nullopt;
    }
    return (_Target->Position() + _TargetOffset - *lookAt).WithY(0.0f);
}

// Limits the point looked at, not the camera, and then adds the horizontal offset between them
// back. Locked modes and the tutorial are not limited.
Vector3 CameraMove::ConstrainToMoveArea(Vector3 position) const {
    const Ref<LevelInstance> level = LevelInstance::Instance();
    if (!level || IsLocked() || _MoveMode == E_MoveMode::Tutorial) {
        return position;
    }
    const std::optional<Vector3> floorPoint =
        GetFloorPoint(position, _Camera->ViewportPointToRay(ViewportCentre).Direction);
    if (!floorPoint) {
        // With no floor in view the move is refused and the camera stays where it is.
        return GetTransform().Position();
    }
    Bounds bounds = level->CameraBounds();
    if (!_IsIpad) {
        // With an iPhoneZoom of 80 the factor is 100 / 80 - 0.1 = 1.15.
        bounds.SetSize(bounds.Size() * (Percent / iPhoneZoom - PhoneBoundsMargin));
    }
    const Vector3 lookAt = floorPoint->WithY(position.y);
    return bounds.ClosestPoint(lookAt) + (position - lookAt);
}

void CameraMove::OnPinch(const Shared<PinchGesture>& pinch) {
    // Once the snap back has begun, further pinching is ignored until the flag is cleared, as
    // SetCameraMoveMode does.
    if (!_ActionMode || _PinchSnapBack) {
        return;
    }
    if (TutorialCutsceneMode::IsActive) {
        EndPinch();
        return;
    }
    if (CameraCenterAndZoom::Instance && CameraCenterAndZoom::Instance->IsActive()) {
        return;
    }
    _PinchMovement += pinch->DeltaCentimetres() * static_cast<float>(PinchSpeed);
    if (pinch->Phase() == EGesturePhase::Started) {
        // Stored before the zoom moves the camera, as this is the place SnapToZoomOrigin returns
        // to.
        _OriginPositionZoom = GetTransform().Position();
        SetCameraMoveMode(E_MoveMode::PinchZoom, _Target);
    } else if (pinch->Phase() == EGesturePhase::Ended) {
        EndPinch();
        SwitchTouchInput(true);
    }
}

void CameraMove::EndPinch() {
    _PinchMovement = 0.0f;
    _PinchSnapBack = true;
}

void CameraMove::OnDrag(const Shared<DragGesture>& drag) {
    if (_MoveMode == E_MoveMode::DragView && !TutorialCutsceneMode::IsActive) {
        // An ended drag is let go, so that the view does not hold on to a finished gesture.
        _DragGesture = drag->State == EGestureState::Ended ? nullptr : drag;
    }
}

void CameraMove::OnTwoFingerDrag(const Shared<DragGesture>& drag) {
    if (TutorialCutsceneMode::IsActive) {
        if (_MoveMode == E_MoveMode::RubberbandView) {
            // A cutscene breaks off the rubber band: in a fight the camera returns to the player,
            // elsewhere to free dragging.
            _ActionMode ? FollowPlayer() : SetCameraMoveMode(E_MoveMode::DragView);
        }
        return;
    }
    if (_MoveMode == E_MoveMode::DragView || _MoveMode == E_MoveMode::PinchZoom || IsLocked() || IsLevelPaused()) {
        return;
    }
    if (drag->Phase() == EGesturePhase::Started) {
        _DragGesture = drag;
        // Other touch input stays off during the two-finger drag and comes back when it ends.
        SwitchTouchInput(false);
        SetCameraMoveMode(E_MoveMode::RubberbandView, _Target);
    } else if (drag->State == EGestureState::Ended && std::ranges::any_of(drag->FingerIds, Input::IsFingerDown)) {
        // One finger is still down, so the gesture is kept alive. Tested before the end phase,
        // this delays the return to the player until the fingers are up.
        drag->State = EGestureState::InProgress;
    } else if (drag->Phase() == EGesturePhase::Ended) {
        SwitchTouchInput(true);
        FollowPlayer();
    }
}

} // namespace Vantreel
