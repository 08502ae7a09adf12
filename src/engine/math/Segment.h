#pragma once

#include <utility>

#include "engine/math/Vector3.h"

namespace Engine {

/// The straight line between two points, which may be the same.
struct Segment {
    Vector3 From;
    Vector3 To;

    constexpr Vector3 PointAt(float t) const { return Vector3::LerpUnclamped(From, To, t); }
};

/// Where, from 0 to 1 along each, two segments come nearest. Parallel ones are searched from the start of the first.
std::pair<float, float> ClosestParameters(const Segment& first, const Segment& second);

} // namespace Engine
