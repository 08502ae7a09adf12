/*
 * Creates one audio listener object when the application starts, and lets two scene behaviours
 * move it. Each behaviour looks the listener up when it starts, then derives an anchor from the
 * main camera on every update and hands it to Follow, which eases the listener toward it. The
 * action-level one uses a collision floor point, the island one a flat plane at height zero plus a
 * lift.
 */
#include "framework/util/AudioListenerRubberband.h"

#include "engine/math/Plane.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "framework/audio/AudioListenerSettings.h"
#include "framework/core/Hooks.h"
#include "framework/math/CollisionMath.h"

namespace Vantreel {

namespace {

/// Metres; above this the island camera takes the listener up with it.
constexpr float LiftingCameraHeight = 20.0f;

/// Also behind the camera; the camera's own position when it looks along the horizon.
Vector3 GetGroundLookAt(const Transform& camera) {
    // A camera at height 10 looking 45 degrees down gets a distance of about 14.1, so the point
    // lies 10 metres ahead.
    float distance = 0.0f;
    Plane(Vector3::Up, Vector3::Zero).Raycast(Ray(camera.Position(), camera.Forward()), distance);
    return camera.Position() + camera.Forward() * distance;
}

void Follow(Transform& listener, Vector3 anchor, const Transform& camera) {
    const AudioListenerSettings& settings = *AudioListenerSettings::Instance();
    // Forward shifts along the camera's view, while Up shifts along the world's vertical axis.
    const Vector3 target = anchor + camera.Forward() * settings.Forward + Vector3::Up * settings.Up;
    // Covers a fraction of the remaining way: a damping of 5 and a frame of 0.02 s give 0.1, a
    // tenth of it.
    const Vector3 position = Vector3::Lerp(listener.Position(), target, settings.Damping * Time::DeltaTime());
    listener.SetPositionAndRotation(position, Quaternion::Identity);
}

} // namespace

REFLECT(AudioListenerRubberband, type) {
    type.FIELD(Offset);
}

HOOK(ApplicationStartMethod, AudioListenerRubberband::ApplicationStartMethod);

void AudioListenerRubberband::ApplicationStartMethod() {
    const auto listener = SceneObject::Create("zzz_AudioListener");
    KeepAcrossScenes(*listener);
    listener->AddComponent<AudioListener>();
}

void AudioListenerRubberband::WhenStarted() {
    _Listener = FindObjectOfType<AudioListener>();
}

void AudioListenerRubberband::WhenUpdated() {
    const auto mainCamera = Camera::Main();
    if (!_Listener || !mainCamera) {
        return;
    }
    const Transform& camera = mainCamera->GetTransform();
    // Without a floor point the listener stays where it was.
    if (const auto ground = CollisionMath::GetFloorPoint(camera.Position(), camera.Forward())) {
        Follow(_Listener->GetTransform(), *ground, camera);
    }
}

REFLECT(IslandAudioListenerRubberbandInternal, type) {}

void IslandAudioListenerRubberbandInternal::WhenStarted() {
    _Listener = FindObjectOfType<AudioListener>();
}

void IslandAudioListenerRubberbandInternal::WhenUpdated() {
    const auto mainCamera = Camera::Main();
    if (!_Listener || !mainCamera) {
        return;
    }
    const Transform& camera = mainCamera->GetTransform();
    // At a camera height of 30 the lift is 10; at 20 or below it is 0.
    const float lift = std::max(0.0f, camera.Position().y - LiftingCameraHeight);
    Follow(_Listener->GetTransform(), GetGroundLookAt(camera) + Vector3::Up * lift, camera);
}

} // namespace Vantreel
