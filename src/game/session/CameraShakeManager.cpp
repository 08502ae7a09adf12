/*
 * Shakes the camera by moving its parent object. The static calls reach one service, created on
 * demand, which keeps a list of jobs; every late update sums their offsets, ages them and removes
 * those that have run out. Each job reads smooth noise along its own random rows, fading with time
 * and, if a falloff curve is loaded, with distance. The effect controller at the end is a client
 * that turns a played effect into such a job.
 */
#include "game/session/CameraShakeManager.h"

#include "engine/math/Noise.h"
#include "engine/rendering/Camera.h"
#include "engine/text/Strings.h"
#include "framework/content/ContentManager.h"
#include "framework/core/SeededRandom.h"
#include "game/session/InputController.h"

namespace Vantreel {

using ShakeService = CameraShakeManager::CameraShakeManagerInternal;

REFLECT(CameraShakeManagerConfig, type) {
    type.FIELD(FalloffCurve);
}

REFLECT(CameraShakeManager::CameraShakeManagerInternal, type) {}

REFLECT(CameraShakeEffectController, type) {
    type.FIELD(Intensity).FIELD(Speed).FIELD(Duration).FIELD(UseDistanceToShakeSoure);
}

namespace {

constexpr const char* ConfigGuid = "c4a020433e573744aa07f6dc808a9aea";
constexpr float SeedRadius = 100.0f;

/// Shakes draw from a generator of their own, so that they do not disturb any other.
SeededRandom random{15};

// Draws from the enclosing cube until a point lies inside the sphere, which keeps the spread even;
// about 1.9 tries are needed on average.
Vector3 RandomPointInUnitSphere() {
    const auto draw = [] { return static_cast<float>(2.0 * random.NextDouble() - 1.0); };
    Vector3 point;
    do {
        point = {draw(), draw(), draw()};
    } while (point.SqrMagnitude() > 1.0f);
    return point;
}

Ref<SceneObject> FindCameraRig() {
    for (const Ref<Camera> camera : Camera::All()) {
        // Only a camera with a parent qualifies, since the shake moves the parent and leaves the
        // camera's own local position free for others.
        const Ref<Transform> rig = camera->GetTransform().Parent();
        if (rig && Strings::EqualsIgnoreCase(camera->GetSceneObject().Tag(), "MainCamera")) {
            return rig->GetSceneObject();
        }
    }
    return nullptr;
}

} // namespace

void CameraShakeManager::Play(Vector3 shakePosition, Vector3 shakeReceiverPosition, Vector3 intensity, float speed,
                              float duration) {
    ShakeService::Instance()->Play(shakePosition, Vector3::Distance(shakePosition, shakeReceiverPosition), intensity,
                                   speed, duration);
}

void CameraShakeManager::Play(Vector3 shakePosition, Vector3 intensity, float speed, float duration) {
    // The same point twice makes the distance zero, so the falloff is read at the curve's start.
    Play(shakePosition, shakePosition, intensity, speed, duration);
}

void CameraShakeManager::Preload() {
    // Called for its side effect: the search for the rig and the loading of the config then happen
    // before the first shake.
    ShakeService::Instance();
}

Ref<ShakeService> ShakeService::Instance() {
    if (_Instance && _Instance->IsActiveAndEnabled()) {
        return _Instance;
    }
    if (_Instance) {
        // A disabled or inactive service is replaced, and its running jobs go with it.
        Destroy(_Instance);
    }
    const Ref<SceneObject> rig = FindCameraRig();
    // Without a rig the service sits on an object of its own, so callers still get one, and it
    // stays in use while active.
    _Instance = (rig ? rig : SceneObject::Create("zzz_MissingCameraShake"))->AddComponent<ShakeService>();
    return _Instance;
}

void ShakeService::WhenCreated() {
    _Origin = GetTransform().Position();
    const auto config = WeakAssetReference::CreateFromGUID(ConfigGuid);
    // Without the asset `_Config` stays empty and distance does not weaken shakes.
    if (ContentManager::Exists(config)) {
        _Config = ContentManager::Load<CameraShakeManagerConfig>(config);
    }
}

void ShakeService::Play(Vector3 shakePosition, float distanceToShakeSource, Vector3 intensity, float speed,
                        float duration) {
    // Keeps zero out of the list, as `OffsetOf` divides by the duration.
    if (duration > 0.0f) {
        // The speed is stored as the whole stretch of noise: 14 over 0.2 seconds reads 2.8 units.
        _Jobs.push_back({.Position = shakePosition,
                         .DistanceToShakeSource = distanceToShakeSource,
                         .Duration = duration,
                         .Seed = RandomPointInUnitSphere() * SeedRadius,
                         .Intensity = intensity,
                         .Speed = speed * duration,
                         .RemainingDuration = duration});
    }
}

void ShakeService::WhenLateUpdated() {
    // Stays zero without jobs, so the last shake leaves no offset behind.
    Vector3 offset;
    for (ShakeJob& job : _Jobs) {
        // Read before the time is taken off, so even a job shorter than a frame shows once.
        offset += OffsetOf(job);
        job.RemainingDuration -= Time::DeltaTime();
    }
    std::erase_if(_Jobs, [](const ShakeJob& job) { return job.RemainingDuration <= 0.0f; });
    GetTransform().SetLocalPosition(_Origin + GetTransform().TransformVector(offset));
}

Vector3 ShakeService::OffsetOf(const ShakeJob& job) const {
    const float progress = 1.0f - Math::Clamp01(job.RemainingDuration / job.Duration);
    // Stretches noise from 0 to 1 into -1 to 1, so that the shake swings both ways.
    const auto noise = [&](float row) { return 2.0f * Math::PerlinNoise(job.Speed * progress, row) - 1.0f; };
    const Vector3 direction(noise(job.Seed.x), noise(job.Seed.y), noise(job.Seed.z));
    const bool hasFalloff = _Config && !_Config->FalloffCurve.Keys.empty();
    const float falloff = hasFalloff ? _Config->FalloffCurve.Evaluate(job.DistanceToShakeSource) : 1.0f;
    // Fades slowly at first and faster towards the end: 0.75 of the strength is left at half time,
    // 0.19 at nine tenths.
    return Vector3::Scale(direction, job.Intensity) * (1.0f - Math::Square(progress)) * falloff;
}

void CameraShakeEffectController::InitializeEffect(InitializeEffectArgs& args) {
    args.PlayOrder = EffectCallOrder::Low;
}

void CameraShakeEffectController::PlayEffect() {
    const Vector3 position = GetTransform().Position();
    if (!UseDistanceToShakeSoure) {
        CameraShakeManager::Play(position, Intensity, Speed, Duration);
    } else if (InputController::Instance()) {
        // The centre of the view. If it does not meet the floor, no shake is played at all.
        if (const auto lookAtPoint = InputController::GetFloorPointFromViewportPoint({0.5f, 0.5f})) {
            CameraShakeManager::Play(position, *lookAtPoint, Intensity, Speed, Duration);
        }
    }
}

} // namespace Vantreel
