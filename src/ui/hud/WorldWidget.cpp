/*
 * Turns a point of the world into an anchored position on the canvas. Registration hands over the
 * canvas and the first position; after that the canvas drives `UpdateFromCanvas`, which takes the
 * followed transform's position when there is one. `RefreshScreenPos` does the projection and
 * leaves the widget where it is until a canvas is set.
 */
#include "ui/hud/WorldWidget.h"

#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/math/CollisionMath.h"
#include "framework/util/EngineTypesExtenstions.h"
#include "ui/hud/WorldWidgetCanvas.h"

namespace Vantreel {

namespace {

/// A disc radius up to this is none.
constexpr float NoDisc = 0.0001f;
/// Pixels below the anchor through which the ray towards the disc's rim is cast.
constexpr float DiscProbePixels = 100.0f;

} // namespace

REFLECT(WorldWidget, type) {
    type.FIELD(AutoUpdate)
        .FIELD(DepthLayer)
        .FIELD(WorldHeightOffset)
        .FIELD(DestroyWhenAttackedObjDestroyed)
        .FIELD(WorldBoundingDiscRadius)
        .FIELD(DebugShowBoundingDisc);
}

void WorldWidget::SetWorldPos(Vector3 position) {
    _WorldPos = position;
    RefreshScreenPos();
}

void WorldWidget::InitFromWorldCanvas(Ref<Canvas> canvas, Vector3 worldPos, Ref<Transform> attachedTo) {
    _Rect = GetComponent<RectTransform>();
    _Canvas = canvas;
    _CanvasRect = canvas ? canvas->GetComponent<RectTransform>() : nullptr;
    _WorldPos = worldPos;
    if (attachedTo) {
        AttachToTransform(attachedTo);
    }
}

void WorldWidget::AttachToTransform(Ref<Transform> linkedTransform) {
    _AttachedToTransform = linkedTransform;
    _IsAttachedToTransform = static_cast<bool>(linkedTransform);
}

void WorldWidget::UpdateFromCanvas() {
    if (_IsAttachedToTransform) {
        // The flag outlives the transform, which tells a target that was destroyed from a widget
        // that was never attached.
        if (!_AttachedToTransform) {
            if (DestroyWhenAttackedObjDestroyed) {
                Destroy(GetSceneObject());
            }
            return;
        }
        if (AutoUpdate) {
            _WorldPos = _AttachedToTransform->Position();
            RefreshScreenPos();
        }
    } else if (AutoUpdate) {
        RefreshScreenPos();
    }
}

void WorldWidget::RefreshScreenPos() {
    if (!_Canvas) {
        return;
    }
    Vector3 anchor = _WorldPos + Vector3::Up * WorldHeightOffset;
    if (std::abs(WorldBoundingDiscRadius) > NoDisc) {
        if (const Ref<Camera> main = Camera::Main()) {
            // The anchor's screen point moved 100 pixels down gives a ray, and the ray's hit on
            // the level plane through the anchor gives the direction to the rim. Only that
            // direction is used: a radius of 2 moves the anchor 2 units along it, a radius of -2
            // moves it 2 units the other way. Without a hit the anchor stays at the centre.
            const Vector3 screen = main->WorldToScreenPoint(anchor) - Vector3(0.0f, DiscProbePixels, 0.0f);
            const Vector3 nearPoint = main->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
            const Vector3 farPoint = main->ScreenToWorldPoint({screen.x, screen.y, 1.0f});
            if (const auto hit = CollisionMath::IntersectLinePlane(nearPoint, farPoint, anchor, Vector3::Up)) {
                anchor += (hit->Point - anchor).Normalized() * WorldBoundingDiscRadius;
            }
        }
    }
    // The camera is looked up again only when the cached one is gone or inactive, which spares a
    // lookup for each widget in each frame.
    if (!_CameraMainCached || !_CameraMainCached->GetSceneObject().ActiveInHierarchy()) {
        _CameraMainCached = Camera::Main();
        if (!_CameraMainCached) {
            return;
        }
    }
    if (_Rect) {
        _Rect->SetAnchoredPosition(EngineTypesExtenstions::WorldToCanvasFast(_CanvasRect, anchor, _CameraMainCached));
    }
}

void WorldWidget::WhenDestroyed() {
    WorldWidgetCanvas::RemoveWidget(*this);
}

} // namespace Vantreel
