/*
 * Turns a list of points into a flat band that is rebuilt for each camera it is collected for. The
 * subclasses only supply the points: a line gives its stored positions, a trail those it has laid
 * while moving. Bounds and drawing both gather the points afresh through `WorldPoints`.
 */
#include "engine/rendering/LineRenderer.h"

#include "engine/rendering/Camera.h"
#include "engine/time/Time.h"

namespace Engine {

REFLECT(RibbonRenderer, type) {
    type.FIELD(StartWidth).FIELD(EndWidth).FIELD(StartColor).FIELD(EndColor);
    type.Shorthand("Width", &RibbonRenderer::SetWidth).Shorthand("Color", &RibbonRenderer::SetColor);
}

REFLECT(LineRenderer, type) {
    type.FIELD(Positions).FIELD(UseWorldSpace);
}

REFLECT(TrailRenderer, type) {
    type.FIELD(Lifetime).FIELD(MinPointDistance).FIELD(AutoDestruct);
}

std::span<const Vector3> RibbonRenderer::WorldPoints() const {
    // The buffer is reused, so a returned span holds only until the next call.
    _WorldPoints.clear();
    GatherPoints(_WorldPoints);
    return _WorldPoints;
}

Bounds RibbonRenderer::GetBounds() const {
    const std::span<const Vector3> points = WorldPoints();
    // Starts at a real point, since a box begun at the origin would always include the origin.
    Bounds bounds(points.empty() ? GetTransform().Position() : points.front(), Vector3::Zero);
    for (const Vector3 point : points) {
        bounds.Encapsulate(point);
    }
    bounds.Expand(std::max(StartWidth, EndWidth));
    return bounds;
}

void RibbonRenderer::Collect(const Camera& camera, std::vector<DrawItem>& items) {
    const std::span<const Vector3> points = WorldPoints();
    if (points.size() < 2) {
        return;
    }
    const Vector3 view = camera.GetTransform().Forward();
    const std::size_t last = points.size() - 1;
    _Ribbon.Clear();
    for (std::size_t index = 0; index <= last; ++index) {
        const float share = static_cast<float>(index) / static_cast<float>(last);
        // The direction runs from the previous point to the next, which smooths the corners. The
        // two ends have one neighbour only and use themselves as the other.
        const Vector3 heading = points[std::min(index + 1, last)] - points[index > 0 ? index - 1 : 0];
        // At right angles to both view and heading, so the band faces the camera. Half the width
        // goes to each side: 0.2 gives 0.1 either way.
        const Vector3 side = Vector3::Cross(view, heading).Normalized() * Math::Lerp(StartWidth, EndWidth, share) / 2;
        const Color color = Color::Lerp(StartColor, EndColor, share);
        const int lower = _Ribbon.AddVertex(points[index] - side, -view, {share, 0}, color);
        const int upper = _Ribbon.AddVertex(points[index] + side, -view, {share, 1}, color);
        if (index > 0) {
            // Joins the previous pair of vertices to this one; for the second point that is 0, 1,
            // 3, 2.
            _Ribbon.AddQuad(lower - 2, upper - 2, upper, lower);
        }
    }
    AddSubMeshes({.Shape = &_Ribbon}, items);
}

void LineRenderer::GatherPoints(std::vector<Vector3>& points) const {
    for (const Vector3 position : Positions) {
        points.push_back(UseWorldSpace ? position : GetTransform().TransformPoint(position));
    }
}

void TrailRenderer::Clear() {
    _Points.clear();
    _LastLaid.reset();
}

void TrailRenderer::WhenLateUpdated() {
    const Vector3 position = GetTransform().Position();
    // The last laid position is kept apart from the points because they expire. An object at rest
    // therefore lays no new ones, and its trail can run out.
    if (!_LastLaid || Vector3::Distance(*_LastLaid, position) >= MinPointDistance) {
        _Points.push_back({position, Time::GameTime()});
        _LastLaid = position;
    }
    std::erase_if(_Points, [this](const Point& point) { return Time::GameTime() - point.Time > Lifetime; });
    if (_Points.empty() && AutoDestruct) {
        Destroy(GetSceneObject());
    }
}

void TrailRenderer::WhenDisabled() {
    RibbonRenderer::WhenDisabled();
    Clear();
}

void TrailRenderer::GatherPoints(std::vector<Vector3>& points) const {
    points.push_back(GetTransform().Position());
    for (auto point = _Points.rbegin(); point != _Points.rend(); ++point) {
        // A point laid this frame may lie exactly at the object, and would add a piece without
        // length.
        if (point->Position != points.back()) {
            points.push_back(point->Position);
        }
    }
}

} // namespace Engine
