#pragma once

#include "engine/input/Gestures.h"
#include "framework/Vantreel.h"

namespace Engine {
class Camera;
}

namespace Vantreel {

/// Moves the game camera over the level without ever turning it. Its look-at point is where the centre of the view
/// meets the floor. It runs on real time, so slow motion does not slow it.
class CameraMove final : public SceneBehaviour {
    REFLECTED(CameraMove, SceneBehaviour);

public:
    /// `TrapInfoMode` and `CorrectTargetLookAt` take no other request until they have ended by themselves.
    ENUM(E_MoveMode, None, FollowTarget, FollowTargetSlow, DragView, RubberbandView, CinematicTransitionIn,
         CinematicTransitionOut, PinchZoom, Tutorial, TrapInfoMode, CorrectTargetLookAt);

    /// The camera's distance on anything but a tablet, in percent.
    float iPhoneZoom = 75.0f;
    /// Per second, as are the other speeds.
    float TargetCatchUpSpeed = 4.0f;
    /// Seconds.
    float TargetCatchUpEaseInTime = 0.5f;
    /// Metres that the target may move before the camera follows.
    int TargetDeadZone = 2;
    /// The point of the hero to centre; empty for its feet.
    std::string FollowTransformHeroAttachmentPoint;
    float DragSmoothSpeed = 2.0f;
    /// Metres per pixel.
    float DragFingerDistanceFactor = 0.03f;
    /// The view moves with the fingers, rather than against them.
    bool RubberbandSwitchDirection = true;
    /// How strongly a pull slows game time.
    float RubberbandTimeScale = 2.5f;
    /// Metres.
    int RubberbandMaxDistance = 20;
    float RubberbandSmoothSpeed = 3.0f;
    float RubberbandCatchUpSpeed = 50.0f;
    /// Metres per pixel.
    float RubberbandFingerDistanceFactor = 0.03f;
    /// The fraction of the way to the target that a close-up covers.
    float CinematicHowClose = 0.5f;
    float CinematicSmoothSpeed = 1.5f;
    /// Per centimetre of pinch.
    int PinchSpeed = 7;
    /// Metres by which a pinch may lower and raise the camera.
    int PinchZoomIn = 5;
    int PinchZoomOut = 5;

    /// The mover of the main camera, if it has one.
    static Ref<CameraMove> OfMainCamera();

    E_MoveMode MoveMode() const { return _MoveMode; }
    /// From the camera to its look-at point.
    float CameraDistance() const { return _CameraDistance; }
    void SetCameraDistance(float distance) { _CameraDistance = distance; }

    /// `catchUp` starts following even inside the dead zone; `instantKetchup` jumps onto the target.
    void SetCameraMoveMode(E_MoveMode moveMode, Ref<Transform> target = nullptr, bool catchUp = false,
                           bool instantKetchup = false);
    /// Ends `TrapInfoMode` by gliding back.
    void SnapBackAfterTrapInfo();
    /// Starts from the pose of another camera or, without one, over the point.
    void InitPosition(Ref<CameraMove> cameraMove, Vector3 floorStartPoint);
    /// From the look-at point to the target; zero without either.
    Vector3 GetDistanceVector() const;

    // The recognisers' messages.
    void OnPinch(const Shared<PinchGesture>& pinch);
    void OnDrag(const Shared<DragGesture>& drag);
    void OnTwoFingerDrag(const Shared<DragGesture>& drag);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenUpdated() override;

    // CameraMove.cpp
    Vector3 InitPivotOffset();
    void SetPivotPos(Vector3 pivot, bool keepCameraPlane);
    void SetStartPos(Vector3 defaultPos);
    bool IsLocked() const;
    void EnterMode(E_MoveMode moveMode);
    void FollowPlayer();
    void EndPinch();
    void SnapToZoomOrigin();
    Vector3 HeroAttachmentOffset(Ref<Transform> target) const;
    Vector3 ScreenOffset(int fromX, int fromY, int toX, int toY) const;
    Vector3 CloseUpPoint(Vector3 target) const;
    std::optional<Vector3> GetDistanceFromTarget(Vector3 cameraPosition) const;
    Vector3 ConstrainToMoveArea(Vector3 position) const;

    // CameraMoveModes.cpp. Each gives this frame's movement; `distance` is the distance vector.
    Vector3 Movement(Vector3 distance);
    Vector3 Follow(Vector3 distance);
    Vector3 DragView();
    Vector3 RubberbandView(Vector3 distance);
    Vector3 CinematicTransition();
    Vector3 PinchZoom();
    Vector3 SnapBack();
    Vector3 CorrectTargetLookAt(Vector3 distance);
    Vector3 StepTowards(Vector3 distance, float fraction) const;
    Vector3 GlideTo(Vector3 position, float speed) const;
    void AdaptSpeedToTouch();
    void PullRubberband(Vector3 distance);
    void StopCatchingUp();
    /// The share of the distance to cover in this frame.
    float CatchUpFraction(Vector3 distance);
    float FollowFraction(Vector3 distance);
    Vector3 DragOnFloor(float metresPerPixel) const;

    E_MoveMode _MoveMode = E_MoveMode::None;
    Ref<Transform> _Target;
    Vector3 _TargetOffset;
    /// Drives `DragView` and `RubberbandView`.
    Shared<DragGesture> _DragGesture;
    /// Where the free modes want the camera.
    Vector3 _IdealPos;
    /// Game time; none while the camera rests.
    std::optional<float> _CatchUpStartTime;
    float _CatchUpSpeed = 0.0f;
    float _PinchMovement = 0.0f;
    bool _PinchSnapBack = false;
    int _DeadZone = 0;
    Ref<Camera> _Camera;
    /// The fight was on at the last change of mode.
    bool _ActionMode = false;
    /// Where a close-up, and where a zoom, started.
    Vector3 _OriginPosition;
    Vector3 _OriginPositionZoom;
    bool _IsIpad = false;
    /// From the look-at point to the camera.
    Vector3 _PivotOffset;
    float _CameraDistance = 0.0f;
};

} // namespace Vantreel
