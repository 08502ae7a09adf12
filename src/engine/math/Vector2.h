/*
 * Does arithmetic on pairs of floats, passing vectors by value and returning new ones. Compound
 * assignments, distances and blends are written in terms of the binary operators, and lengths in
 * terms of `Dot`, so a change to one of those reaches everything built on it. Indexing, limited
 * movement, damping, angles and text are only declared here, as they need more than a line.
 */
#pragma once

#include <algorithm>
#include <string>

#include "engine/math/Math.h"

namespace Engine {

/// A point or direction on the screen or in a texture.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // Declared without values because the struct is still incomplete at this point; the
    // definitions below it make them compile-time constants.
    static const Vector2 Zero, One, Up, Down, Right, Left;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
    friend constexpr Vector2 operator*(Vector2 v, float factor) { return {v.x * factor, v.y * factor}; }
    friend constexpr Vector2 operator*(float factor, Vector2 v) { return v * factor; }
    friend constexpr Vector2 operator/(Vector2 v, float divisor) { return {v.x / divisor, v.y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }

    /// Tolerant: true for points closer than `Math::TinyLength`. `Equals` is exact.
    friend constexpr bool operator==(Vector2 a, Vector2 b) {
        // Comparing squares spares the root. Nearness does not carry over: `a == b` and `b == c`
        // can hold while `a == c` does not, so this equality does not suit hashing or sorting.
        return (a - b).SqrMagnitude() < Math::Square(Math::TinyLength);
    }
    constexpr bool Equals(Vector2 other) const { return x == other.x && y == other.y; }

    float& operator[](int axis);
    float operator[](int axis) const;

    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero for a vector too short to have a direction.
    Vector2 Normalized() const {
        const float length = Magnitude();
        // The length is tested before the division, which would give NaN for a zero vector. (3, 4)
        // has length 5 and becomes (0.6, 0.8).
        return length > Math::TinyLength ? *this / length : Vector2();
    }
    void Normalize() { *this = Normalized(); }
    /// One decimal a component: "(1.0, 2.5)".
    std::string ToString() const;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Picks each component separately, so the result can differ from both inputs: (1, 5) and (3,
    // 2) give (1, 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
    // A `t` outside 0 to 1 goes past the ends: from (0, 0) to (10, 0), 1.5 gives (15, 0).
    static constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
    static constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) {
        return LerpUnclamped(from, to, Math::Clamp01(t));
    }
    // Lands exactly on `target` once it is within `maxDistance`; a negative distance moves away
    // from it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    /// A critically damped spring that never overshoots; `velocity` carries its state from call to call.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);
    /// Degrees from 0 to 180; 0 when either vector is zero.
    static float Angle(Vector2 from, Vector2 to);
    /// Degrees from -180 to 180, positive counter-clockwise.
    static float SignedAngle(Vector2 from, Vector2 to);
};

inline constexpr Vector2 Vector2::Zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::One{1.0f, 1.0f};
inline constexpr Vector2 Vector2::Up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::Down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::Right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::Left{-1.0f, 0.0f};

} // namespace Engine
