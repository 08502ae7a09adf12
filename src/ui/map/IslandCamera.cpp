/*
 * Steers the map camera by a ground point and a zoom, from which tilt, distance and position
 * follow. In WhenUpdated either a TransitionJob sets both values, or drags and the zoom bands do;
 * then come the detail thresholds, the limits of the move area and the step of the transform
 * toward the ideal pose. Gesture handlers do not move the transform themselves: they change
 * _DragGesture, _NewGroundPos or the zoom for the next update. _NewGroundPos is where the camera
 * is asked to go, _GroundPos what the limits let through.
 */
#include "ui/map/IslandCamera.h"

#include "app/ApplicationMain.h"
#include "app/config/GlobalSoundConfig.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/rendering/ShaderValues.h"
#include "engine/storage/Preferences.h"
#include "framework/audio/SoundManager.h"
#include "framework/math/CollisionMath.h"
#include "framework/signals/Signal.h"
#include "framework/util/AudioListenerRubberband.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/map/GS_IslandMenu.h"
#include "ui/island/IslandInfo.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/map/IslandVisual.h"
#include "ui/menus/UIGameUtils.h"

namespace Vantreel {

REFLECT(IslandCamera, type) {
    type.FIELD(DragSmoothSpeed).FIELD(DragFingerDistanceFactor).FIELD(PinchSpeed);
    type.FIELD(OverViewAngleX).FIELD(IslandViewAngleX).FIELD(OverViewDistance).FIELD(IslandViewDistance);
    type.FIELD(CurvatureSetting).FIELD(OverViewThresholdStart).FIELD(OverViewThresholdEnd);
    type.FIELD(IslandThresholdStart).FIELD(IslandThresholdEnd);
    type.HANDLER(OnDrag).HANDLER(OnPinch).HANDLER(OnDoubleTap);
}

namespace {

/// Touches that start on the UI never reach the map.
constexpr LayerMask UILayerMask = LayerMask(32);
/// The island colliders lie on physics layer 26.
constexpr LayerMask IslandLayerMask = LayerMask(67108864);
/// Culling sees this many degrees more than the picture.
constexpr float CullingExtraFieldOfView = 12;
constexpr float CurvatureScale = 0.0001f;
constexpr float MobileCurvatureScale = 1.2f;
constexpr float CurvatureEpsilon = 0.00001f;
/// Of the way back to the last island per frame, while the target is over open sea.
constexpr float SeaDriftFactor = 0.1f;
/// How far into the bands the transition band pulls the zoom.
constexpr float TransitionOvershoot = 0.1f;
constexpr float KeepZoom = -1;
constexpr float PreferredZoom = 1;
constexpr float QueuedMoveWait = 0.1f;

// Starts and ends with no speed: 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 stays 0.5.
float SmoothStep01(float t) {
    t = Math::Clamp01(t);
    return t * t * (3 - 2 * t);
}

bool IsOverUI(Vector2 position) {
    return UIGameUtils::IsPointerOverUIObject(position, UILayerMask);
}

bool InteractionsForbidden() {
    const Ref<ArchipelagoView> archipelago = ArchipelagoView::Instance();
    return archipelago && !archipelago->InteractionsAllowed();
}

} // namespace

// The transition job

IslandCamera::IslandCameraTransitionJob::IslandCameraTransitionJob(float durationInSec, float startZoom, float endZoom,
                                                                   Vector3 startPosition, Vector3 endPosition,
                                                                   Callback<void()> onFinish)
    : _StartCamTransitionZoom(startZoom),
      _EndCamTransitionZoom(endZoom),
      _CamTransitionDurationInSec(durationInSec),
      _StartPosition(startPosition),
      _EndPosition(endPosition),
      _OnFinish(std::move(onFinish)) {}

void IslandCamera::IslandCameraTransitionJob::UpdateTransitionTime() {
    // A time factor of 0 or below gives such a duration; the progress would then never reach its end.
    if (!(_CamTransitionDurationInSec > 0)) {
        _TransitionTime = 1;
    } else {
        // The sum may run past 1 in the last step; the smoothing clamps it, so zoom and position
        // stop exactly at their ends.
        _TransitionTime += std::min(1.0f, Time::DeltaTime() / _CamTransitionDurationInSec);
    }
    // Smoothed twice for a softer start and stop: a quarter of the time gives 0.156 and then about
    // 0.066 of the way.
    _SmoothTransitionTime = SmoothStep01(SmoothStep01(_TransitionTime));
}

float IslandCamera::IslandCameraTransitionJob::Zoom() const {
    return _StartCamTransitionZoom + (_EndCamTransitionZoom - _StartCamTransitionZoom) * _SmoothTransitionTime;
}

Vector3 IslandCamera::IslandCameraTransitionJob::GroundPosition() const {
    return _StartPosition + (_EndPosition - _StartPosition) * _SmoothTransitionTime;
}

// Does not clear the action, so a second call on a finished job would run it again.
bool IslandCamera::IslandCameraTransitionJob::TryFinish() {
    if (_TransitionTime < 1) {
        return false;
    }
    if (_OnFinish) {
        SafeCall(_OnFinish);
    }
    return true;
}

// Zoom, pose and settings

void IslandCamera::Set_CameraZoom(float zoom) {
    // Keeps the zoom as given but clamps it for tilt and distance: 0.25 puts both a quarter of the
    // way from their overview to their island values. The transform is left alone; it follows
    // _IdealRotation and _Distance later.
    __camerazoom = zoom;
    const float clamped = Math::Clamp01(zoom);
    _AngleX = OverViewAngleX + (IslandViewAngleX - OverViewAngleX) * clamped;
    _Distance = OverViewDistance + (IslandViewDistance - OverViewDistance) * clamped;
    _IdealRotation = Quaternion::Euler(_AngleX, _InitialRotationCamera.y, _InitialRotationCamera.z);
}

void IslandCamera::Set_ClosestIsland(Ref<IslandConfig> island) {
    if (island == __ClosestIsland) {
        return;
    }
    __ClosestIsland = island;
    if (island) {
        Preferences::SetString(LastFocusedIslandKey, island->ConfigId());
    }
}

float IslandCamera::GetZoom(float zoom) const {
    // The markers are compared exactly: 1 stands for the stored preference and not for full zoom,
    // while 0.99 is taken as it is.
    if (zoom == KeepZoom) {
        return __camerazoom;
    }
    if (zoom == PreferredZoom) {
        return _PreferredIslandZoom;
    }
    return zoom;
}

void IslandCamera::WhenCreated() {
    if (const Ref<Engine::Camera> camera = GetComponent<Engine::Camera>()) {
        camera->PreCull += {this, &IslandCamera::BeforeCull};
        camera->PreRender += {this, &IslandCamera::BeforeRender};
    }
}

void IslandCamera::WhenStarted() {
    Init();
}

void IslandCamera::WhenDestroyed() {
    ShaderGlobals::DisableKeyword(CurvatureKeyword);
}

void IslandCamera::BeforeCull() {
    if (_Camera) {
        // Kept so that BeforeRender can undo the widening; otherwise 12 degrees would be added on
        // top of the last 12 with each frame.
        _OriginalFOV = _Camera->FieldOfView;
        _Camera->FieldOfView += CullingExtraFieldOfView;
    }
}

void IslandCamera::BeforeRender() {
    if (_Camera) {
        _Camera->FieldOfView = _OriginalFOV;
    }
}

void IslandCamera::Init() {
    // Runs on start or on the first SetPositionAndZoom, whichever comes first. The flag is set at
    // the very end, so a try without a camera or a floor point is repeated by the next call.
    if (_Initialized) {
        return;
    }
    _Camera = GetComponent<Engine::Camera>();
    Transform& transform = GetTransform();
    _IdealRotation = transform.Rotation();
    _InitialRotationCamera = transform.EulerAngles();
    Set_CameraZoom(__camerazoom);
    if (!_Camera) {
        return;
    }
    const Ray centre = _Camera->ViewportPointToRay(Vector2(0.5f, 0.5f));
    const std::optional<Vector3> floor = CollisionMath::GetFloorPoint(transform.Position(), centre.Direction, 0);
    if (!floor) {
        return;
    }
    _GroundPos = *floor;
    _NewGroundPos = *floor;
    _PreferredIslandZoom = Preferences::GetFloat(PreferredIslandZoomKey, 1);
    if (!GetComponent<IslandAudioListenerRubberbandInternal>()) {
        GetSceneObject().AddComponent<IslandAudioListenerRubberbandInternal>();
    }
    _Initialized = true;
}

void IslandCamera::SetPositionAndZoom(Vector3 newpos, float zoom) {
    // Must come first, since Init sets both ground points itself and would overwrite the new ones.
    Init();
    _GroundPos = newpos;
    _NewGroundPos = newpos;
    Set_CameraZoom(zoom);
    GetTransform().SetPosition(_NewGroundPos + _IdealRotation * Vector3(0, 0, -_Distance));
}

// Timed moves

void IslandCamera::MoveCameraToPosition(Vector3 pos, float zoom, float timeFactor, Callback<void()> onFinish) {
    const float targetZoom = GetZoom(zoom);
    // Slides the point along the view direction onto the ground, so a place above the ground still
    // ends up in the middle of the picture; a ray that misses leaves it as it is.
    const Ray alongView(pos, GetTransform().Forward());
    if (const std::optional<float> distance = GroundPlane.Raycast(alongView)) {
        pos = alongView.Origin + alongView.Direction * *distance;
    }
    const float distance = Vector3::Distance(_GroundPos, pos);
    const float current = __camerazoom;
    // The longer of the two needs counts, ground distance or zoom change. Flights high up are
    // faster: the divisor is 6 between two overview zooms of 0 and 2 between two island zooms of
    // 1. A flight of 40 from zoom 0 to 1 with factor 1 has a travel of 4 and takes (4 / 4 + 1) / 2
    // = 1 second.
    const float travel = std::max(distance / 10, 2 * std::abs(targetZoom - current));
    const float duration = (travel * timeFactor / (6 - 2 * (targetZoom + current)) + timeFactor) / 2;
    // Replaces a move still under way, whose completion action is then dropped.
    TransitionJob.emplace(duration, current, targetZoom, _GroundPos, pos, std::move(onFinish));
}

Routine IslandCamera::MoveCameraToPositionRoutine(Vector3 pos, float zoom, float time, Callback<void()> onFinish) {
    while (TransitionJob) {
        co_yield Seconds(QueuedMoveWait);
    }
    MoveCameraToPosition(pos, zoom, time, std::move(onFinish));
    while (TransitionJob) {
        co_yield Seconds(QueuedMoveWait);
    }
}

// Puts the camera into the asked pose just for the calculation, then restores it before a frame
// can be drawn. `offset` is a screen point, read at the depth of the ground point.
Vector3 IslandCamera::ScreenToWorldCoordinates(Vector3 groundPos, Vector2 offset, float zoom) {
    const float savedZoom = __camerazoom;
    Transform& transform = GetTransform();
    const Vector3 savedPosition = transform.Position();
    const Quaternion savedRotation = transform.Rotation();

    Set_CameraZoom(GetZoom(zoom));
    transform.SetPositionAndRotation(groundPos + _IdealRotation * Vector3(0, 0, -_Distance), _IdealRotation);
    const Vector3 result = _Camera ? _Camera->ScreenToWorldPoint(Vector3(offset.x, offset.y, _Distance)) : groundPos;

    Set_CameraZoom(savedZoom);
    transform.SetPositionAndRotation(savedPosition, savedRotation);
    return result;
}

// The frame

bool IslandCamera::MayUpdate() const {
    const Ref<GS_IslandMenu> state = GS_IslandMenu::Instance();
    return state && state->IsActiveAndEnabled() && !ApplicationMain::IsLoadingLevel() && ArchipelagoView::Instance();
}

void IslandCamera::WhenUpdated() {
    if (!MayUpdate()) {
        return;
    }
    const Ref<ArchipelagoView> archipelago = ArchipelagoView::Instance();
    if (!archipelago->HasJobs() && !IslandVisual::Current()) {
        Set_CameraZoom(0);
    }
    UpdateCurvature();

    // 1 takes the ideal pose at once, as a timed move is already eased by its job.
    float smoothing = 1;
    if (TransitionJob) {
        _State = CamState::Transition;
        TransitionJob->UpdateTransitionTime();
        Set_CameraZoom(TransitionJob->Zoom());
        _GroundPos = TransitionJob->GroundPosition();
        _NewGroundPos = _GroundPos;
        _DragGesture = nullptr;
    } else {
        FollowDrag();
        // The cap keeps long frames from overshooting: a speed of 10 gives 0.2 in a frame of 0.02
        // s, and 1 from 0.1 s on.
        smoothing = std::min(1.0f, Time::UnscaledDeltaTime() * DragSmoothSpeed);
        SetStateAndZoomTransitionInThreshold(smoothing);
        const float zoom = __camerazoom;
        // Stores the player's zoom once a pinch has come to rest, seen by a zoom equal to that of
        // the frame before, so the preference is not written while it changes.
        if (_LastCameraPinchDir != 0 && zoom != _PreferredIslandZoom && zoom == _LastZoom &&
            zoom > IslandThresholdStart) {
            _LastCameraPinchDir = 0;
            _PreferredIslandZoom = zoom;
            Preferences::SetFloat(PreferredIslandZoomKey, zoom);
        }
    }
    UpdateDetailThresholds();

    Transform& transform = GetTransform();
    transform.SetRotation(Quaternion::Slerp(transform.Rotation(), _IdealRotation, smoothing));
    transform.SetPosition(Vector3::Lerp(transform.Position(), ConstrainToMoveArea(), smoothing));

    if (TransitionJob && TransitionJob->TransitionTime() >= 1) {
        // A copy: the completion action may start the next move, which replaces the job.
        IslandCameraTransitionJob finishing = *TransitionJob;
        finishing.TryFinish();
        // Tested again, because a move begun by the action now sits in TransitionJob and must not
        // be thrown away.
        if (TransitionJob && TransitionJob->TransitionTime() >= 1) {
            TransitionJob.reset();
        }
    }
}

void IslandCamera::FollowDrag() {
    if (!_DragGesture) {
        return;
    }
    Vector2 move = _DragGesture->DeltaMove;
    if (move.x == 0 && move.y == 0) {
        return;
    }
    // The map moves further per finger distance when the camera is far: the factor is 3 at zoom 0
    // and 1 at zoom 1.
    move = move * (DragFingerDistanceFactor * (3 - 2 * __camerazoom));
    const Quaternion yaw = Quaternion::Euler(0, GetTransform().EulerAngles().y, 0);
    _NewGroundPos = _GroundPos - yaw * Vector3(move.x, 0, move.y);
}

void IslandCamera::RelaxZoomToward(float target, float time) {
    Set_CameraZoom(__camerazoom + (target - __camerazoom) * time);
}

void IslandCamera::EnterRestState(CamState state, bool zoomedIn) {
    if (_State != state) {
        if (const Ref<ArchipelagoView> archipelago = ArchipelagoView::Instance()) {
            archipelago->SetDirty();
        }
        _State = state;
        // Silent if the transition band has already played this crossing's sound; the flag is
        // cleared afterwards, for the next crossing.
        PlaySound(zoomedIn);
    }
    _TransitionSoundTriggered = false;
}

void IslandCamera::SetStateAndZoomTransitionInThreshold(float time) {
    const float zoom = __camerazoom;
    // Three bands. With thresholds of, say, 0.1 and 0.3 for the overview and 0.6 and 0.8 for the
    // island, a zoom of 0.2 eases back to 0.1 and 0.7 on to 0.8, while 0.45 goes on in the
    // direction of the last pinch, or inward without one.
    if (zoom <= OverViewThresholdEnd) {
        EnterRestState(CamState::Archipelago, false);
        if (__camerazoom > OverViewThresholdStart) {
            RelaxZoomToward(OverViewThresholdStart, time);
        }
    } else if (zoom >= IslandThresholdStart) {
        EnterRestState(CamState::Island, true);
        if (__camerazoom < IslandThresholdEnd) {
            RelaxZoomToward(IslandThresholdEnd, time);
        }
    } else {
        _State = CamState::Transition;
        if (_LastCameraPinchDir >= 0) {
            // Aims beyond the band's edge, since easing toward the edge itself would come ever
            // closer without crossing it.
            RelaxZoomToward(IslandThresholdStart + TransitionOvershoot, time);
            PlaySound(true);
        } else {
            RelaxZoomToward(OverViewThresholdEnd - TransitionOvershoot, time);
            PlaySound(false);
        }
    }
}

void IslandCamera::PlaySound(bool zoomedIn) {
    if (_TransitionSoundTriggered) {
        return;
    }
    _TransitionSoundTriggered = true;
    if (const Ref<GlobalSoundConfig> sounds = GlobalSoundConfig::Instance()) {
        SoundManager::Play(zoomedIn ? sounds->IslandZoomInSound : sounds->IslandZoomOutSound, Vector3::Zero);
    }
}

void IslandCamera::UpdateDetailThresholds() {
    const float zoom = __camerazoom;
    const Ref<IslandVisual> visual = IslandVisual::Current();
    const Ref<ArchipelagoView> archipelago = ArchipelagoView::Instance();
    // Acts on the crossing alone, by comparing with the zoom of the last frame. The two thresholds
    // differ, so a zoom wavering between them does not switch the island's details on and off.
    if (zoom <= OverViewThresholdEnd && _LastZoom > OverViewThresholdEnd) {
        if (visual) {
            visual->Disable();
        }
        if (archipelago) {
            archipelago->ShowDottedLines(true);
        }
        Signal<>::Fire(IslandCameraLODThresholdEvent{false});
    } else if (zoom > IslandThresholdStart && _LastZoom <= IslandThresholdStart) {
        if (visual) {
            visual->Enable();
        }
        if (archipelago) {
            archipelago->ShowDottedLines(false);
        }
        Signal<>::Fire(IslandCameraLODThresholdEvent{true});
    }
    _LastZoom = zoom;
}

Vector3 IslandCamera::ConstrainToMoveArea() {
    const Vector3 offset = _IdealRotation * Vector3(0, 0, -_Distance);
    const Ref<IslandVisual> current = IslandVisual::Current();
    if (TransitionJob || !Engine::Camera::Main() || InteractionsForbidden()) {
        _GroundPos = _NewGroundPos;
    } else if (_State != CamState::Archipelago && current) {
        const Bounds bounds = current->CameraBounds();
        _NewGroundPos.x = Math::Clamp(_NewGroundPos.x, bounds.Min().x, bounds.Max().x);
        _NewGroundPos.z = Math::Clamp(_NewGroundPos.z, bounds.Min().z, bounds.Max().z);
        _GroundPos = _NewGroundPos;
    } else {
        bool found = false;
        float bestDistance = Math::Infinity;
        // A sphere of radius 0 finds the island ranges that contain the point itself.
        const int hits = Physics::OverlapSphere(_NewGroundPos, 0, _TestCollider, IslandLayerMask);
        for (int index = 0; index < hits; ++index) {
            const Ref<Collider>& collider = _TestCollider[static_cast<std::size_t>(index)];
            const Ref<Transform> parent = collider ? collider->GetTransform().Parent() : nullptr;
            const Ref<IslandVisual> visual = parent ? parent->GetComponent<IslandVisual>() : nullptr;
            const Ref<IslandConfig> config = visual ? visual->IslandConfig() : nullptr;
            if (!config) {
                continue;
            }
            found = true;
            // Where ranges overlap, the island nearest to the present ground point wins, not the
            // one nearest to the target.
            const float distance = (_GroundPos - config->Position).SqrMagnitude();
            if (distance < bestDistance) {
                bestDistance = distance;
                Set_ClosestIsland(config);
            }
        }
        if (found) {
            _GroundPos = _NewGroundPos;
        } else if (const Ref<IslandConfig> closest = _ClosestIsland()) {
            // The target stays over the sea, so the pull repeats in each frame: 100 units away
            // become 90, then 81, until a new target is set.
            _GroundPos = Vector3::Lerp(_GroundPos, closest->Position, SeaDriftFactor);
        }
    }
    return _GroundPos + offset;
}

void IslandCamera::UpdateCurvature() {
    // 1 at zoom 0 and 0 from IslandThresholdEnd on; with a threshold of 0.8, zoom 0.2 gives 0.75.
    const float target = std::max(0.0f, IslandThresholdEnd - __camerazoom) / IslandThresholdEnd;
    const float curvature = _LastCurvature + (target - _LastCurvature) * Time::FixedDeltaTime() * 0.5f;
    if (Math::Approximately(curvature, _LastCurvature)) {
        return;
    }
    Vector2 value = CurvatureSetting * SmoothStep01(curvature);
    // The whole-number quotient, as the shaders were tuned with it.
    const int aspectSteps = Screen::Width() / std::max(1, Screen::Height());
    // 1920 by 1080 gives 1, while a portrait screen gives 0 and so no curvature in y.
    value.y *= static_cast<float>(aspectSteps);
    value = value * CurvatureScale;
    if (Device::IsMobile()) {
        value = value * MobileCurvatureScale;
    }
    Curvature = value;
    ShaderGlobals::SetVector(CurvaturePropertyId, Vector4(value.x, value.y, 0, 0));

    float next = curvature;
    // The keyword changes when the value crosses the limit and not in each frame; the snap to 0
    // ends the long tail of the easing.
    if (next <= CurvatureEpsilon && _LastCurvature > CurvatureEpsilon) {
        ShaderGlobals::DisableKeyword(CurvatureKeyword);
        next = 0;
    } else if (next > CurvatureEpsilon && _LastCurvature <= CurvatureEpsilon) {
        ShaderGlobals::EnableKeyword(CurvatureKeyword);
    }
    _LastCurvature = next;
}

// Gestures

void IslandCamera::OnDrag(const Shared<DragGesture>& drag) {
    if (IsPinchActive) {
        _DragGesture = nullptr;
        // The rest of a drag that met a pinch is ignored until it ends, so lifting one of two
        // fingers does not make the map jump.
        SupressDrag = drag->IsUnderWay();
        return;
    }
    if (SupressDrag) {
        SupressDrag = drag->IsUnderWay();
        return;
    }
    const bool started = drag->State == EGestureState::Started;
    // A drag is taken up at its start or not at all: one refused then, such as over the UI, has no
    // _DragGesture to continue.
    if (InteractionsForbidden() || _State == CamState::Transition || (!started && !_DragGesture)) {
        return;
    }
    if (!drag->IsUnderWay()) {
        _DragGesture = nullptr;
    } else if (started && IsOverUI(drag->Position)) {
        _DragGesture = nullptr;
    } else {
        _DragGesture = drag;
    }
}

void IslandCamera::OnPinch(const Shared<PinchGesture>& pinch) {
    // Recorded before the early returns, because OnDrag relies on it even when the pinch itself is
    // refused.
    IsPinchActive = pinch->IsUnderWay();
    const Ref<IslandVisual> current = IslandVisual::Current();
    if (InteractionsForbidden() || !current) {
        return;
    }
    if (const Ref<IslandInfo> info = IslandInfo::Instance(); info && info->ShowingOrShown()) {
        return;
    }
    current->SetSelectedObject(nullptr);
    if (_State == CamState::Transition) {
        return;
    }
    if (pinch->State == EGestureState::Started && IsOverUI(pinch->Position)) {
        _DragGesture = nullptr;
        return;
    }
    const float step = pinch->DeltaCentimetres() * PinchSpeed;
    if (step != 0) {
        _LastCameraPinchDir = step;
        _DragGesture = nullptr;
    }
    Set_CameraZoom(Math::Clamp01(__camerazoom + step));
}

void IslandCamera::OnDoubleTap(const Shared<TapGesture>& tap) {
    if (InteractionsForbidden() || !IslandVisual::Current() || IsOverUI(tap->Position)) {
        return;
    }
    // The zoom value jumps but the picture eases over, since WhenUpdated moves the transform by
    // smoothing.
    Set_CameraZoom(_PreferredIslandZoom);
    if (!_Camera) {
        return;
    }
    const Ray ray = _Camera->ScreenPointToRay(tap->Position);
    if (const std::optional<float> distance = GroundPlane.Raycast(ray)) {
        _NewGroundPos = ray.Origin + ray.Direction * *distance;
    }
}

} // namespace Vantreel
