#pragma once

#include "engine/math/Vector3.h"
#include "framework/Vantreel.h"

/// Vector routines on the ground plane.
namespace Vantreel::Vector3Helper {

/// The horizontal offset, not a length.
constexpr Vector3 DistanceXZ(Vector3 from, Vector3 to) {
    return (to - from).WithY(0.0f);
}

inline float LengthXZ(Vector3 vector) {
    return vector.WithY(0.0f).Magnitude();
}

inline Vector3 DirectionXZ(Vector3 vector) {
    return vector.WithY(0.0f).Normalized();
}

/// Strictly nearer than `range`, height included.
constexpr bool IsInsideRange(Vector3 a, Vector3 b, float range) {
    return (a - b).SqrMagnitude() < range * range;
}

} // namespace Vantreel::Vector3Helper
