#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Enum.h"

namespace Engine {

class ContentReader;
class Json;

/// A point of a curve. Tangents are slopes; an infinite one makes its segment a step.
struct Keyframe {
    float Time = 0.0f;
    float Value = 0.0f;
    float InTangent = 0.0f;
    float OutTangent = 0.0f;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

/// What a curve does beyond its first or last key.
ENUM(ECurveWrap, Clamp, Loop, PingPong);

/// A float as a function of time: cubic Hermite segments between keys.
struct AnimationCurve {
    /// In order of time.
    std::vector<Keyframe> Keys;
    ECurveWrap PreWrap = ECurveWrap::Clamp;
    ECurveWrap PostWrap = ECurveWrap::Clamp;

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    static AnimationCurve Constant(float startTime, float endTime, float value);
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    /// Inserts the key in order; false, and no change, when there is one at that time.
    bool AddKey(Keyframe key);
    /// Both throw `OutOfRangeError` for a curve without keys.
    const Keyframe& FirstKey() const;
    const Keyframe& LastKey() const;

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;
};

/// How content writes a curve; see docs/content.md.
bool ReadContent(AnimationCurve& value, const Json& json, ContentReader& reader);

} // namespace Engine
