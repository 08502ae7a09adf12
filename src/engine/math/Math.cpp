/*
 * Scalar functions for easing, wrapping, angles in degrees and conversion to integers. The angle
 * functions build on `DeltaAngle`, which builds on `Repeat`. The conversions that round or
 * truncate end in `Truncate`, which throws for a value that does not fit, whereas `SaturateToInt`
 * takes the nearest limit.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <bit>
#include <string>

#include "engine/core/Errors.h"
#include "engine/math/Damping.h"

namespace Engine::Math {
namespace {

template <std::signed_integral T>
T Truncate(double value) {
    // A power of two, hence exact as a double. The largest 64-bit integer is not, so the upper
    // bound is written as `-Lowest` and excluded.
    constexpr auto Lowest = static_cast<double>(std::numeric_limits<T>::min());
    const double whole = std::trunc(value);
    // Negated so that NaN, which fails every comparison, throws too.
    if (!(whole >= Lowest && whole < -Lowest)) {
        throw OutOfRangeError(std::to_string(value) + " does not fit into an integer");
    }
    return static_cast<T>(whole);
}

} // namespace

bool Approximately(float a, float b) {
    constexpr float RelativeTolerance = 1e-6f;
    // The tolerance grows with the values, so 1000000 and 1000000.5 count as equal; the fixed
    // floor serves values near 0.
    return std::abs(b - a) < std::max(RelativeTolerance * std::max(std::abs(a), std::abs(b)), 8.0f * Epsilon);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    const float weight = t * t * (3.0f - 2.0f * t);
    return to * weight + from * (1.0f - weight);
}

// A negative `maxDelta` moves away from the target.
float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    const Damping damping(smoothTime, deltaTime);
    // Limiting the lag limits the speed, as the spring then pulls towards a nearer rest point.
    const float maxLag = maxSpeed * damping.SmoothTime();
    const float result = damping.Step(current, Clamp(current - target, -maxLag, maxLag), velocity);
    // Both factors share a sign only when the step went past the target; it then stops there.
    if ((target - current) * (result - target) > 0.0f) {
        velocity = 0.0f;
        return target;
    }
    return result;
}

float Repeat(float value, float length) {
    // `floor` makes negative values wrap upwards: -1 with length 3 gives 2. The clamp catches
    // rounding errors.
    return length == 0.0f ? 0.0f : Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    // Rises and falls over twice the length: with length 3, the value 4 gives 2.
    return length - std::abs(Repeat(value, 2.0f * length) - length);
}

// The shorter way round, above -180 and up to 180: from 10 to 350 it is -20.
float DeltaAngle(float current, float target) {
    const float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Steps along the shorter way without wrapping the result: from 350 towards 10 by at most 5
    // gives 355.
    return std::abs(delta) < maxDelta ? target : MoveTowards(current, current + delta, maxDelta);
}

std::int32_t TruncateToInt(double value) {
    return Truncate<std::int32_t>(value);
}

std::int64_t TruncateToLong(double value) {
    return Truncate<std::int64_t>(value);
}

std::int32_t RoundToInt(double value) {
    return TruncateToInt(Round(value));
}

std::int32_t FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

std::int32_t CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

std::int32_t SaturateToInt(double value) {
    using Limits = std::numeric_limits<std::int32_t>;
    // NaN has no nearest limit and would be undefined to cast, so it becomes 0.
    return std::isnan(value) ? 0 : static_cast<std::int32_t>(Clamp(value, Limits::min(), Limits::max()));
}

void CheckDivision(bool isDivisorZero, bool overflows) {
    if (isDivisorZero) {
        throw ArgumentError("Division by zero");
    }
    if (overflows) {
        throw ArgumentError("The quotient does not fit into an integer");
    }
}

std::int32_t NextPowerOfTwo(std::int32_t value) {
    // Above 2^30 the next power is 2^31, for which `TruncateToInt` throws.
    return value <= 0 ? 0 : TruncateToInt(std::bit_ceil(static_cast<std::uint32_t>(value)));
}

std::int32_t ClosestPowerOfTwo(std::int32_t value) {
    if (value <= 0) {
        return 0;
    }
    const auto below = static_cast<std::int32_t>(std::bit_floor(static_cast<std::uint32_t>(value)));
    const std::int32_t excess = value - below;
    // A tie goes up: 5 gives 4, but 6, midway between 4 and 8, gives 8.
    return excess < below - excess ? below : NextPowerOfTwo(value);
}

} // namespace Engine::Math
