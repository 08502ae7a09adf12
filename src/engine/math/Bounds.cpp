/*
 * Grows axis-aligned boxes and tests them against points, other boxes and rays. The work is done
 * on the corners from `Min` and `Max`, and `SetMinMax` turns new corners back into centre and
 * extents.
 */
#include "engine/math/Bounds.h"

namespace Engine {
namespace {

bool IsNowhereAbove(Vector3 low, Vector3 high) {
    return low.x <= high.x && low.y <= high.y && low.z <= high.z;
}

} // namespace

void Bounds::Encapsulate(Vector3 point) {
    SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

bool Bounds::Contains(Vector3 point) const {
    return IsNowhereAbove(Min(), point) && IsNowhereAbove(point, Max());
}

bool Bounds::Intersects(const Bounds& other) const {
    return IsNowhereAbove(Min(), other.Max()) && IsNowhereAbove(other.Min(), Max());
}

// Narrows the stretch of the ray that lies between both faces of every axis. For a box from -1 to
// 1 and a ray from x = -5 along +x, `enter` is 4 and `leave` 6. Distances count in lengths of
// `Direction`.
std::optional<float> Bounds::IntersectRay(const Ray& ray) const {
    const Vector3 toMin = Min() - ray.Origin;
    const Vector3 toMax = Max() - ray.Origin;
    float enter = -Math::Infinity;
    float leave = Math::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float speed = ray.Direction[axis];
        if (speed != 0.0f) {
            enter = std::max(enter, std::min(toMin[axis] / speed, toMax[axis] / speed));
            leave = std::min(leave, std::max(toMin[axis] / speed, toMax[axis] / speed));
        } else if (toMin[axis] > 0.0f || toMax[axis] < 0.0f) {
            return std::nullopt;
        }
    }
    // A negative `leave` means that the whole box lies behind the origin.
    return enter <= leave && leave >= 0.0f ? std::optional(enter) : std::nullopt;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return Vector3::Min(Vector3::Max(point, Min()), Max());
}

} // namespace Engine
