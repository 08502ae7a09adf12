#pragma once

#include "engine/input/Gestures.h"
#include "engine/math/Plane.h"
#include "engine/scene/SceneBehaviour.h"
#include "framework/Vantreel.h"

namespace Engine {
class Camera;
class Collider;
} // namespace Engine

namespace Vantreel {

class IslandConfig;

/// The camera of the island map. One zoom value, from the archipelago's overview (0) to one island (1), gives its
/// pitch, its distance and, by thresholds, whether it shows the archipelago or an island. Drags pan, pinches zoom and a
/// double tap zooms in on the tapped point; between the two ends the zoom never rests.
class IslandCamera final : public SceneBehaviour {
    REFLECTED(IslandCamera, SceneBehaviour);

public:
    ENUM(CamState, Archipelago, Island, Transition);

    /// Fired when the zoom crosses into the island's detail (`Show`) or back out to the overview.
    struct IslandCameraLODThresholdEvent {
        bool Show = false;
    };

    /// A timed move of the ground point and the zoom, eased at both ends.
    class IslandCameraTransitionJob {
    public:
        IslandCameraTransitionJob(float durationInSec, float startZoom, float endZoom, Vector3 startPosition,
                                  Vector3 endPosition, Callback<void()> onFinish);

        /// One frame of scaled time. A duration of 0 or less finishes at once.
        void UpdateTransitionTime();
        float Zoom() const;
        Vector3 GroundPosition() const;
        /// Runs the completion action when the time has come; says whether it has.
        bool TryFinish();

        float TransitionTime() const { return _TransitionTime; }
        float SmoothTransitionTime() const { return _SmoothTransitionTime; }
        float DurationInSec() const { return _CamTransitionDurationInSec; }
        float EndZoom() const { return _EndCamTransitionZoom; }
        Vector3 EndPosition() const { return _EndPosition; }

    private:
        float _TransitionTime = 0.0f;
        float _SmoothTransitionTime = 0.0f;
        float _StartCamTransitionZoom = 0.0f;
        float _EndCamTransitionZoom = 0.0f;
        float _CamTransitionDurationInSec = 0.0f;
        Vector3 _StartPosition;
        Vector3 _EndPosition;
        Callback<void()> _OnFinish;
    };

    /// Device settings.
    static constexpr std::string_view LastFocusedIslandKey = "LastFocusedIsland";
    static constexpr std::string_view PreferredIslandZoomKey = "IslandCamera.PreferredIslandZoom";
    static constexpr std::string_view CurvaturePropertyId = "_VT_Curvature";
    static constexpr std::string_view CurvatureKeyword = "VANT_ENABLE_CURVATURE";

    /// Its normal points down.
    Plane GroundPlane{Vector3(0, 0, 1), Vector3(0, 0, 0), Vector3(1, 0, 0)};
    /// Of all smoothing, per second of unscaled time.
    float DragSmoothSpeed = 2;
    /// World units per pixel of finger movement at zoom 1.
    float DragFingerDistanceFactor = 0.03f;
    /// Zoom per centimetre of pinch.
    float PinchSpeed = 0.5f;
    /// In degrees.
    float OverViewAngleX = 80;
    float IslandViewAngleX = 37;
    float OverViewDistance = 100;
    float IslandViewDistance = 20;
    /// Before screen and platform scaling.
    Vector2 CurvatureSetting{-9, -18};
    /// These four rise in this order. The archipelago rest zoom.
    float OverViewThresholdStart = 0.1f;
    /// Crossing it downward switches the islands to overview detail.
    float OverViewThresholdEnd = 0.25f;
    /// Crossing it upward switches the islands to full detail.
    float IslandThresholdStart = 0.75f;
    /// The island rest zoom, and where the curvature ends.
    float IslandThresholdEnd = 0.9f;

    /// A pinch steps on drags until its drag gesture has finished.
    bool SupressDrag = false;
    bool IsPinchActive = false;
    std::optional<IslandCameraTransitionJob> TransitionJob;
    /// The last vector given to the shaders.
    Vector2 Curvature;

    float _CameraZoom() const { return __camerazoom; }
    /// Sets the pitch, the distance and the ideal rotation with it.
    void Set_CameraZoom(float zoom);
    float Distance() const { return _Distance; }
    Vector3 GroundPos() const { return _GroundPos; }
    Vector3 NewGroundPos() const { return _NewGroundPos; }
    bool ArchipelagoMode() const { return _State == CamState::Archipelago; }
    CamState State() const { return _State; }
    Ref<Engine::Camera> Camera() const { return _Camera; }
    float PreferredIslandZoom() const { return _PreferredIslandZoom; }
    float LastCameraPinchDir() const { return _LastCameraPinchDir; }
    bool IsInitialized() const { return _Initialized; }
    Ref<IslandConfig> _ClosestIsland() const { return __ClosestIsland; }
    /// Stores a different island's id as the last focused one.
    void Set_ClosestIsland(Ref<IslandConfig> island);

    void Init();
    /// Places the camera at once; the zoom is taken as it is.
    void SetPositionAndZoom(Vector3 newpos, float zoom);
    /// Replaces a running move, whose completion action then never runs.
    void MoveCameraToPosition(Vector3 pos, float zoom, float timeFactor, Callback<void()> onFinish = nullptr);
    /// Waits for the running move, then makes this one and waits for it.
    Routine MoveCameraToPositionRoutine(Vector3 pos, float zoom, float time, Callback<void()> onFinish = nullptr);
    /// -1 keeps the current zoom, 1 means the preferred island zoom.
    float GetZoom(float zoom) const;
    /// The world point under the screen point `offset` if the camera looked at `groundPos` with `zoom`.
    Vector3 ScreenToWorldCoordinates(Vector3 groundPos, Vector2 offset, float zoom);
    /// Where the camera should be; updates the ground points.
    Vector3 ConstrainToMoveArea();
    void SetStateAndZoomTransitionInThreshold(float time);
    void UpdateCurvature();
    /// Once per change of state.
    void PlaySound(bool zoomedIn);

    void OnDrag(const Shared<DragGesture>& drag);
    void OnPinch(const Shared<PinchGesture>& pinch);
    void OnDoubleTap(const Shared<TapGesture>& tap);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;

    bool MayUpdate() const;
    void FollowDrag();
    void UpdateDetailThresholds();
    void RelaxZoomToward(float target, float time);
    void EnterRestState(CamState state, bool zoomedIn);
    void BeforeCull();
    void BeforeRender();

    float __camerazoom = 1;
    float _AngleX = 0;
    float _Distance = 0;
    Quaternion _IdealRotation = Quaternion::Identity;
    Vector3 _InitialRotationCamera;
    Vector3 _GroundPos;
    Vector3 _NewGroundPos;
    Shared<DragGesture> _DragGesture;
    float _LastCameraPinchDir = 0;
    float _LastZoom = 0;
    CamState _State = CamState::Archipelago;
    bool _TransitionSoundTriggered = false;
    float _PreferredIslandZoom = 1;
    std::array<Ref<Collider>, 5> _TestCollider{};
    Ref<IslandConfig> __ClosestIsland;
    float _LastCurvature = -1;
    float _OriginalFOV = 0;
    Ref<Engine::Camera> _Camera;
    bool _Initialized = false;
};

} // namespace Vantreel
