#pragma once

#include <optional>
#include <span>

#include "engine/math/Vector2.h"

namespace Engine {

class ContentReader;
class Json;

/// A distance inwards from each edge of a rectangle.
struct Margins {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    /// One number for all edges; two for the sides and the ends; or all four in the order above.
    static std::optional<Margins> FromList(std::span<const float> edges);
    bool ReadContent(const Json& json, ContentReader& reader);

    constexpr Vector2 Total() const { return {Left + Right, Top + Bottom}; }

    bool operator==(const Margins&) const = default;
};

} // namespace Engine
