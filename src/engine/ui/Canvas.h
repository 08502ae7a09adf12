#pragma once

#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Camera;

ENUM(ERenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace);

/// Shows the graphics on and below its object, later children in front. A screen-space canvas keeps its rectangle over
/// the whole screen; in camera mode without a camera it acts as an overlay. A canvas inside another is placed by the
/// outermost one, and only hides its graphics when disabled or sorts them apart.
class Canvas final : public UIBehaviour {
    REFLECTED(Canvas, UIBehaviour);

public:
    /// Every active and enabled canvas.
    static std::span<Canvas* const> All();
    /// Fired once a frame, after late updates and layout.
    static Delegate<void()>& BeforeDrawing();
    /// Brings all canvases and layouts up to date now instead of later in the frame.
    static void UpdateAll();

    ERenderMode RenderMode() const { return Root()._RenderMode; }
    void SetRenderMode(ERenderMode mode);
    Ref<Camera> WorldCamera() const { return Root()._WorldCamera; }
    void SetWorldCamera(Ref<Camera> camera);
    /// How far in front of its camera the canvas lies.
    float PlaneDistance() const { return Root()._PlaneDistance; }
    void SetPlaneDistance(float distance);
    /// The camera that turns this canvas's world points into screen points; none for an overlay.
    Ref<Camera> EventCamera() const;

    /// Canvases are drawn by camera, then by layer ("Default", "HUD", "Overlay"), then by order.
    std::string_view SortingLayerName() const;
    /// Throws `ArgumentError` for an unknown layer.
    void SetSortingLayerName(const std::string& name);
    int SortingLayer() const { return _SortingLayer; }
    int SortingOrder() const { return _SortingOrder; }
    void SetSortingOrder(int order) { _SortingOrder = order; }
    /// Makes the layer and order of an inner canvas count.
    bool OverrideSorting = false;
    /// Drawn over the canvases of the same camera, layer, order and plane that do not have it, whichever came first.
    bool WinsTies = false;

    /// Screen pixels per canvas unit, as the `CanvasScaler` has it; 1 without one.
    float ScaleFactor() const;
    const Canvas& Root() const;
    bool IsRoot() const { return &Root() == this; }

    /// From the space of this canvas's rectangle to screen pixels, as seen by `viewer` if it lies in the world.
    Matrix4x4 LocalToScreen(const Camera* viewer) const;

private:
    friend class CanvasScaler;

    void WhenEnabled() override;
    void WhenDisabled() override;

    Vector2 PixelSize() const;
    void FitToScreen() const;

    ERenderMode _RenderMode = ERenderMode::ScreenSpaceOverlay;
    Ref<Camera> _WorldCamera;
    float _PlaneDistance = 100;
    int _SortingLayer = 0;
    int _SortingOrder = 0;
};

ENUM(EScaleMode, ConstantPixelSize, ScaleWithScreenSize);
/// `Expand` keeps the whole reference rectangle on the screen, `Shrink` keeps the screen inside it.
ENUM(EScreenMatchMode, MatchWidthOrHeight, Expand, Shrink);

/// Lets the canvas on its object be authored for one resolution and shown at any.
class CanvasScaler final : public UIBehaviour {
    REFLECTED(CanvasScaler, UIBehaviour);

public:
    struct Settings {
        REFLECTED_VALUE(Settings);

        EScaleMode ScaleMode = EScaleMode::ScaleWithScreenSize;
        Vector2 ReferenceResolution{1920, 1080};
        EScreenMatchMode MatchMode = EScreenMatchMode::MatchWidthOrHeight;
        /// 0 follows the screen's width, 1 its height.
        float Match = 0;
        /// A sprite with as many pixels per unit takes one canvas unit a pixel.
        float ReferencePixelsPerUnit = 100;
    };

    const Settings& GetSettings() const { return _Settings; }
    /// The canvas has its new size when this returns.
    void SetSettings(const Settings& settings);

    Vector2 ReferenceResolution() const { return _Settings.ReferenceResolution; }
    float ScaleFactor() const;

private:
    friend class Canvas;

    float ScaleFor(Vector2 pixelSize) const;

    Settings _Settings;
};

/// Lets touches and UI ray casts reach the graphics of the canvas on its object, and of inner canvases without one.
class GraphicRaycaster final : public UIBehaviour {
    REFLECTED(GraphicRaycaster, UIBehaviour);

public:
    /// A graphic that is turned away from the viewer takes no hits; a merely mirrored one does.
    bool IgnoreReversedGraphics = true;
};

} // namespace Engine
