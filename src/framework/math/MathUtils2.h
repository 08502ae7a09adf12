#pragma once

#include "engine/math/Vector2.h"
#include "framework/Vantreel.h"

/// Stepping a float, and crossing lines in two dimensions.
namespace Vantreel::MathUtils2 {

/// How the lines through two segments cross. For parallel lines the points are NaN.
struct LineCrossing {
    bool LinesIntersect = false;
    bool SegmentsIntersect = false;
    Vector2 Intersection;
    /// The point of each segment that is nearest to the intersection.
    Vector2 CloseP1;
    Vector2 CloseP2;
};

/// Moves `from` by `delta` and never past `to`; a negative `delta` moves away.
float LerpTowards(float from, float to, float delta);

/// Of the segments `p1` to `p2` and `p3` to `p4`. One line taken twice counts as parallel.
LineCrossing FindIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4);
/// True when the segments cross; `intersection` is that of their lines either way.
bool LineLineIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& intersection);

} // namespace Vantreel::MathUtils2
