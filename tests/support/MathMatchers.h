/*
 * Lets gmock compare points by distance and print them in failures; PrintTo lies in Vector3's own
 * namespace, where googletest looks it up.
 */
#pragma once

#include "engine/math/Vector3.h"

#include <gmock/gmock.h>

namespace Engine {

inline void PrintTo(const Vector3& vector, std::ostream* out) {
    *out << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}

MATCHER_P2(IsWithin, distance, point, "") {
    return Vector3::Distance(arg, point) <= distance;
}

/// The same point but for rounding.
inline auto IsAt(float x, float y, float z) {
    return IsWithin(1e-3f, Vector3(x, y, z));
}

} // namespace Engine
