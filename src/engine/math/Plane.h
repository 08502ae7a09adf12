#pragma once

#include <optional>

#include "engine/math/Ray.h"

namespace Engine {

/// The points p for which dot(`Normal`, p) + `Distance` is 0.
struct Plane {
    Vector3 Normal;
    float Distance = 0.0f;

    constexpr Plane() = default;
    Plane(Vector3 normal, float distance) : Normal(normal.Normalized()), Distance(distance) {}
    Plane(Vector3 normal, Vector3 point) : Normal(normal.Normalized()), Distance(-Vector3::Dot(Normal, point)) {}
    Plane(Vector3 a, Vector3 b, Vector3 c) : Plane(Vector3::Cross(b - a, c - a), a) {}

    /// Positive on the side that the normal points to.
    constexpr float DistanceToPoint(Vector3 point) const { return Vector3::Dot(Normal, point) + Distance; }
    constexpr Vector3 ClosestPoint(Vector3 point) const { return point - Normal * DistanceToPoint(point); }

    /// The distance along the ray; none when it is parallel to the plane or points away from it.
    std::optional<float> Raycast(const Ray& ray) const;
    /// The same for callers that go on after a miss: `distance` is then 0 if parallel, and negative if behind.
    bool Raycast(const Ray& ray, float& distance) const;
};

} // namespace Engine
