/*
 * Does componentwise arithmetic on four floats, with `w` treated like the other three throughout.
 * Sums, lengths, comparison and blending therefore take in `w` as well, and nothing here divides
 * by it. Conversion from a `Vector3` must be spelled out, and so must the way back through `XYZ`,
 * so that `w` is not gained or lost unnoticed.
 */
#pragma once

#include <algorithm>
#include <string>

#include "engine/math/Vector3.h"

namespace Engine {

/// Four floats: a homogeneous point, a matrix column or a shader value.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static const Vector4 Zero, One;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // With the default `w` of 0 the result acts as a direction, which the translation of a
    // homogeneous matrix does not move. Pass 1 for a point.
    constexpr explicit Vector4(Vector3 xyz, float w = 0.0f) : x(xyz.x), y(xyz.y), z(xyz.z), w(w) {}

    // Drops `w` without dividing by it: (2, 4, 6, 2) gives (2, 4, 6), not (1, 2, 3). After a
    // perspective projection the caller has to divide.
    constexpr Vector3 XYZ() const { return {x, y, z}; }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
    friend constexpr Vector4 operator*(Vector4 v, float factor) {
        return {v.x * factor, v.y * factor, v.z * factor, v.w * factor};
    }
    friend constexpr Vector4 operator*(float factor, Vector4 v) { return v * factor; }
    friend constexpr Vector4 operator/(Vector4 v, float divisor) {
        return {v.x / divisor, v.y / divisor, v.z / divisor, v.w / divisor};
    }
    constexpr Vector4& operator+=(Vector4 other) { return *this = *this + other; }
    constexpr Vector4& operator-=(Vector4 other) { return *this = *this - other; }
    constexpr Vector4& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector4& operator/=(float divisor) { return *this = *this / divisor; }

    /// Tolerant: true for points closer than `Math::TinyLength`. `Equals` is exact.
    friend constexpr bool operator==(Vector4 a, Vector4 b) {
        // A difference in `w` alone is enough to make two values unequal, even where their `XYZ`
        // parts match.
        return (a - b).SqrMagnitude() < Math::Square(Math::TinyLength);
    }
    constexpr bool Equals(Vector4 other) const { return x == other.x && y == other.y && z == other.z && w == other.w; }

    float& operator[](int axis);
    float operator[](int axis) const;

    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero for a vector too short to have a direction.
    Vector4 Normalized() const {
        const float length = Magnitude();
        // Scales by the length of all four components, so the `XYZ` part need not come out with
        // length 1: (0, 0, 3, 4) becomes (0, 0, 0.6, 0.8).
        return length > Math::TinyLength ? *this / length : Vector4();
    }
    void Normalize() { *this = Normalized(); }
    /// One decimal a component: "(1.0, 2.5, 0.0, 1.0)".
    std::string ToString() const;

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
    }
    static constexpr Vector4 LerpUnclamped(Vector4 from, Vector4 to, float t) { return from + (to - from) * t; }
    static constexpr Vector4 Lerp(Vector4 from, Vector4 to, float t) {
        // Clamping keeps the blend between the two ends: a `t` of 1.5 counts as 1.
        return LerpUnclamped(from, to, Math::Clamp01(t));
    }
};

inline constexpr Vector4 Vector4::Zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::One{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace Engine
