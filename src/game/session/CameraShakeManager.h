#pragma once

#include "engine/math/AnimationCurve.h"
#include "framework/effects/AbstractEffectController.h"

namespace Vantreel {

/// The tuning of camera shakes.
class CameraShakeManagerConfig final : public DataAsset {
    REFLECTED(CameraShakeManagerConfig, DataAsset);

public:
    /// A shake's strength over the metres to its source.
    AnimationCurve FalloffCurve;
};

/// Shakes the main camera's rig. Shakes add up, and run on game time.
class CameraShakeManager {
public:
    class CameraShakeManagerInternal;

    CameraShakeManager() = delete;

    /// `intensity` is the greatest offset along each of the rig's axes. The shake weakens with the distance between the
    /// two positions.
    static void Play(Vector3 shakePosition, Vector3 shakeReceiverPosition, Vector3 intensity, float speed,
                     float duration);
    static void Play(Vector3 shakePosition, Vector3 intensity, float speed, float duration);

    /// Makes sure that the service exists.
    static void Preload();
};

/// Moves the object that it sits on by the sum of the running shakes.
class CameraShakeManager::CameraShakeManagerInternal final : public SceneBehaviour {
    REFLECTED(CameraShakeManagerInternal, SceneBehaviour);

public:
    static Ref<CameraShakeManagerInternal> Instance();

    void Play(Vector3 shakePosition, float distanceToShakeSource, Vector3 intensity, float speed, float duration);

private:
    struct ShakeJob {
        /// Where the shake comes from.
        Vector3 Position;
        float DistanceToShakeSource;
        float Duration;
        /// A row of the noise for each axis.
        Vector3 Seed;
        Vector3 Intensity;
        /// How far the noise is read over the whole duration.
        float Speed;
        float RemainingDuration;
    };

    void WhenCreated() override;
    void WhenLateUpdated() override;

    Vector3 OffsetOf(const ShakeJob& job) const;

    static inline Ref<CameraShakeManagerInternal> _Instance;

    std::vector<ShakeJob> _Jobs;
    Vector3 _Origin;
    Ref<CameraShakeManagerConfig> _Config;
};

/// Shakes the camera when its effect plays.
class CameraShakeEffectController final : public AbstractEffectController {
    REFLECTED(CameraShakeEffectController, AbstractEffectController);

public:
    Vector3 Intensity{2.0f, 2.0f, 1.0f};
    float Speed = 14.0f;
    /// Seconds.
    float Duration = 0.2f;
    /// Weakens the shake by the effect's distance from the point that the camera looks at.
    bool UseDistanceToShakeSoure = true;

    void InitializeEffect(InitializeEffectArgs& args) override;
    void PlayEffect() override;
};

} // namespace Vantreel
