/*
 * Converts positions between the world, the screen and a canvas. Canvas-unit results come from
 * scaling a viewport position by the rectangle's size, whereas the world-space results depend on
 * the canvas's render mode and go through a screen point.
 */
#include "framework/util/EngineTypesExtenstions.h"

#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "framework/core/Dbg.h"

namespace Vantreel::EngineTypesExtenstions {
namespace {

Vector2 ViewportToRect(const RectTransform& rect, Vector2 viewportPosition) {
    const Vector2 size = rect.SizeDelta();
    // Viewport positions run from 0 to 1 from a corner, so half the size is subtracted to centre
    // them: on an 800 by 600 canvas, (0.75, 0.5) becomes (200, 0).
    return {viewportPosition.x * size.x - size.x * 0.5f, viewportPosition.y * size.y - size.y * 0.5f};
}

Ref<Camera> OrMain(Ref<Camera> camera) {
    return camera ? camera : Camera::Main();
}

} // namespace

Vector2 WorldToCanvas(const Canvas& canvas, Vector3 worldPosition, Ref<Camera> camera) {
    camera = OrMain(camera);
    return camera ? WorldToCanvasFast(RectTransformOf(canvas), worldPosition, camera) : Vector2();
}

Vector2 ViewportToCanvas(const Canvas& canvas, Vector2 viewportPosition, Ref<Camera> camera) {
    // The camera just decides whether there is a result; the conversion itself needs the canvas
    // size alone.
    return OrMain(camera) ? ViewportToRect(*RectTransformOf(canvas), viewportPosition) : Vector2();
}

Vector2 WorldToCanvasFast(Ref<RectTransform> canvasRect, Vector3 worldPosition, Ref<Camera> camera) {
    Dbg::Verify(canvasRect && camera);
    return ViewportToRect(*canvasRect, camera->WorldToViewportPoint(worldPosition).XY());
}

Vector3 CalculatePositionFromTransformToRectTransform(const Canvas& canvas, Vector3 position, Ref<Camera> camera) {
    if (canvas.RenderMode() == ERenderMode::WorldSpace) {
        return {};
    }
    // An overlay canvas is laid out in screen pixels, so the screen point is already the position
    // on it.
    if (canvas.RenderMode() == ERenderMode::ScreenSpaceOverlay) {
        return camera->WorldToScreenPoint(position);
    }
    const Vector3 screenPoint(RectUtility::WorldToScreenPoint(position, camera));
    // Two cameras take part: the given one projects the position, and the canvas's own one maps
    // the screen point onto the canvas.
    return CalculatePositionFromScreenPointToRectTransform(canvas, canvas.WorldCamera(), screenPoint);
}

Vector3 CalculatePositionFromScreenPointToRectTransform(const Canvas& canvas, Ref<Camera> camera, Vector3 screenPoint) {
    const RectTransform& rect = *RectTransformOf(canvas);
    // If the screen point misses the rectangle's plane, the local origin is used, which is the
    // rectangle's pivot.
    const Vector2 local = RectUtility::ScreenPointToLocalPoint(rect, screenPoint.XY(), camera).value_or(Vector2());
    return rect.TransformPoint(Vector3(local));
}

Vector3 CalculatePositionFromRectTransformToTransform(const Canvas& canvas, Vector3 position, Ref<Camera> camera) {
    if (canvas.RenderMode() == ERenderMode::WorldSpace) {
        return {};
    }
    if (canvas.RenderMode() == ERenderMode::ScreenSpaceOverlay) {
        // The z of the position serves as the distance from the camera.
        return camera->ScreenToWorldPoint(position);
    }
    const Vector2 screenPoint = RectUtility::WorldToScreenPoint(position, camera);
    return RectUtility::ScreenPointToWorldPoint(*RectTransformOf(canvas), screenPoint, camera).value_or(Vector3());
}

} // namespace Vantreel::EngineTypesExtenstions
