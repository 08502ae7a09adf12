#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace Engine {

/// A rotation. +90 degrees about y turns forward into right. An all-zero quaternion rotates like the identity.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static const Quaternion Identity;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    /// Applies `b` first, then `a`.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend constexpr Vector3 operator*(Quaternion rotation, Vector3 point) {
        const Vector3 axis(rotation.x, rotation.y, rotation.z);
        const Vector3 twist = 2.0f * Vector3::Cross(axis, point);
        return point + rotation.w * twist + Vector3::Cross(axis, twist);
    }
    constexpr Quaternion& operator*=(Quaternion other) { return *this = *this * other; }

    /// Tolerant, for unit quaternions. `Equals` is exact.
    friend constexpr bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > SameRotationDot; }
    constexpr bool Equals(Quaternion other) const {
        return x == other.x && y == other.y && z == other.z && w == other.w;
    }

    /// The identity for an all-zero quaternion.
    Quaternion Normalized() const;
    /// Degrees about x, y and z, each in [0, 360).
    Vector3 EulerAngles() const;
    void ToAngleAxis(float& degrees, Vector3& axis) const;
    std::string ToString() const;

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr Quaternion Inverse(Quaternion unit) { return {-unit.x, -unit.y, -unit.z, unit.w}; }
    /// Degrees, applied about z, then x, then y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Turns +z into `forward`; the identity for a zero direction.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up);
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    /// Degrees from 0 to 180.
    static float Angle(Quaternion a, Quaternion b);
    /// Normalised linear blend along the shorter way.
    static Quaternion Lerp(Quaternion from, Quaternion to, float t);
    static Quaternion Slerp(Quaternion from, Quaternion to, float t);
    static Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

private:
    static constexpr float SameRotationDot = 0.999999f;
};

inline constexpr Quaternion Quaternion::Identity{};

} // namespace Engine
