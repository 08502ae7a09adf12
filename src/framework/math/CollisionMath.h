#pragma once

#include "engine/math/Quaternion.h"
#include "framework/Vantreel.h"

/// Projections, closest points and intersections. Plane normals must have length 1. A parameter `T` runs from 0 at the
/// first point of a segment to 1 at the second.
namespace Vantreel::CollisionMath {

/// Three corners that run counter-clockwise, seen from the side that the normal points to.
struct Triangle {
    Vector3 Point0;
    Vector3 Point1;
    Vector3 Point2;
    Vector3 Normal;

    Triangle(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 normal) : Point0(p0), Point1(p1), Point2(p2), Normal(normal) {}
    Triangle(Vector3 p0, Vector3 p1, Vector3 p2);

    /// Edges and corners count as inside.
    bool IsProjectedPointInside(Vector3 p) const;
};

/// The point of a shape that is nearest to a given point.
struct ClosestPoint {
    float SqrDistance = Math::MaxFloat;
    Vector3 Point;
    /// Only for a segment.
    float T = 0.0f;
};

/// The nearest points of a segment (1) and another shape (2).
struct ClosestPoints {
    float SqrDistance = Math::MaxFloat;
    Vector3 Point1;
    Vector3 Point2;
    float T1 = 0.0f;
    /// Only when the other shape is a segment.
    float T2 = 0.0f;
};

/// Where a line meets a plane or a triangle.
struct Intersection {
    Vector3 Point;
    float T = 0.0f;
};

/// Where two lines meet, with the parameter on each.
struct LineIntersection {
    Vector3 Point;
    float T1 = 0.0f;
    float T2 = 0.0f;
};

/// Where a segment enters (1) and leaves (2) a sphere. When it crosses the surface once, both points are that crossing,
/// while the parameters stay those of the whole line.
struct SphereIntersection {
    Vector3 Point1;
    Vector3 Point2;
    float T1 = 0.0f;
    float T2 = 0.0f;
};

Vector3 Project(Vector3 p, Vector3 planeP, Vector3 planeN);
/// `distance` receives the signed height of `p` above the plane.
Vector3 Project(Vector3 p, Vector3 planeP, Vector3 planeN, float& distance);
/// Onto a plane through the origin.
Vector3 Project(Vector3 p, Vector3 planeN, float& distance);
/// Of the first three points; throws `OutOfRangeError` when there are fewer.
Vector3 TriangleNormal(std::span<const Vector3> triangle);
/// The surface is outside.
bool IsPointInsideSphere(Vector3 p, Vector3 center, float radius);

/// A segment without length gives NaN, so that a search for the nearest one never picks it.
ClosestPoint ClosestPointLineSeg(Vector3 test, Vector3 p, Vector3 q);
ClosestPoint ClosestPointTriangle(Vector3 p, const Triangle& triangle);
ClosestPoints ClosestPointsLineSegLineSeg(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2);
ClosestPoints ClosestPointsLineSegPlane(Vector3 p, Vector3 q, Vector3 planeP, Vector3 planeN);
ClosestPoints ClosestPointsLineSegTriangle(Vector3 p, Vector3 q, const Triangle& triangle);
/// `vertices` is an unscaled triangle list with one normal a vertex; anything else throws `OutOfRangeError`.
ClosestPoints ClosestPointsLineSegMeshSurface(Vector3 p, Vector3 q, std::span<const Vector3> vertices,
                                              std::span<const Vector3> normals, Vector3 meshPosition,
                                              Quaternion meshRotation);

/// None for skew and for parallel lines.
std::optional<LineIntersection> IntersectLineLine(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2);
/// None for a parallel line. When `p` is `q`, the result is its projection, at parameter 0.
std::optional<Intersection> IntersectLinePlane(Vector3 p, Vector3 q, Vector3 planeP, Vector3 planeN);
std::optional<Intersection> IntersectLineSegTriangle(Vector3 p, Vector3 q, const Triangle& triangle);
/// None unless the segment crosses the surface.
std::optional<SphereIntersection> IntersectLineSegSphere(Vector3 p, Vector3 q, Vector3 center, float radius);
/// Where the line meets the plane y = `floorY`, even behind `origin`; none for a horizontal direction.
std::optional<Vector3> GetFloorPoint(Vector3 origin, Vector3 direction, float floorY = 0.0f);

} // namespace Vantreel::CollisionMath
