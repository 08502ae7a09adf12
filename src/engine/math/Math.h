#pragma once

#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

/// Single-precision helpers beyond <cmath>. Angles are degrees unless a name says otherwise.
namespace Engine::Math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float MaxFloat = std::numeric_limits<float>::max();
/// The smallest positive float.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
/// A vector no longer than this has no direction, and two points closer than this are equal.
inline constexpr float TinyLength = 1e-5f;

/// Unlike `std::clamp`, defined for crossed limits: the lower one is tested first. NaN gives `max`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : (value < max ? value : max);
}

/// NaN stays NaN.
constexpr float Clamp01(float value) {
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}
constexpr float Square(float value) {
    return value * value;
}
/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the ends, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from != to ? Clamp01((value - from) / (to - from)) : 0.0f;
}

/// Equal to about six digits.
bool Approximately(float a, float b);
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
/// A critically damped spring that never overshoots; `velocity` carries its state from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
/// Wraps into 0 to `length`, negative values too.
float Repeat(float value, float length);
float PingPong(float value, float length);

/// The shorter turn, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

/// Halves go to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}
inline double Round(double value) {
    return std::nearbyint(value);
}

/// These throw `OutOfRangeError` for NaN and for a result that does not fit, where a cast would be undefined.
std::int32_t TruncateToInt(double value);
std::int64_t TruncateToLong(double value);
std::int32_t RoundToInt(double value);
std::int32_t FloorToInt(double value);
std::int32_t CeilToInt(double value);
/// Truncates and never throws: NaN gives 0, and what does not fit gives the nearer limit.
std::int32_t SaturateToInt(double value);

/// Throws `ArgumentError` for a zero divisor or an overflowing quotient.
void CheckDivision(bool isDivisorZero, bool overflows);

/// `dividend / divisor` for operands that come from content or the server.
template <std::signed_integral T>
T Divide(T dividend, std::type_identity_t<T> divisor) {
    CheckDivision(divisor == 0, divisor == -1 && dividend == std::numeric_limits<T>::min());
    return dividend / divisor;
}

/// `dividend % divisor`, checked in the same way.
template <std::signed_integral T>
T Remainder(T dividend, std::type_identity_t<T> divisor) {
    CheckDivision(divisor == 0, divisor == -1 && dividend == std::numeric_limits<T>::min());
    return dividend % divisor;
}

/// The index of the lowest set bit; 32 when there is none.
constexpr int FindFirstSet(std::int32_t mask) {
    return std::countr_zero(static_cast<std::uint32_t>(mask));
}
constexpr bool IsPowerOfTwo(std::int32_t value) {
    return value > 0 && (value & (value - 1)) == 0;
}
/// The smallest power of two that is not below `value`; 0 for 0 and below.
std::int32_t NextPowerOfTwo(std::int32_t value);
/// A tie goes to the larger one.
std::int32_t ClosestPowerOfTwo(std::int32_t value);

} // namespace Engine::Math
