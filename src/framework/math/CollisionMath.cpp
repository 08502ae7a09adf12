/*
 * Answers distance and crossing queries by reducing each shape to simpler ones. A mesh is searched
 * triangle by triangle, a triangle is split into its face and three edges, and a plane query
 * becomes one between two segments. Candidates compete by squared distance, starting from
 * `MaxFloat`. Several functions rely on NaN failing every ordered comparison, so the form of those
 * comparisons matters. The functions keep no state between calls.
 */
#include "framework/math/CollisionMath.h"

#include "engine/math/Segment.h"

namespace Vantreel::CollisionMath {
namespace {

/// Lines count as lying in one plane while their triple product stays below this, whatever their lengths.
constexpr double CoplanarTolerance = 0.001;

// The edges run 0 to 1, 1 to 2 and 2 to 0; the inside test needs this common direction.
std::array<Segment, 3> EdgesOf(const Triangle& triangle) {
    return {
        {{triangle.Point0, triangle.Point1}, {triangle.Point1, triangle.Point2}, {triangle.Point2, triangle.Point0}}};
}

bool IsOnSegment(float t) {
    // Written so that NaN gives false; testing for t < 0 or t > 1 and negating would let it
    // through.
    return t >= 0.0f && t <= 1.0f;
}

/// On a tie the earlier candidate stays.
template <class Result>
void KeepNearer(Result& best, const Result& candidate) {
    // A candidate with a NaN distance never wins, which is how edges without length drop out.
    if (candidate.SqrDistance < best.SqrDistance) {
        best = candidate;
    }
}

ClosestPoint DropOntoFace(Vector3 p, const Triangle& triangle) {
    float height = 0.0f;
    const Vector3 foot = Project(p, triangle.Point0, triangle.Normal, height);
    // The height is the true distance only because the normal has length 1.
    return {height * height, foot};
}

} // namespace

Triangle::Triangle(Vector3 p0, Vector3 p1, Vector3 p2) : Triangle(p0, p1, p2, TriangleNormal(std::array{p0, p1, p2})) {}

bool Triangle::IsProjectedPointInside(Vector3 p) const {
    const Vector3 foot = Project(p, Point0, Normal);
    return std::ranges::all_of(EdgesOf(*this), [&](const Segment& edge) {
        // The cross product points along the normal when the foot is on the inner side of the
        // edge. With normal (0,0,1) and edge (1,0,0), an offset of (0.2,0.3,0) gives 0.3 and
        // passes, while (0.2,-0.3,0) gives -0.3 and fails.
        return Vector3::Dot(Normal, Vector3::Cross(edge.To - edge.From, foot - edge.From)) >= 0.0f;
    });
}

Vector3 Project(Vector3 p, Vector3 planeP, Vector3 planeN) {
    float distance = 0.0f;
    return Project(p, planeP, planeN, distance);
}

Vector3 Project(Vector3 p, Vector3 planeP, Vector3 planeN, float& distance) {
    // For the plane y = 0 with normal (0,1,0), the point (1,5,2) has distance 5 and lands on
    // (1,0,2).
    distance = Vector3::Dot(p - planeP, planeN);
    return p - planeN * distance;
}

Vector3 Project(Vector3 p, Vector3 planeN, float& distance) {
    return Project(p, Vector3::Zero, planeN, distance);
}

Vector3 TriangleNormal(std::span<const Vector3> triangle) {
    if (triangle.size() < 3) {
        throw OutOfRangeError("A triangle needs three points");
    }
    // The order of the corners decides the side: swapping two of them turns the normal round.
    return Vector3::Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]).Normalized();
}

bool IsPointInsideSphere(Vector3 p, Vector3 center, float radius) {
    return (p - center).SqrMagnitude() < radius * radius;
}

ClosestPoint ClosestPointLineSeg(Vector3 test, Vector3 p, Vector3 q) {
    const Vector3 direction = q - p;
    // Clamping moves a foot beyond an end onto that end. From (0,0,0) to (4,0,0) with test point
    // (6,3,0), 24 / 16 = 1.5 becomes 1, so the point is (4,0,0) and the squared distance 13.
    const float t = Math::Clamp01(Vector3::Dot(test - p, direction) / direction.SqrMagnitude());
    const Vector3 point = p + direction * t;
    return {(test - point).SqrMagnitude(), point, t};
}

