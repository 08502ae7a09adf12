/*
 * Holds the vector operations that are too long for the headers. Templates in the unnamed
 * namespace do the work once for several vector sizes, and the members forward to them. Turning
 * exists in three dimensions only: `Slerp` and `RotateTowards` split a vector into direction and
 * length, let `Turned` rotate the direction and change the length separately.
 */
#include "engine/core/Errors.h"
#include "engine/math/Damping.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace Engine {
namespace {

/// Directions whose dot product is nearer to 1 or -1 than this span no plane to turn in.
constexpr float ParallelTolerance = 1e-5f;

template <class... Components>
auto& ComponentAt(int axis, Components&... components) {
    // Called from a const operator, the components are const and so are the pointers' targets; one
    // template thus serves both kinds of indexing.
    const std::array pointers{&components...};
    if (axis < 0 || axis >= std::ssize(pointers)) {
        throw OutOfRangeError("Invalid vector index " + std::to_string(axis));
    }
    return *pointers[axis];
}

template <class V>
V Moved(V current, V target, float maxDistance) {
    const V offset = target - current;
    const float distance = offset.Magnitude();
    // The test for zero distance matters when `maxDistance` is negative, as the first test then
    // fails and the division would be by zero. From (0, 0) towards (3, 4), a step of 2 gives (1.2,
    // 1.6).
    return distance <= maxDistance || distance == 0.0f ? target : current + offset / distance * maxDistance;
}

template <class V>
V Shortened(V vector, float maxLength) {
    return vector.SqrMagnitude() > maxLength * maxLength ? vector.Normalized() * maxLength : vector;
}

template <class V>
V Damped(V current, V target, V& velocity, float maxSpeed, const Damping& damping) {
    // Capping the offset from the target limits the speed: a maximum of 10 with a smooth time of
    // 0.5 lets at most 5 units of offset count.
    const V result = damping.Step(current, Shortened(current - target, maxSpeed * damping.SmoothTime()), velocity);
    // A positive product means the result lies beyond the target as seen from the start: from 0 to
    // 10, a result of 11 gives 10 * 1. Clearing the velocity keeps the next call from carrying on
    // past it.
    if (V::Dot(target - current, result - target) > 0.0f) {
        velocity = V::Zero;
        return target;
    }
    return result;
}

template <class V>
float DegreesBetween(V from, V to) {
    const float lengths = from.Magnitude() * to.Magnitude();
    if (lengths < Math::Square(Math::TinyLength)) {
        return 0.0f;
    }
    // Rounding can push the quotient slightly beyond 1 or -1, where `acos` returns NaN.
    return std::acos(Math::Clamp(V::Dot(from, to) / lengths, -1.0f, 1.0f)) * Math::Rad2Deg;
}

/// Turns one unit vector towards another by a share of the angle between them.
Vector3 Turned(Vector3 from, Vector3 to, float share) {
    const float cosine = Vector3::Dot(from, to);
    // For nearly equal directions the cross product is too short to give a reliable axis, and a
    // normalized straight blend is practically the same as a turn.
    if (cosine > 1.0f - ParallelTolerance) {
        return Vector3::LerpUnclamped(from, to, share).Normalized();
    }
    const Vector3 cross = Vector3::Cross(from, to);
    // Opposite vectors also have a cross product of about zero, but need a real half turn, so any
    // axis at right angles will do.
    const Vector3 axis = cross == Vector3::Zero ? Vector3::AnyPerpendicular(from) : cross;
    return Quaternion::AngleAxis(DegreesBetween(from, to) * share, axis) * from;
}

} // namespace

float& Vector2::operator[](int axis) {
    return ComponentAt(axis, x, y);
}

float Vector2::operator[](int axis) const {
    return ComponentAt(axis, x, y);
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return Moved(current, target, maxDistance);
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    return Shortened(vector, maxLength);
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    return Damped(current, target, velocity, maxSpeed, Damping(smoothTime, deltaTime));
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    return DegreesBetween(from, to);
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The sign is that of the 2D cross product: from (1, 0) to (0, 1) it is 1, which gives 90, and
    // the other way round -90.
    return Angle(from, to) * Math::Sign(from.x * to.y - from.y * to.x);
}

float& Vector3::operator[](int axis) {
    return ComponentAt(axis, x, y, z);
}

float Vector3::operator[](int axis) const {
    return ComponentAt(axis, x, y, z);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    return Moved(current, target, maxDistance);
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    return Shortened(vector, maxLength);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    return Damped(current, target, velocity, maxSpeed, Damping(smoothTime, deltaTime));
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    return DegreesBetween(from, to);
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // `axis` only decides the sign. The angle is the full one between the vectors, not one
    // measured in the plane across `axis`.
    return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onto) {
    const float lengthSquared = onto.SqrMagnitude();
    // Dividing by the squared length means `onto` need not be a unit vector: (3, 4, 0) onto (2, 0,
    // 0) is 6 / 4 of it, (3, 0, 0).
    return lengthSquared > 0.0f ? onto * (Dot(vector, onto) / lengthSquared) : Zero;
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    return vector - Project(vector, planeNormal);
}

Vector3 Vector3::Slerp(Vector3 from, Vector3 to, float t) {
    if (from == Zero || to == Zero) {
        return Lerp(from, to, t);
    }
    return Turned(from.Normalized(), to.Normalized(), Math::Clamp01(t)) *
           Math::Lerp(from.Magnitude(), to.Magnitude(), t);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthChange) {
    if (current == Zero || target == Zero) {
        return MoveTowards(current, target, maxLengthChange);
    }
    const float radians = Angle(current, target) * Math::Deg2Rad;
    // Raising the limit to at least 0 in the test avoids dividing by a zero angle. At 90 degrees
    // apart, a limit of 30 degrees in radians gives a share of a third; a negative limit turns
    // away from the target.
    const float share = radians > std::max(maxRadians, 0.0f) ? maxRadians / radians : 1.0f;
    return Turned(current.Normalized(), target.Normalized(), share) *
           Math::MoveTowards(current.Magnitude(), target.Magnitude(), maxLengthChange);
}

Vector3 Vector3::AnyPerpendicular(Vector3 vector) {
    const Vector3 direction = vector.Normalized();
    // Up projected along a vertical direction would leave almost nothing to normalize. A zero
    // vector does not count as vertical and yields up.
    const bool isVertical = std::abs(direction.y) > 1.0f - ParallelTolerance;
    return ProjectOnPlane(isVertical ? Forward : Up, direction).Normalized();
}

float& Vector4::operator[](int axis) {
    return ComponentAt(axis, x, y, z, w);
}

float Vector4::operator[](int axis) const {
    return ComponentAt(axis, x, y, z, w);
}

} // namespace Engine
