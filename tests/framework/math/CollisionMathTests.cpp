/*
 * Checks the geometry helpers with figures simple enough to work out by hand. Most cases use one
 * right triangle lying in the floor plane and ask for nearest points, squared distances or
 * crossings with points, segments, lines, planes and spheres. Positions along a segment are
 * fractions of its length, from 0 at the first point to 1 at the second. Degenerate input such as
 * segments of no length, parallel lines and empty meshes has its own cases.
 */
#include "framework/math/CollisionMath.h"

#include "framework/math/MathUtils2.h"
#include "support/MathMatchers.h"

namespace Vantreel {
namespace {

using namespace CollisionMath;

// The legs run 4 units along z and x. This order of corners makes the normal point up; swapping
// two of them would turn it down.
const Triangle Ground({0, 0, 0}, {0, 0, 4}, {4, 0, 0});

TEST(CollisionMath, FindsThePointOfATriangleNearestToAPoint) {
    EXPECT_THAT(Ground.Normal, IsAt(0, 1, 0));
    EXPECT_TRUE(Ground.IsProjectedPointInside({2, 7, 2}));
    EXPECT_EQ(ClosestPointTriangle({1, 3, 1}, Ground).SqrDistance, 9);
    // The point lies beyond the slanted edge x + z = 4 and lands on its middle.
    EXPECT_THAT(ClosestPointTriangle({4, 1, 4}, Ground).Point, IsAt(2, 0, 2));
    EXPECT_THAT(ClosestPointTriangle({-1, 0, -1}, Ground).Point, IsAt(0, 0, 0));
    // A segment of no length gives no usable distance here. The negated comparison also accepts
    // infinity or NaN.
    EXPECT_FALSE(ClosestPointLineSeg({}, Vector3::One, Vector3::One).SqrDistance < Math::MaxFloat);
}

TEST(CollisionMath, FindsTheNearestPointsOfTwoSegments) {
    // In the first row the lines pass at x = 1, a quarter along the first and halfway along the
    // second, 2 apart, so the square is 4. The fourth row has parallel segments that overlap from
    // x = 0 to 2; of the many equal answers the one at the first segment's start is expected. The
    // last three rows shrink one or both segments to a point.
    const struct {
        Vector3 P1, Q1, P2, Q2;
        float T1, T2, SqrDistance;
    } cases[] = {
        {{0, 0, 0}, {4, 0, 0}, {1, 2, -1}, {1, 2, 1}, 0.25f, 0.5f, 4},
        {{0, 0, 0}, {4, 0, 0}, {1, 0, 1}, {1, 0, 5}, 0.25f, 0, 1},
        {{0, 0, 0}, {4, 0, 0}, {3, 0, 5}, {3, 0, 1}, 0.75f, 1, 1},
        {{0, 0, 0}, {4, 0, 0}, {-2, 1, 0}, {2, 1, 0}, 0, 0.5f, 1},
        {{1, 1, 0}, {1, 1, 0}, {0, 0, 0}, {4, 0, 0}, 0, 0.25f, 1},
        {{0, 0, 0}, {4, 0, 0}, {1, 1, 0}, {1, 1, 0}, 0.25f, 0, 1},
        {{0, 0, 0}, {0, 0, 0}, {0, 3, 0}, {0, 3, 0}, 0, 0, 9},
    };
    for (const auto& test : cases) {
        const auto nearest = ClosestPointsLineSegLineSeg(test.P1, test.Q1, test.P2, test.Q2);
        EXPECT_EQ(std::tuple(nearest.T1, nearest.T2, nearest.SqrDistance),
                  std::tuple(test.T1, test.T2, test.SqrDistance));
    }
}

TEST(CollisionMath, FindsWhereASegmentComesNearestToASurface) {
    EXPECT_EQ(ClosestPointsLineSegPlane({0, 5, 0}, {3, 2, 0}, {}, Vector3::Up).SqrDistance, 4);
    EXPECT_THAT(ClosestPointsLineSegTriangle({0, 1, 1}, {2, -1, 1}, Ground).Point2, IsAt(1, 0, 1));
    EXPECT_EQ(ClosestPointsLineSegTriangle({1, 5, 1}, {1, 2, 1}, Ground).SqrDistance, 4);
    // Crosses the floor at x = -1, just outside the triangle, so the nearest point lies on the
    // edge x = 0.
    EXPECT_THAT(ClosestPointsLineSegTriangle({-1, 1, 3}, {-1, -1, 3}, Ground).Point2, IsAt(0, 0, 3));

    const std::array vertices{Ground.Point0, Ground.Point1, Ground.Point2};
    const std::array normals{Vector3::Up, Vector3::Up, Vector3::Up};
    const auto nearest = [&](std::size_t vertexCount) {
        return ClosestPointsLineSegMeshSurface({11, 5, -1}, {11, 2, -1}, std::span(vertices).first(vertexCount),
                                               normals, {10, 1, 0}, Quaternion::Euler(0, 90, 0));
    };
    // The quarter turn takes the local point (1, 0, 1) to (1, 0, -1), and the mesh position (10,
    // 1, 0) moves it to (11, 1, -1).
    EXPECT_THAT(nearest(3).Point2, IsAt(11, 1, -1));
    // A mesh without vertices yields its own position instead of failing; two vertices make no
    // full triangle and throw.
    EXPECT_THAT(nearest(0).Point1, IsAt(10, 1, 0));
    EXPECT_THROW(nearest(2), OutOfRangeError);
}

TEST(CollisionMath, APerpendicularSegmentHitsATriangleOnlyIfItReachesIt) {
    // The plane counts for the endless line: from height 4, two lengths of 2 reach 0, so T is 2.
    // The triangle test on the same segment below finds nothing, since T would have to be at most
    // 1.
    EXPECT_EQ(IntersectLinePlane({1, 4, 1}, {1, 2, 1}, {}, Vector3::Up)->T, 2);
    EXPECT_EQ(IntersectLineSegTriangle({1, 1, 1}, {1, -3, 1}, Ground)->T, 0.25f);
    EXPECT_FALSE(IntersectLineSegTriangle({1, 4, 1}, {1, 2, 1}, Ground));
    EXPECT_FALSE(IntersectLineSegTriangle({1, 4, 1}, {1, 4, 1}, Ground));
    // A segment of no length hits if the point itself lies on the triangle.
    EXPECT_TRUE(IntersectLineSegTriangle({1, 0, 1}, {1, 0, 1}, Ground));
    EXPECT_FALSE(IntersectLinePlane({0, 1, 0}, {1, 1, 0}, {}, Vector3::Up));
}

TEST(CollisionMath, LinesMeetUnlessSkewOrParallel) {
    const auto crossing = IntersectLineLine({0, 0, 0}, {4, 0, 0}, {1, 0, -1}, {1, 0, 1});
    EXPECT_EQ(std::pair(crossing->T1, crossing->T2), std::pair(0.25f, 0.5f));
    // The first pair is skew, the second parallel; neither has a common point.
    EXPECT_FALSE(IntersectLineLine({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 1}));
    EXPECT_FALSE(IntersectLineLine({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}));
}

TEST(CollisionMath, ASegmentMustCrossTheSurfaceOfASphere) {
    const auto along = [](float from, float to) { return IntersectLineSegSphere({from, 0, 0}, {to, 0, 0}, {}, 2); };
    EXPECT_THAT(along(-4, 4)->Point1, IsAt(-2, 0, 0));
    EXPECT_THAT(along(-4, 4)->Point2, IsAt(2, 0, 0));
    // Starts inside, so the one crossing is the exit. In the next case the segment ends inside,
    // and the entry is given as Point2.
    EXPECT_THAT(along(0, 4)->Point1, IsAt(2, 0, 0));
    EXPECT_THAT(along(-4, 0)->Point2, IsAt(-2, 0, 0));
    // Wholly inside the sphere, the segment does not cross its surface and counts as a miss.
    EXPECT_FALSE(along(-1, 1));
    EXPECT_FALSE(along(2, 2));
    EXPECT_FALSE(IsPointInsideSphere({2, 0, 0}, {}, 2));
}

TEST(CollisionMath, TheFloorIsFoundAlsoBehindTheOrigin) {
    // Height 1 lies 4 below the origin while the direction climbs by 2, so the line is followed
    // backwards twice: x = -2.
    EXPECT_THAT(*GetFloorPoint({0, 5, 0}, {1, 2, 0}, 1), IsAt(-2, 1, 0));
    EXPECT_FALSE(GetFloorPoint({0, 5, 0}, Vector3::Right));
}

TEST(MathUtils2, TellsCrossingLinesFromCrossingSegments) {
    Vector2 point;
    EXPECT_TRUE(MathUtils2::LineLineIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}, point));
    EXPECT_EQ(point, Vector2(1, 1));

    // The second line meets the first at (3, 0), past the first segment's end at x = 1. The close
    // points are therefore that end and the crossing itself.
    const auto beyond = MathUtils2::FindIntersection({0, 0}, {1, 0}, {3, 1}, {3, -1});
    EXPECT_TRUE(beyond.LinesIntersect && !beyond.SegmentsIntersect);
    EXPECT_EQ(beyond.CloseP1, Vector2(1, 0));
    EXPECT_EQ(beyond.CloseP2, Vector2(3, 0));
    EXPECT_FALSE(MathUtils2::FindIntersection({0, 0}, {1, 0}, {0, 1}, {1, 1}).LinesIntersect);
}

TEST(MathUtils2, StepsWithoutOvershooting) {
    EXPECT_EQ(MathUtils2::LerpTowards(9, 10, 3), 10);
    EXPECT_EQ(MathUtils2::LerpTowards(10, 0, 3), 7);
    // A negative step leads away from the target and is not held back.
    EXPECT_EQ(MathUtils2::LerpTowards(0, 10, -3), -3);
}

} // namespace
} // namespace Vantreel
