/*
 * Describes a 2D box by four floats and derives its upper edges, centre and hit tests from them on
 * each call. Nothing is cached, so changing x or y moves the box and keeps its size.
 */
#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace Engine {

/// An axis-aligned rectangle, given by its lowest corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}
    // The corners are not sorted: crossed ones give a negative size, and such a rectangle contains
    // no point.
    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min, max - min}; }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return Min() + Size() * 0.5f; }

    /// The lower edges belong to the rectangle, the upper ones do not.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
    }
    // Sharing an edge is not enough: spans 0 to 10 and 10 to 20 do not overlap.
    constexpr bool Overlaps(Rect other) const {
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }

    // Compares the four floats exactly, without tolerance.
    friend constexpr bool operator==(Rect, Rect) = default;
    std::string ToString() const;
};

} // namespace Engine
