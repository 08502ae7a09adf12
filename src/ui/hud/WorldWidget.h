#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
} // namespace Engine

namespace Vantreel {

/// A piece of UI that stands over a point of the world, as a child of the `WorldWidgetCanvas`.
class WorldWidget : public SceneBehaviour {
    REFLECTED(WorldWidget, SceneBehaviour);

public:
    /// The canvas moves the widget to its anchor in every frame.
    bool AutoUpdate = false;
    /// A higher layer is always drawn above a lower one; read at registration.
    int DepthLayer = 0;
    /// World units along world up, added to the anchor before it is projected.
    float WorldHeightOffset = 0.0f;
    bool DestroyWhenAttackedObjDestroyed = true;
    /// World units. The widget stands on the rim of a level disc of this radius around its anchor, towards the bottom
    /// of the screen, or towards the top for a negative radius, so that it clears the object at any distance.
    float WorldBoundingDiscRadius = 0.0f;
    /// An authoring aid only.
    bool DebugShowBoundingDisc = false;

    Vector3 WorldPos() const { return _WorldPos; }
    /// Moves the widget at once.
    void SetWorldPos(Vector3 position);

    Ref<Canvas> GetCanvas() const { return _Canvas; }
    Ref<RectTransform> CanvasRect() const { return _CanvasRect; }
    Ref<RectTransform> Rect() const { return _Rect; }
    Ref<Transform> AttachedTransform() const { return _AttachedToTransform; }

    /// Called by the canvas at registration. Without `attachedTo` an earlier attachment stays.
    void InitFromWorldCanvas(Ref<Canvas> canvas, Vector3 worldPos, Ref<Transform> attachedTo);
    /// An empty transform detaches the widget.
    void AttachToTransform(Ref<Transform> linkedTransform);
    /// The canvas's step for this widget, after the frame's updates.
    void UpdateFromCanvas();
    /// Places the widget at the canvas position of its anchor.
    void RefreshScreenPos();

protected:
    void WhenDestroyed() override;

private:
    Vector3 _WorldPos;
    Ref<Canvas> _Canvas;
    Ref<RectTransform> _CanvasRect;
    Ref<RectTransform> _Rect;
    Ref<Transform> _AttachedToTransform;
    /// Stays set after the followed transform is destroyed.
    bool _IsAttachedToTransform = false;
    Ref<Camera> _CameraMainCached;
};

} // namespace Vantreel
