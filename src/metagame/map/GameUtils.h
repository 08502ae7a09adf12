#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Small helpers that the map and the fight share.
namespace GameUtils {

/// Quadratic, from 0 to 1.
constexpr float EaseInEaseOut(float t) {
    const float v = 2.0f * t;
    return v < 1.0f ? v * v / 2.0f : 1.0f - Math::Square(2.0f - v) / 2.0f;
}

} // namespace GameUtils

} // namespace Vantreel