ClosestPoint ClosestPointTriangle(Vector3 p, const Triangle& triangle) {
    if (triangle.IsProjectedPointInside(p)) {
        return DropOntoFace(p, triangle);
    }
    ClosestPoint best;
    for (const Segment& edge : EdgesOf(triangle)) {
        KeepNearer(best, ClosestPointLineSeg(p, edge.From, edge.To));
    }
    // Leaves out `T`, which would refer to an edge that the caller cannot identify.
    return {best.SqrDistance, best.Point};
}

ClosestPoints ClosestPointsLineSegLineSeg(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    const auto [t1, t2] = ClosestParameters({p1, q1}, {p2, q2});
    const Vector3 point1 = Vector3::LerpUnclamped(p1, q1, t1);
    const Vector3 point2 = Vector3::LerpUnclamped(p2, q2, t2);
    return {(point1 - point2).SqrMagnitude(), point1, point2, t1, t2};
}

ClosestPoints ClosestPointsLineSegPlane(Vector3 p, Vector3 q, Vector3 planeP, Vector3 planeN) {
    // Measures the segment against its own shadow on the plane. If it runs from height 3 down to 1
    // while moving sideways, the nearest pair is the lower end and its foot, at squared distance
    // 1.
    const auto nearest = ClosestPointsLineSegLineSeg(p, q, Project(p, planeP, planeN), Project(q, planeP, planeN));
    return {nearest.SqrDistance, nearest.Point1, nearest.Point2, nearest.T1};
}

ClosestPoints ClosestPointsLineSegTriangle(Vector3 p, Vector3 q, const Triangle& triangle) {
    // Must come first: a segment that pierces the middle of the face has distance 0, but the ends
    // and edges checked below would all report more.
    if (const auto crossing = IntersectLineSegTriangle(p, q, triangle)) {
        return {0.0f, crossing->Point, crossing->Point, crossing->T};
    }
    ClosestPoints best;
    int endsOverFace = 0;
    for (const auto& [end, t] : {std::pair(p, 0.0f), std::pair(q, 1.0f)}) {
        if (triangle.IsProjectedPointInside(end)) {
            const ClosestPoint foot = DropOntoFace(end, triangle);
            KeepNearer(best, {foot.SqrDistance, end, foot.Point, t});
            ++endsOverFace;
        }
    }
    // With both ends over the face and no crossing, the whole segment stays over it on one side.
    // Its height changes linearly, so an end is nearest and the edges can be skipped.
    if (endsOverFace < 2) {
        for (const Segment& edge : EdgesOf(triangle)) {
            KeepNearer(best, ClosestPointsLineSegLineSeg(p, q, edge.From, edge.To));
        }
    }
    return {best.SqrDistance, best.Point1, best.Point2, best.T1};
}

ClosestPoints ClosestPointsLineSegMeshSurface(Vector3 p, Vector3 q, std::span<const Vector3> vertices,
                                              std::span<const Vector3> normals, Vector3 meshPosition,
                                              Quaternion meshRotation) {
    if (vertices.size() % 3 != 0 || normals.size() < vertices.size()) {
        throw OutOfRangeError("A mesh surface needs whole triangles and a normal for each vertex");
    }
    const Quaternion toMesh = Quaternion::Inverse(meshRotation);
    // Moving the segment into the mesh's space once saves transforming every vertex. Rotation and
    // translation keep lengths, so squared distances and parameters stay valid in the world; a
    // scale would break this.
    const Vector3 localP = toMesh * (p - meshPosition);
    const Vector3 localQ = toMesh * (q - meshPosition);
    ClosestPoints best;
    for (std::size_t first = 0; first < vertices.size(); first += 3) {
        // The normal of the first corner serves for the whole face, so it must be perpendicular to
        // it; those of the other two are not read.
        const Triangle triangle(vertices[first], vertices[first + 1], vertices[first + 2], normals[first]);
        KeepNearer(best, ClosestPointsLineSegTriangle(localP, localQ, triangle));
    }
    // Only the points need turning back. For an empty mesh `SqrDistance` is still `MaxFloat`.
    best.Point1 = meshRotation * best.Point1 + meshPosition;
    best.Point2 = meshRotation * best.Point2 + meshPosition;
    return best;
}

