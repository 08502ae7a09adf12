#pragma once

#include "engine/core/Enum.h"
#include "engine/math/Vector2.h"

namespace Engine {

/// One of the nine places in a rectangle.
ENUM(EAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// The place as a fraction of the rectangle, from its bottom left corner.
constexpr Vector2 AlignmentPoint(EAlignment alignment) {
    const int column = ToInt(alignment) % 3;
    const int row = ToInt(alignment) / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

} // namespace Engine
