#pragma once

#include "engine/math/Vector3.h"
#include "framework/Vantreel.h"

/// Throw arcs, Bézier curves and paths. A path is the polyline through its points.
namespace Vantreel::CurveUtils {

/// A place on a path and the unit direction of the path there.
struct PathPoint {
    Vector3 Point;
    Vector3 Tangent;
};

/// The point at progress `t` of an arc that rises by `curviness` times the horizontal distance.
Vector3 SineThrow(Vector3 from, Vector3 to, float t, float curviness);
/// The stronger the slow-down, the longer the thrown object lingers at the top.
Vector3 SineThrow(Vector3 from, Vector3 to, float t, float curviness, float gravitySlowdownStrength);

/// Of any degree. Throws `OutOfRangeError` without control points. Main thread only.
Vector3 Bezier(std::span<const Vector3> points, float progress);
/// Gives back the scratch memory that a long Bézier curve needed.
void Reset();

float GetPathLength(std::span<const Vector3> path);
/// Stops at the end, but runs on before the start. Throws `OutOfRangeError` for an empty path.
PathPoint GetPointAlongPath(std::span<const Vector3> path, float distance);
void DrawGizmosPath(std::span<const Vector3> path);

} // namespace Vantreel::CurveUtils