std::optional<LineIntersection> IntersectLineLine(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 offset = p2 - p1;
    const Vector3 normal = Vector3::Cross(d1, d2);
    // The triple product is 0 for lines in one plane. Parallel lines pass that test too, and must
    // leave here before the divisions by the squared normal.
    if (std::abs(Vector3::Dot(offset, normal)) >= CoplanarTolerance || normal.SqrMagnitude() == 0.0f) {
        return std::nullopt;
    }
    // Crossing the offset with one direction cancels that line's share and leaves the other
    // parameter. For (0,0,0) to (2,0,0) and (1,-1,0) to (1,1,0), both quotients are 8 / 16 = 0.5,
    // and the lines meet at (1,0,0).
    const float t1 = Vector3::Dot(Vector3::Cross(offset, d2), normal) / normal.SqrMagnitude();
    const float t2 = Vector3::Dot(Vector3::Cross(offset, d1), normal) / normal.SqrMagnitude();
    return LineIntersection{p1 + d1 * t1, t1, t2};
}

std::optional<Intersection> IntersectLinePlane(Vector3 p, Vector3 q, Vector3 planeP, Vector3 planeN) {
    if (p.Equals(q)) {
        return Intersection{Project(p, planeP, planeN), 0.0f};
    }
    const float approach = Vector3::Dot(q - p, planeN);
    if (approach == 0.0f) {
        return std::nullopt;
    }
    // From height 3 to height -1 this is -3 / -4 = 0.75. Values outside 0 to 1 are kept, since the
    // line has no ends here.
    const float t = Vector3::Dot(planeP - p, planeN) / approach;
    return Intersection{Vector3::LerpUnclamped(p, q, t), t};
}

std::optional<Intersection> IntersectLineSegTriangle(Vector3 p, Vector3 q, const Triangle& triangle) {
    const auto crossing = IntersectLinePlane(p, q, triangle.Point0, triangle.Normal);
    if (!crossing || !IsOnSegment(crossing->T) || !triangle.IsProjectedPointInside(crossing->Point)) {
        return std::nullopt;
    }
    // For a single point the plane test returns its projection, which is a real contact only if
    // the point already lay on the plane.
    const bool isPointOffThePlane = p.Equals(q) && crossing->Point != p;
    return isPointOffThePlane ? std::nullopt : crossing;
}

std::optional<SphereIntersection> IntersectLineSegSphere(Vector3 p, Vector3 q, Vector3 center, float radius) {
    const Vector3 direction = q - p;
    const float length = direction.Magnitude();
    const Vector3 toCenter = center - p;
    const float nearest = Vector3::Dot(direction * (1.0f / length), toCenter);
    // NaN for a miss and for a segment without length, which then lies on no segment.
    const float halfChord = std::sqrt(radius * radius - (toCenter.SqrMagnitude() - nearest * nearest));
    // From (0,0,0) to (10,0,0) with centre (5,3,0) and radius 5, the foot of the centre is at 5
    // and half the chord is sqrt(25 - 9) = 4, so the parameters are 0.1 and 0.9.
    const float entry = (nearest - halfChord) / length;
    const float exit = (nearest + halfChord) / length;
    // A segment wholly inside the sphere also ends here, with its entry below 0 and its exit above
    // 1.
    if (!IsOnSegment(entry) && !IsOnSegment(exit)) {
        return std::nullopt;
    }
    return SphereIntersection{p + direction * (IsOnSegment(entry) ? entry : exit),
                              p + direction * (IsOnSegment(exit) ? exit : entry), entry, exit};
}

std::optional<Vector3> GetFloorPoint(Vector3 origin, Vector3 direction, float floorY) {
    if (direction.y == 0.0f) {
        return std::nullopt;
    }
    // Sets y outright, so that rounding cannot leave the point slightly off the floor.
    return (origin + direction * ((floorY - origin.y) / direction.y)).WithY(floorY);
}

} // namespace Vantreel::CollisionMath
