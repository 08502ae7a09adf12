#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Small helpers that the map and the fight share.
namespace GameUtils {

/// The map's views have an authoring mode that the game never enters.
inline constexpr bool EditorMode = false;

/// Quadratic, from 0 to 1.
constexpr float EaseInEaseOut(float t) {
    const float v = 2.0f * t;
    return v < 1.0f ? v * v / 2.0f : 1.0f - Math::Square(2.0f - v) / 2.0f;
}

/// The centres of circles on the ground that touch but do not overlap, in rings outwards from the origin.
std::vector<Vector3> GetExclusiveCircles(int circleCount, float circleRadius);

/// Some of those centres, each at most once. Asking for more than there are throws `ArgumentError`.
std::vector<Vector3> GetExclusiveCirclesRandomSubset(int circleCount, float circleRadius, int subsetCount,
                                                     std::int32_t seed);

} // namespace GameUtils

} // namespace Vantreel
