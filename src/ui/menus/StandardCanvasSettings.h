#pragma once

#include "ui/menus/UIBase.h"

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine

namespace Vantreel {

/// Sets the canvas on its object up for the shared UI camera, by one of a few presets, whenever it is enabled; its
/// scaling follows the screen when that turns from one side of 16:9 to the other.
class StandardCanvasSettings final : public UIBase {
    REFLECTED(StandardCanvasSettings, UIBase);

public:
    /// `Standard` keeps all of 1920 x 1080 on any screen; `StandardReverse` covers the screen with it.
    ENUM(ESettings, Standard, StandardReverse, StandardNonInteractive = 10, WorldSpaceUI = 20, ObsoleteStandard = 100);
    /// Named like the engine's sorting layers.
    ENUM(ESortingLayer, Default, HUD, Overlay);

    ESettings Settings = ESettings::Standard;
    ESortingLayer SortingLayer = ESortingLayer::Default;

    /// Made on first use; it lasts until the application restarts.
    static Ref<Camera> UiCamera();
    static bool UiCameraInstantiated() { return static_cast<bool>(_UiCamera); }
    static void DestroyUiCamera();

    /// To only `validate` leaves the canvas without a camera.
    void SetValues(bool validate);
    void ConfigureCanvas(Canvas& canvas, bool canSetCamera) const;
    /// The preset's scaling for the screen as it is now.
    void ApplyScaling();

private:
    void WhenEnabled() override;

    static inline Ref<Camera> _UiCamera;
};

} // namespace Vantreel
