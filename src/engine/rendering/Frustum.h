#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Bounds.h"
#include "engine/math/Math.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"

namespace Engine {

/// The six planes around a camera's view, facing inwards.
class Frustum {
public:
    explicit Frustum(const Matrix4x4& viewProjection) {
        for (int axis = 0; axis < 3; ++axis) {
            _Planes[2 * axis] = Normalized(viewProjection.Row(3) + viewProjection.Row(axis));
            _Planes[2 * axis + 1] = Normalized(viewProjection.Row(3) - viewProjection.Row(axis));
        }
    }

    /// How far the sphere around `bounds` lies outside; 0 or less when it may be seen.
    float DistanceTo(const Bounds& bounds) const {
        float distance = -Math::Infinity;
        for (const Vector4& plane : _Planes) {
            distance = std::max(distance, -Vector3::Dot(plane.XYZ(), bounds.Center) - plane.w);
        }
        return distance - bounds.Extents.Magnitude();
    }

    /// Whether the box may be seen: false only when it lies wholly behind one of the planes, which is tighter than
    /// the sphere around it.
    bool Touches(const Bounds& bounds) const {
        for (const Vector4& plane : _Planes) {
            const Vector3 normal = plane.XYZ();
            const Vector3 reach(std::abs(normal.x), std::abs(normal.y), std::abs(normal.z));
            if (Vector3::Dot(normal, bounds.Center) + plane.w + Vector3::Dot(reach, bounds.Extents) < 0) {
                return false;
            }
        }
        return true;
    }

private:
    static Vector4 Normalized(Vector4 plane) { return plane / plane.XYZ().Magnitude(); }

    std::array<Vector4, 6> _Planes;
};

} // namespace Engine
