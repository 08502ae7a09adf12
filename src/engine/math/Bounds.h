#pragma once

#include <optional>
#include <string>

#include "engine/math/Ray.h"

namespace Engine {

/// An axis-aligned box. Its faces belong to it.
struct Bounds {
    Vector3 Center;
    /// Half the size.
    Vector3 Extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : Center(center), Extents(size * 0.5f) {}
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {min + (max - min) * 0.5f, max - min}; }

    constexpr Vector3 Size() const { return Extents * 2.0f; }
    constexpr Vector3 Min() const { return Center - Extents; }
    constexpr Vector3 Max() const { return Center + Extents; }
    constexpr void SetSize(Vector3 size) { Extents = size * 0.5f; }
    constexpr void SetMinMax(Vector3 min, Vector3 max) { *this = FromMinMax(min, max); }

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// Adds `amount` to the size along each axis.
    constexpr void Expand(Vector3 amount) { Extents += amount * 0.5f; }
    constexpr void Expand(float amount) { Expand(Vector3::One * amount); }

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    /// The distance at which the ray enters, which is negative when it starts inside.
    std::optional<float> IntersectRay(const Ray& ray) const;
    Vector3 ClosestPoint(Vector3 point) const;
    float SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).SqrMagnitude(); }

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
    std::string ToString() const;
};

} // namespace Engine
