/*
 * Turns Perlin noise into four wind vectors and hands them to shaders as one global array. Each
 * frame `Wind` scales its own intensity range by the animated multiplier, writes it into the
 * static fields of `WindUtility` and then calls `Update`, which reads them, so that order matters.
 * Every direction is a shared part plus a part of its own, so the four drift together without
 * moving in step.
 */
#include "framework/rendering/Wind.h"

#include "engine/math/Noise.h"
#include "engine/rendering/ShaderValues.h"

namespace Vantreel {
namespace {

using WindVectors = std::array<Vector4, WindUtility::DirectionCount>;

constexpr ShaderProperty WindDirsId = "_WindDirs";
constexpr float Calm = 0.0001f;

/// What each layer of noise adds to a direction.
constexpr float SharedWeight = 0.3f;
constexpr float SlowWeight = 0.5f;
constexpr float FastWeight = 0.2f;

/// From -1 to 1. The second argument only picks a lane through the noise, so that the layers differ.
float SignedNoise(float position, float lane) {
    return 2.0f * Math::PerlinNoise(position, lane) - 1.0f;
}

Vector2 SharedDirection(float time) {
    return Vector2(SignedNoise(0.2f * time, 0.111f), SignedNoise(0.1f * time, 0.666f)) * SharedWeight;
}

// The offsets by index keep the directions at different places in the noise, while the phase moves
// them all on.
Vector2 OwnDirection(float phase, float index) {
    const Vector2 slow(SignedNoise(phase + 5.0f * index, 0.333f * index),
                       SignedNoise(phase + 5.0f * index, 1.888f * index));
    const Vector2 fast(SignedNoise(5.0f * phase + 8.0f * index, 1.333f * index),
                       SignedNoise(8.0f * phase + 11.0f * index, 4.333f * index));
    return slow * SlowWeight + fast * FastWeight;
}

} // namespace

REFLECT(Wind, type) {
    type.FIELD(MinimumIntensity).FIELD(MaximumIntensity);
}

void WindUtility::Update(float time) {
    // The maximum scales the noise and the minimum is a floor: with 10 and 20, noise of 0.3 gives
    // 6, raised to 10, and 0.8 gives 16.
    const float strength = std::max(MinimumIntensity, Math::PerlinNoise(0.1f * time, 0.666f) * MaximumIntensity);
    const Vector2 shared = SharedDirection(time);
    WindVectors winds;
    for (int index = 0; index < DirectionCount; ++index) {
        const Vector2 sum = shared + OwnDirection(Speed * time, static_cast<float>(index));
        const Vector2 direction = sum.Normalized();
        // Normalizing loses the length of the sum, so the gust carries it: a sum of (0.3, 0.4) at
        // strength 10 gives (0.6, 10, 0.8, 5).
        winds[index] = {direction.x, strength, direction.y, strength * sum.Magnitude()};
    }
    ShaderGlobals::SetVectorArray(WindDirsId, winds);
}

void WindUtility::Reset() {
    WindVectors winds;
    winds.fill({Calm, Calm, Calm, Calm});
    ShaderGlobals::SetVectorArray(WindDirsId, winds);
}

void Wind::WhenEnabled() {
    _Instance = this;
}

void Wind::WhenDisabled() {
    // If another `Wind` was enabled in the meantime, it is the instance now and must stay so.
    if (_Instance == this) {
        _Instance = nullptr;
    }
}

void Wind::WhenUpdated() {
    const float multiplier = AdvanceMultiplier();
    WindUtility::MinimumIntensity = multiplier * MinimumIntensity;
    WindUtility::MaximumIntensity = multiplier * MaximumIntensity;
    WindUtility::Update(Time::GameTime());
}

void Wind::AnimateMultiplier(AnimationCurve curve) {
    _MultiplierAnim = std::move(curve);
    _MultiplierAnimStartTime = Time::GameTime();
}

float Wind::AdvanceMultiplier() {
    if (!_MultiplierAnim || _MultiplierAnim->Keys.empty()) {
        return 1.0f;
    }
    const float elapsed = Time::GameTime() - _MultiplierAnimStartTime;
    const float multiplier = _MultiplierAnim->Evaluate(elapsed);
    // Checked after evaluating, so the first frame past the last key still takes its value from
    // the curve; the next one returns to 1.
    if (elapsed > _MultiplierAnim->LastKey().Time) {
        _MultiplierAnim.reset();
    }
    return multiplier;
}

} // namespace Vantreel
