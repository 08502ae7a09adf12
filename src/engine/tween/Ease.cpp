/*
 * Maps the progress of a tween onto a curve. The basic curves are written for easing in, and Out
 * and InOut derive the other forms by mirroring them, so a new curve needs one function and its
 * cases in Eased.
 */
#include "engine/tween/Ease.h"

#include <numbers>

namespace Engine {

namespace {

using Curve = float (*)(float);

float Sine(float time) {
    return 1.0f - std::cos(time * std::numbers::pi_v<float> / 2.0f);
}

float Quad(float time) {
    return time * time;
}

float Cubic(float time) {
    return time * time * time;
}

// Dips to about -0.1 near time 0.42 before it rises to 1.
float Back(float time) {
    constexpr float TenPercentOvershoot = 1.70158f;
    return time * time * ((TenPercentOvershoot + 1.0f) * time - TenPercentOvershoot);
}

float Out(Curve curve, float time) {
    return 1.0f - curve(1.0f - time);
}

// Quad at 0.25 gives 0.25 / 2 = 0.125, and at 0.75 it gives 1 - 0.125 = 0.875.
float InOut(Curve curve, float time) {
    return time < 0.5f ? curve(2.0f * time) / 2.0f : 1.0f - curve(2.0f - 2.0f * time) / 2.0f;
}

/// Up, down and up again.
float Flash(float time) {
    // An odd number of strokes ends at 1; an even one would end back at 0.
    constexpr float Strokes = 3.0f;
    return (1.0f - std::cos(time * Strokes * std::numbers::pi_v<float>)) / 2.0f;
}

} // namespace

float Eased(EEase ease, float time) {
    // The ends bypass the curves, whose float arithmetic could miss 0 or 1 by a little.
    if (time <= 0.0f || time >= 1.0f) {
        return std::clamp(time, 0.0f, 1.0f);
    }
    switch (ease) {
    case EEase::Linear:
        return time;
    case EEase::InSine:
        return Sine(time);
    case EEase::OutSine:
        return Out(Sine, time);
    case EEase::InOutSine:
        return InOut(Sine, time);
    case EEase::InQuad:
        return Quad(time);
    case EEase::OutQuad:
        return Out(Quad, time);
    case EEase::InOutQuad:
        return InOut(Quad, time);
    case EEase::InCubic:
        return Cubic(time);
    case EEase::OutCubic:
        return Out(Cubic, time);
    case EEase::InOutCubic:
        return InOut(Cubic, time);
    case EEase::InBack:
        return Back(time);
    case EEase::OutBack:
        return Out(Back, time);
    case EEase::InOutFlash:
        return Flash(time);
    }
    return time;
}

} // namespace Engine
