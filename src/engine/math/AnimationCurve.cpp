/*
 * Evaluates keyframed curves and keeps their keys sorted. `Evaluate` folds a time outside the keys
 * back between the first and last one, by the wrap mode of the side it left, and then blends the
 * two keys around it. That search needs `Keys` in order of time, which `AddKey` preserves and the
 * constructor and factories get by building through it.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/math/Math.h"

namespace Engine {
namespace {

// With keys from 1 to 3, time 3.5 loops to 1.5 and ping-pongs to 2.5. A single key makes the
// length 0, and each mode then gives that key's time.
float Wrap(float time, float start, float end, ECurveWrap wrap) {
    switch (wrap) {
    case ECurveWrap::Loop:
        return start + Math::Repeat(time - start, end - start);
    case ECurveWrap::PingPong:
        return start + Math::PingPong(time - start, end - start);
    case ECurveWrap::Clamp:
        break;
    }
    return Math::Clamp(time, start, end);
}

float Interpolate(const Keyframe& from, const Keyframe& to, float time) {
    // Must come before the arithmetic: an infinite slope times a `t` or `rest` of 0 would give
    // NaN.
    if (std::isinf(from.OutTangent) || std::isinf(to.InTangent)) {
        return from.Value;
    }
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    const float rest = 1.0f - t;
    // Zero at both keys, so the curve passes through their values. `span` turns slopes per unit of
    // time into slopes over `t`.
    const float bulge = span * t * rest * (from.OutTangent * rest - to.InTangent * t);
    return Math::LerpUnclamped(from.Value, to.Value, t * t * (3.0f - 2.0f * t)) + bulge;
}

const std::vector<Keyframe>& RequireKeys(const AnimationCurve& curve) {
    if (curve.Keys.empty()) {
        throw OutOfRangeError("The curve has no keys");
    }
    return curve.Keys;
}

} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& key : keys) {
        AddKey(key);
    }
}

AnimationCurve AnimationCurve::Constant(float startTime, float endTime, float value) {
    return EaseInOut(startTime, value, endTime, value);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // With equal times `AddKey` drops the second key, so the curve stays at `startValue`.
    const float slope = startTime == endTime ? 0.0f : (endValue - startValue) / (endTime - startTime);
    return {Keyframe{startTime, startValue, slope, slope}, Keyframe{endTime, endValue, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {Keyframe{startTime, startValue}, Keyframe{endTime, endValue}};
}

float AnimationCurve::Evaluate(float time) const {
    if (Keys.empty()) {
        return 0.0f;
    }
    const float start = Keys.front().Time;
    const float end = Keys.back().Time;
    if (time < start || time > end) {
        time = Wrap(time, start, end, time < start ? PreWrap : PostWrap);
    }
    // Starting at the second key makes `next - 1` valid, and the strict comparison keeps the
    // segment's span above 0. At the last key's time nothing is found, and its value is returned.
    const auto next =
        std::ranges::find_if(Keys.begin() + 1, Keys.end(), [time](const Keyframe& key) { return key.Time > time; });
    return next == Keys.end() ? Keys.back().Value : Interpolate(*(next - 1), *next, time);
}

bool AnimationCurve::AddKey(Keyframe key) {
    const auto place = std::ranges::lower_bound(Keys, key.Time, {}, &Keyframe::Time);
    if (place != Keys.end() && place->Time == key.Time) {
        return false;
    }
    Keys.insert(place, key);
    return true;
}

const Keyframe& AnimationCurve::FirstKey() const {
    return RequireKeys(*this).front();
}

const Keyframe& AnimationCurve::LastKey() const {
    return RequireKeys(*this).back();
}

} // namespace Engine
