#pragma once

#include <string_view>

#include "engine/math/Rect.h"

namespace Engine {

class ContentReader;
class Json;

/// Where a rectangle lies in its parent's.
struct RectPlacement {
    /// Fractions of the parent's rectangle. Where they differ, the rectangle stretches with it.
    Vector2 AnchorMin{0.5f, 0.5f};
    Vector2 AnchorMax{0.5f, 0.5f};
    /// The fraction of the own rectangle that the local origin lies at.
    Vector2 Pivot{0.5f, 0.5f};
    /// From the anchors to the pivot.
    Vector2 AnchoredPosition;
    /// How much larger than the span of its anchors the rectangle is.
    Vector2 SizeDelta{100, 100};

    /// Reads the one line in which content gives a rectangle, and throws `FormatError` for anything else:
    ///
    ///     "top-left 200x80 at 20,-20"     anchored and pivoted at one of nine places; y is up
    ///     "bottom *x120 margin 20,0"      a "*" stretches along that axis
    ///     "stretch margin 10,40,10,10"    margins: left, top, right, bottom; or sides, ends; or one for all
    ///     "anchors 0,0,0.5,1 pivot 0,1"   any other anchors
    static RectPlacement Parse(std::string_view line);
    bool ReadContent(const Json& json, ContentReader& reader);

    /// The point of the parent's rectangle that `AnchoredPosition` counts from.
    Vector2 AnchorPointIn(Rect parent) const;
    /// The rectangle in its own space.
    Rect RectIn(Rect parent) const;

    bool operator==(const RectPlacement&) const = default;
};

} // namespace Engine
