/*
 * Builds, blends and measures rotations, with glm converting axes and interpolating. AngleAxis is
 * the base of Euler and FromToRotation, and LookRotation falls back on the latter when its two
 * directions give no sideways axis. RotateTowards measures the gap with Angle and turns its limit
 * in degrees into a fraction for SlerpUnclamped.
 */
#include "engine/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

/// Beyond this sine of the pitch, yaw and roll turn about the same axis.
constexpr double GimbalLockSine = 0.9999999;
/// Rounding noise below zero must read as 0 degrees, not as 360.
constexpr float AngleNoiseDegrees = 1e-4f;

glm::quat ToGlm(Quaternion q) {
    // The glm constructor takes w first, unlike the order of the fields here.
    return {q.w, q.x, q.y, q.z};
}

glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}

Quaternion FromGlm(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

// Maps -90 to 270. Adding 360 to a tiny negative angle could round to 360 itself, so noise becomes
// 0 instead.
float PositiveDegrees(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    if (degrees < -AngleNoiseDegrees) {
        return degrees + 360.0f;
    }
    return degrees > 0.0f ? degrees : 0.0f;
}

} // namespace

Quaternion Quaternion::Normalized() const {
    return FromGlm(glm::normalize(ToGlm(*this)));
}

Vector3 Quaternion::EulerAngles() const {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    const glm::dvec3& right = axes[0];
    const glm::dvec3& up = axes[1];
    const glm::dvec3& forward = axes[2];
    // The hypotenuse is never negative, which keeps the pitch within 90 degrees of level. Steeper
    // input returns as an equal rotation: Euler angles (100, 0, 0) read back as (80, 180, 180).
    const float pitch = PositiveDegrees(std::atan2(-forward.y, std::hypot(forward.x, forward.z)));
    if (std::abs(forward.y) > GimbalLockSine) {
        // Looking straight up or down, forward has no usable heading. The yaw is read from the
        // right axis and takes the whole turn, leaving roll at 0.
        return {pitch, PositiveDegrees(std::atan2(-right.z, right.x)), 0.0f};
    }
    return {pitch, PositiveDegrees(std::atan2(forward.x, forward.z)), PositiveDegrees(std::atan2(right.y, up.y))};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Quaternion unit = Normalized();
    const Vector3 vector(unit.x, unit.y, unit.z);
    degrees = 2.0f * std::atan2(vector.Magnitude(), unit.w) * Math::Rad2Deg;
    // A rotation too small to have an axis still reports a unit vector.
    axis = vector == Vector3::Zero ? Vector3::Right : vector.Normalized();
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::Up) * AngleAxis(x, Vector3::Right) * AngleAxis(z, Vector3::Forward);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    if (degrees == 0.0f || axis == Vector3::Zero) {
        return Identity;
    }
    return FromGlm(glm::angleAxis(degrees * Math::Deg2Rad, ToGlm(axis.Normalized())));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    forward.Normalize();
    const Vector3 right = Vector3::Cross(up, forward).Normalized();
    // Zero when `up` is parallel to `forward` or either is zero. A zero `forward` then passes
    // through FromToRotation, which returns the identity for it.
    if (right == Vector3::Zero) {
        return FromToRotation(Vector3::Forward, forward);
    }
    // The up axis is rebuilt from the other two, so `up` need not be perpendicular to `forward`.
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Vector3::Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    from.Normalize();
    to.Normalize();
    const Vector3 axis = Vector3::Cross(from, to);
    const float cosine = Vector3::Dot(from, to);
    if (axis == Vector3::Zero) {
        // Opposite directions leave the axis open, so any perpendicular one serves for the half
        // turn.
        return cosine < 0.0f ? AngleAxis(180.0f, Vector3::AnyPerpendicular(from)) : Identity;
    }
    return AngleAxis(std::atan2(axis.Magnitude(), cosine) * Math::Rad2Deg, axis);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The arc cosine of the dot product would be too coarse for the small turns of one frame.
    const Quaternion turn = Inverse(a.Normalized()) * b.Normalized();
    const Vector3 vector(turn.x, turn.y, turn.z);
    // q and -q are the same rotation; dropping the sign of w picks the shorter turn and keeps the
    // result within 180.
    return vector == Vector3::Zero ? 0.0f : 2.0f * std::atan2(vector.Magnitude(), std::abs(turn.w)) * Math::Rad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t) {
    t = Math::Clamp01(t);
    // A negative dot product means the long way round, so `to` is negated first.
    return FromGlm(ToGlm(from) * (1.0f - t) + ToGlm(to) * (t * Math::Sign(Dot(from, to)))).Normalized();
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Math::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    return FromGlm(glm::slerp(ToGlm(from.Normalized()), ToGlm(to.Normalized()), t)).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float degrees = Angle(from, to);
    // With 90 degrees to go and a limit of 30, t is 1/3. Equal rotations return early, before the
    // division by 0. A negative limit turns away from `to`.
    return degrees <= std::max(maxDegrees, 0.0f) ? to : SlerpUnclamped(from, to, maxDegrees / degrees);
}

} // namespace Engine
