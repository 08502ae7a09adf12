/*
 * Steps a float towards a goal, and solves for where two lines meet. The solver expresses the
 * crossing as a share of the way along each segment, and both the segment test and the nearest
 * points come from those shares.
 */
#include "framework/math/MathUtils2.h"

namespace Vantreel::MathUtils2 {

float LerpTowards(float from, float to, float delta) {
    return from > to ? std::max(from - delta, to) : std::min(from + delta, to);
}

// For (0,0) to (4,0) and (1,-1) to (1,1) the denominator is -8, `t1` is 0.25 and `t2` is 0.5, so
// the segments cross at (1,0).
LineCrossing FindIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4) {
    const Vector2 d12 = p2 - p1;
    const Vector2 d34 = p4 - p3;
    const float denominator = d12.y * d34.x - d12.x * d34.y;
    const float t1 = ((p1.x - p3.x) * d34.y + (p3.y - p1.y) * d34.x) / denominator;
    // A zero denominator gives infinity for separate parallel lines and NaN for one line taken
    // twice; this catches both.
    if (!std::isfinite(t1)) {
        const Vector2 nowhere = Vector2::One * std::numeric_limits<float>::quiet_NaN();
        return {false, false, nowhere, nowhere, nowhere};
    }
    const float t2 = ((p3.x - p1.x) * d12.y + (p1.y - p3.y) * d12.x) / -denominator;
    return {.LinesIntersect = true,
            .SegmentsIntersect = t1 >= 0.0f && t1 <= 1.0f && t2 >= 0.0f && t2 <= 1.0f,
            .Intersection = p1 + d12 * t1,
            .CloseP1 = Vector2::Lerp(p1, p2, t1),
            .CloseP2 = Vector2::Lerp(p3, p4, t2)};
}

bool LineLineIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& intersection) {
    // A false result can still come with a usable point, when the lines cross outside the
    // segments.
    const LineCrossing crossing = FindIntersection(p1, p2, p3, p4);
    intersection = crossing.Intersection;
    return crossing.SegmentsIntersect;
}

} // namespace Vantreel::MathUtils2
