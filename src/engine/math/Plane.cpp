/*
 * Finds where a ray meets a plane; the optional overload drops the signed distance that the other
 * keeps on a miss.
 */
#include "engine/math/Plane.h"

namespace Engine {

std::optional<float> Plane::Raycast(const Ray& ray) const {
    float distance = 0.0f;
    return Raycast(ray, distance) ? std::optional(distance) : std::nullopt;
}

bool Plane::Raycast(const Ray& ray, float& distance) const {
    const float approach = Vector3::Dot(ray.Direction, Normal);
    // From 5 above the plane straight down, -5 / -1 gives 5. An origin on the plane gives 0, a
    // miss.
    distance = Math::Approximately(approach, 0.0f) ? 0.0f : -DistanceToPoint(ray.Origin) / approach;
    return distance > 0.0f;
}

} // namespace Engine
