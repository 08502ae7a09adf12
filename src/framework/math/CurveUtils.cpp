/*
 * Evaluates thrown arcs, Bezier curves and polylines. The short `SineThrow` derives a slowdown
 * from the curviness and calls the long one, which bends a straight line upwards by a sine.
 * `Bezier` works in a buffer shared by all its calls, so two must not run at the same time;
 * `Reset` empties it. The path functions keep no state and walk the points in order.
 */
#include "framework/math/CurveUtils.h"

#include "engine/rendering/DebugLines.h"
#include "framework/core/ResetStatics.h"

namespace Vantreel::CurveUtils {
namespace {

constexpr float SlowdownPerCurviness = 0.07f;
constexpr float MaxStraightCurviness = 0.01f;

std::vector<Vector3> _PointCache;

} // namespace

RESET_STATIC(SceneUnload, Reset);

Vector3 SineThrow(Vector3 from, Vector3 to, float t, float curviness) {
    curviness = std::max(curviness, 0.0f);
    // A curviness of 2 gives a slowdown of 0.14.
    return SineThrow(from, to, t, curviness, curviness * SlowdownPerCurviness);
}

Vector3 SineThrow(Vector3 from, Vector3 to, float t, float curviness, float gravitySlowdownStrength) {
    t = Math::Clamp01(t);
    // The sine of pi is not quite 0 in floats, and a throw must land exactly on its target.
    if (t == 1.0f) {
        return to;
    }
    if (curviness <= MaxStraightCurviness) {
        return Vector3::Lerp(from, to, t);
    }
    // Only the horizontal distance counts, so a throw straight up or down gets no arc.
    const float width = (to - from).WithY(0.0f).Magnitude();
    // Hurries at both ends and lingers at the top: with strength 0.14, t = 0.25 becomes 0.39 and
    // 0.75 becomes 0.61, while 0.5 stays.
    const float progress = t + std::sin(2.0f * Math::Pi * t) * gravitySlowdownStrength;
    const float height = std::sin(Math::Pi * progress) * width * curviness;
    return Vector3::Lerp(from, to, progress) + Vector3::Up * height;
}

Vector3 Bezier(std::span<const Vector3> points, float progress) {
    if (points.empty()) {
        throw OutOfRangeError("A curve needs a control point");
    }
    _PointCache.assign(points.begin(), points.end());
    while (_PointCache.size() > 1) {
        for (std::size_t index = 0; index + 1 < _PointCache.size(); ++index) {
            // Each pass blends neighbours and leaves one point fewer: 0, 10, 20 at progress 0.5
            // become 5, 15 and then 10. Writing in place works because the right neighbour is read
            // before it is overwritten.
            _PointCache[index] = Vector3::Lerp(_PointCache[index], _PointCache[index + 1], progress);
        }
        _PointCache.pop_back();
    }
    return _PointCache.front();
}

void Reset() {
    _PointCache.clear();
    // Clearing alone would keep the capacity.
    _PointCache.shrink_to_fit();
}

float GetPathLength(std::span<const Vector3> path) {
    float length = 0.0f;
    for (std::size_t index = 1; index < path.size(); ++index) {
        length += Vector3::Distance(path[index], path[index - 1]);
    }
    return length;
}

PathPoint GetPointAlongPath(std::span<const Vector3> path, float distance) {
    if (path.empty()) {
        throw OutOfRangeError("A path needs a point");
    }
    float walked = 0.0f;
    // The direction reported for a path of one point.
    Vector3 segment = Vector3::Forward;
    for (std::size_t index = 1; index < path.size(); ++index) {
        segment = path[index] - path[index - 1];
        const float length = segment.Magnitude();
        // Repeated points are passed over, which avoids a division by 0. On a path at 0, 4 and 10,
        // distance 7 falls in the second segment at (7 - 4) / 6 = 0.5.
        if (length > 0.0f && distance <= walked + length) {
            return {path[index - 1] + segment * ((distance - walked) / length), segment.Normalized()};
        }
        walked += length;
    }
    // Beyond the end the last point is returned, with the direction of the last segment.
    return {path.back(), segment.Normalized()};
}

void DrawGizmosPath(std::span<const Vector3> path) {
    for (std::size_t index = 1; index < path.size(); ++index) {
        Gizmos::DrawLine(path[index - 1], path[index]);
    }
}

} // namespace Vantreel::CurveUtils
