/*
 * Builds functions that turn a start value and a progress into a point on a way that is not
 * straight. The start is an argument because it is not yet known when the route is made. Punch and
 * Jump compute each point afresh, whereas CatmullRom lays out its curve on the first call and
 * keeps it, so the start passed to later calls no longer matters.
 */
#include "engine/tween/TweenRoutes.h"

namespace Engine::TweenRoutes {

namespace {

/// A curve as short straight pieces, so that it can be walked at an even speed.
class Polyline {
public:
    bool IsEmpty() const { return _Corners.empty(); }

    void Add(Vector3 point) {
        const float distance =
            IsEmpty() ? 0.0f : _Corners.back().Distance + Vector3::Distance(_Corners.back().Point, point);
        _Corners.push_back({point, distance});
    }

    // Needs at least one corner. The first has distance 0, so the search ends beyond it and a
    // previous corner exists. With corners at 0, 1 and 4, a share of 0.5 is distance 2, a third of
    // the way through the second piece. Corners at equal distances are passed over together, so no
    // piece of zero length is interpolated.
    Vector3 At(float share) const {
        const float distance = Math::Clamp01(share) * _Corners.back().Distance;
        const auto next = std::ranges::upper_bound(_Corners, distance, {}, &Corner::Distance);
        if (next == _Corners.end()) {
            return _Corners.back().Point;
        }
        const Corner& last = *std::prev(next);
        return Vector3::Lerp(last.Point, next->Point, Math::InverseLerp(last.Distance, next->Distance, distance));
    }

private:
    struct Corner {
        Vector3 Point;
        float Distance;
    };

    std::vector<Corner> _Corners;
};

// Gives `from` at t = 0 and `to` at t = 1. The outer two points only bend the way between them,
// which makes neighbouring pieces meet without a kink.
Vector3 CurvePoint(Vector3 before, Vector3 from, Vector3 to, Vector3 after, float t) {
    const Vector3 linear = to - before;
    const Vector3 quadratic = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vector3 cubic = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (linear + t * (quadratic + t * cubic));
}

// The ends stand in for their own missing neighbours. Each piece leaves out its last point, since
// the next one begins with it, and the final point is added once: 3 points with 5 subdivisions
// make 11 corners.
Polyline Flatten(Vector3 start, std::vector<Vector3> points, int subdivisions) {
    if (points.empty() || points.front() != start) {
        points.insert(points.begin(), start);
    }
    Polyline line;
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        const Vector3 before = points[i == 0 ? 0 : i - 1];
        const Vector3 after = points[std::min(i + 2, last)];
        for (int step = 0; step < subdivisions; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(subdivisions);
            line.Add(CurvePoint(before, points[i], points[i + 1], after, t));
        }
    }
    line.Add(points.back());
    return line;
}

/// Where a punch stands after that many swings, as a share of its strength: to alternate sides, ever less far.
float SwingExtent(int swing, int swings, float elasticity) {
    // With 4 swings and an elasticity of 0.5 the extents from 0 to 4 are 0, 1, -0.375, 0.5 and 0.
    if (swing <= 0 || swing >= swings) {
        return 0.0f;
    }
    const float strength = 1.0f - static_cast<float>(swing - 1) / static_cast<float>(swings);
    return swing % 2 == 1 ? strength : -strength * Math::Clamp01(elasticity);
}

} // namespace

ValueTween::Route Punch(Vector3 punch, int swings, float elasticity) {
    return [=](Vector4 start, float progress) {
        const float swung = progress * static_cast<float>(swings);
        const int swing = Math::SaturateToInt(swung);
        // Each swing runs from one extent to the next with its own ease, fast at first and slow
        // towards the turning point. At progress 1 both extents are 0, so the value is back at its
        // start.
        const float extent =
            Math::Lerp(SwingExtent(swing, swings, elasticity), SwingExtent(swing + 1, swings, elasticity),
                       Eased(EEase::OutQuad, swung - static_cast<float>(swing)));
        return start + Vector4(punch * extent);
    };
}

ValueTween::Route Jump(Vector3 end, float height, int jumps) {
    return [=](Vector4 start, float progress) {
        const float hop = Math::Repeat(progress * static_cast<float>(jumps), 1.0f);
        // The parabola is 0 at both ends of a hop and 1 in the middle. With 2 jumps, progress 0.25
        // is the middle of the first hop and lifts by the full height.
        const float lift = height * 4.0f * hop * (1.0f - hop);
        return Vector4(Vector3::Lerp(start.XYZ(), end, progress) + Vector3::Up * lift);
    };
}

ValueTween::Route CatmullRom(std::vector<Vector3> points, int subdivisions) {
    return [points = std::move(points), subdivisions, line = Polyline()](Vector4 start, float progress) mutable {
        // The points are moved out here, as they are needed just once. At least one subdivision is
        // required, or the line would hold the last point alone and the value would jump there.
        if (line.IsEmpty()) {
            line = Flatten(start.XYZ(), std::move(points), std::max(subdivisions, 1));
        }
        return Vector4(line.At(progress));
    };
}

} // namespace Engine::TweenRoutes
