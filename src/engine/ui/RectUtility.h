#pragma once

#include <array>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Camera;
class RectTransform;

/// Conversions between the screen and UI rectangles. `camera` is the canvas's `EventCamera`: none for an overlay.
namespace RectUtility {

/// Where the ray through a screen point meets the rectangle's plane, inside the rectangle or not.
std::optional<Vector3> ScreenPointToWorldPoint(const RectTransform& rect, Vector2 point, const Ref<Camera>& camera);
std::optional<Vector2> ScreenPointToLocalPoint(const RectTransform& rect, Vector2 point, const Ref<Camera>& camera);
bool ContainsScreenPoint(const RectTransform& rect, Vector2 point, const Ref<Camera>& camera);
Vector2 WorldToScreenPoint(Vector3 point, const Ref<Camera>& camera);

/// The camera of the canvas that the rectangle is on.
Ref<Camera> CameraOf(const RectTransform& rect);
/// The upright screen rectangle around it.
Rect ScreenRect(const RectTransform& rect);

/// Clockwise from the bottom left.
std::array<Vector2, 4> Corners(Rect rect);
Rect Enclose(const std::array<Vector2, 4>& points);
/// Without area when they do not overlap.
Rect Intersect(Rect a, Rect b);

} // namespace RectUtility
} // namespace Engine
