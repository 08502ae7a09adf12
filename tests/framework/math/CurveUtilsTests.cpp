/*
 * Checks points on thrown arcs, Bezier curves and paths of straight segments, including progress
 * or distances outside the curve and lists too short to form one.
 */
#include "framework/math/CurveUtils.h"

#include "support/MathMatchers.h"

namespace Vantreel {
namespace {

using namespace CurveUtils;

TEST(CurveUtils, AThrowRisesWithTheHorizontalDistanceAndLandsExactly) {
    const Vector3 target(10, 0, 0);
    EXPECT_THAT(SineThrow({}, target, 0.5f, 1), IsAt(5, 10, 0));
    // A quarter of the way would be 2.5; a high throw does not advance evenly. The nearly flat
    // throw below does.
    EXPECT_NEAR(SineThrow({}, target, 0.25f, 1).x, 3.2f, 1e-4);
    EXPECT_TRUE(SineThrow({}, target, 7, 1).Equals(target));
    EXPECT_THAT(SineThrow({}, target, 0.25f, 0.01f), IsAt(2.5f, 0, 0));
    // Straight up there is no horizontal distance and hence no arc, just the midpoint.
    EXPECT_THAT(SineThrow({}, {0, 8, 0}, 0.5f, 1), IsAt(0, 4, 0));
}

TEST(CurveUtils, BezierWeighsItsControlPoints) {
    const std::array<Vector3, 3> points{{{4, 0, 0}, {0, 4, 0}, {0, 0, 4}}};
    // At the middle the weights are 1/4, 1/2 and 1/4.
    EXPECT_THAT(Bezier(points, 0.5f), IsAt(1, 2, 1));
    EXPECT_THROW(Bezier({}, 0), OutOfRangeError);
}

TEST(CurveUtils, WalksAPathAndSkipsEmptySegments) {
    // The first two points coincide, so the first tangent has to come from the next segment.
    const std::array<Vector3, 4> path{{{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {2, 3, 0}}};
    EXPECT_EQ(GetPathLength(path), 5);
    EXPECT_THAT(GetPointAlongPath(path, 0).Tangent, IsAt(1, 0, 0));
    // Before the start the path is extended backwards, whereas past its end it stops at the last
    // point.
    EXPECT_THAT(GetPointAlongPath(path, -1).Point, IsAt(-1, 0, 0));
    EXPECT_THAT(GetPointAlongPath(path, 3).Point, IsAt(2, 1, 0));
    EXPECT_THAT(GetPointAlongPath(path, 9).Point, IsAt(2, 3, 0));
    EXPECT_THAT(GetPointAlongPath(path, 9).Tangent, IsAt(0, 1, 0));
    EXPECT_THAT(GetPointAlongPath(std::span(path).first(1), 1).Tangent, IsAt(0, 0, 1));
    EXPECT_THROW(GetPointAlongPath({}, 0), OutOfRangeError);
}

} // namespace
} // namespace Vantreel
