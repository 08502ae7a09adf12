#pragma once

#include "ui/menus/UIBase.h"

namespace Engine {
class Camera;
class Canvas;
class RawImage;
} // namespace Engine

namespace Vantreel {

/// A full-screen layer with a canvas of its own, which the menu manager puts behind a menu. It starts inactive.
class MenuBackground : public UIBase {
    REFLECTED(MenuBackground, UIBase);

public:
    /// -1 without a canvas.
    int CanvasOrder() const;
    void SetCanvasOrder(int order);

protected:
    MenuBackground() = default;

    void WhenCreated() override;

private:
    Ref<Canvas> _Canvas;
};

/// Replaces the 3D view with a blurred still of it.
class UIBlurredBackground final : public MenuBackground {
    REFLECTED(UIBlurredBackground, MenuBackground);

public:
    static inline Ref<UIBlurredBackground> Instance;

    Ref<RawImage> Image;

    static void Set(bool visible, int canvasOrder);

    bool Visible() const { return _Visible; }
    void SetVisible(bool visible);

private:
    void WhenCreated() override;

    /// Off while the still is shown.
    Ref<Camera> _ScreenshotCamera;
    bool _Visible = false;
};

/// Fades a dark image in and out, up to the alpha that it was authored with.
class DarkenedBackground : public MenuBackground {
    REFLECTED(DarkenedBackground, MenuBackground);

public:
    Ref<RawImage> Image;

    bool Visible() const { return _Visible; }
    void SetVisible(bool visible);

protected:
    DarkenedBackground() = default;

    void WhenCreated() override;
    /// A hidden layer keeps its order, so that it fades out where it is.
    static void Apply(Ref<DarkenedBackground> layer, bool visible, int canvasOrder);

private:
    float _VisibleAlpha = 0.0f;
    bool _Visible = false;
};

/// Darkens what lies behind the active pop-up.
class UIPopupDarkenedBackground final : public DarkenedBackground {
    REFLECTED(UIPopupDarkenedBackground, DarkenedBackground);

public:
    static inline Ref<UIPopupDarkenedBackground> Instance;

    static void Set(bool visible, int canvasOrder) { Apply(Instance, visible, canvasOrder); }

private:
    void WhenCreated() override;
};

/// Darkens what lies behind the topmost sub-menu.
class UISubMenuDarkenedBackground final : public DarkenedBackground {
    REFLECTED(UISubMenuDarkenedBackground, DarkenedBackground);

public:
    static inline Ref<UISubMenuDarkenedBackground> Instance;

    static void Set(bool visible, int canvasOrder) { Apply(Instance, visible, canvasOrder); }

private:
    void WhenCreated() override;
};

} // namespace Vantreel
