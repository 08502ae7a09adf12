#pragma once

#include <optional>
#include <span>

#include "engine/math/Rect.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Finds the shortest shift that brings a group of screen rectangles, such as the buttons of the pop-up over a piece,
/// whole onto the screen and out of every area that they are to keep clear of.
class ClearShiftSearch {
public:
    /// In screen pixels; none when no shift brings every one of `buttons` onto `screen` and out of every area.
    std::optional<Vector2> Shortest(std::span<const Rect> buttons, Rect screen, std::span<const Rect> keepOut);
};

} // namespace Vantreel
