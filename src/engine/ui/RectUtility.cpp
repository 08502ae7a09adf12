/*
 * Converts points between the screen and UI rectangles, and computes bounds and overlaps. Screen
 * points become a ray, then a hit on the rectangle's plane, then a local point that can be tested
 * against GetRect. Without a camera, screen and world coordinates count as the same.
 */
#include "engine/ui/RectUtility.h"

#include "engine/math/Plane.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"

namespace Engine::RectUtility {

std::optional<Vector3> ScreenPointToWorldPoint(const RectTransform& rect, Vector2 point, const Ref<Camera>& camera) {
    // The overlay ray starts one unit before the rectangle's own z and runs forward, so it does
    // not depend on the depth at which the rectangle lies.
    const Ray ray =
        camera ? camera->ScreenPointToRay(point) : Ray({point.x, point.y, rect.Position().z - 1}, Vector3::Forward);
    const auto distance = Plane(rect.Forward(), rect.Position()).Raycast(ray);
    return distance ? std::optional(ray.GetPoint(*distance)) : std::nullopt;
}

std::optional<Vector2> ScreenPointToLocalPoint(const RectTransform& rect, Vector2 point, const Ref<Camera>& camera) {
    const auto world = ScreenPointToWorldPoint(rect, point, camera);
    return world ? std::optional(rect.InverseTransformPoint(*world).XY()) : std::nullopt;
}

// A rectangle scaled to zero along x or y has no usable inverse transform, so its local point is
// disregarded and the answer is false.
bool ContainsScreenPoint(const RectTransform& rect, Vector2 point, const Ref<Camera>& camera) {
    const Vector3 scale = rect.WorldScale();
    const auto local = ScreenPointToLocalPoint(rect, point, camera);
    return scale.x != 0 && scale.y != 0 && local && rect.GetRect().Contains(*local);
}

Vector2 WorldToScreenPoint(Vector3 point, const Ref<Camera>& camera) {
    return (camera ? camera->WorldToScreenPoint(point) : point).XY();
}

// Looks at inactive canvases too. Null stands for a missing canvas as well as for one without an
// event camera, and both are then treated as an overlay.
Ref<Camera> CameraOf(const RectTransform& rect) {
    const auto canvas = rect.GetComponentInParent<Canvas>(EInactive::Include);
    return canvas ? canvas->EventCamera() : nullptr;
}

// Converts the four corners one by one, because a rotated or tilted rectangle can have any of them
// outermost.
Rect ScreenRect(const RectTransform& rect) {
    const Ref<Camera> camera = CameraOf(rect);
    auto corners = Corners(rect.GetRect());
    for (Vector2& corner : corners) {
        corner = WorldToScreenPoint(rect.TransformPoint(Vector3(corner)), camera);
    }
    return Enclose(corners);
}

std::array<Vector2, 4> Corners(Rect rect) {
    return {rect.Min(), Vector2(rect.XMin(), rect.YMax()), rect.Max(), Vector2(rect.XMax(), rect.YMin())};
}

// Starts from the first point rather than from zero, which would pull the origin into the result.
Rect Enclose(const std::array<Vector2, 4>& points) {
    return Rect::FromMinMax(std::accumulate(points.begin(), points.end(), points.front(), Vector2::Min),
                            std::accumulate(points.begin(), points.end(), points.front(), Vector2::Max));
}

// Raising the maximum to at least the minimum avoids negative sizes: 0 to 10 and 20 to 30 give 20
// to 20, a width of zero.
Rect Intersect(Rect a, Rect b) {
    const Vector2 min = Vector2::Max(a.Min(), b.Min());
    return Rect::FromMinMax(min, Vector2::Max(min, Vector2::Min(a.Max(), b.Max())));
}

} // namespace Engine::RectUtility
