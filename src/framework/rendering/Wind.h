#pragma once

#include "engine/math/AnimationCurve.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Works out the four wind vectors that shaders sway things with. Each is (direction x, strength, direction z, gust).
class WindUtility {
public:
    static constexpr int DirectionCount = 4;

    WindUtility() = delete;

    /// How fast the directions wander.
    static inline float Speed = 0.04f;

    /// The range of the strength; a `Wind` overwrites it every frame.
    static inline float MinimumIntensity = 10.0f;
    static inline float MaximumIntensity = 20.0f;

    static void Update(float time);

    /// All but a calm.
    static void Reset();
};

/// Keeps the wind blowing in its scene.
class Wind final : public SceneBehaviour {
    REFLECTED(Wind, SceneBehaviour);

public:
    float MinimumIntensity = WindUtility::MinimumIntensity;
    float MaximumIntensity = WindUtility::MaximumIntensity;

    /// The one that was enabled last, while it stays enabled.
    static Ref<Wind> Instance() { return _Instance; }

    /// Multiplies the strength by a curve over game seconds, from now to its last key.
    void AnimateMultiplier(AnimationCurve curve);

private:
    void WhenEnabled() override;
    void WhenUpdated() override;
    void WhenDisabled() override;

    float AdvanceMultiplier();

    static inline Ref<Wind> _Instance;

    std::optional<AnimationCurve> _MultiplierAnim;
    float _MultiplierAnimStartTime = 0.0f;
};

} // namespace Vantreel
