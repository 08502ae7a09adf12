#pragma once

#include "ui/menus/UIBase.h"

namespace Engine {
class LayoutElement;
}

namespace Vantreel {

/// Shrinks a full-screen rectangle on a display with a notch or curved edges, and makes the canvas taller to match.
class InsetLayout final : public UIBase {
    REFLECTED(InsetLayout, UIBase);

public:
    static constexpr Vector2 iPhoneXSizeDelta{-264, -63};
    static constexpr Vector2 iPhoneXAnchorPosition{0, 31.5f};
    static constexpr Vector2 SamsungS8SizeDelta{-25, -25};
    static constexpr Vector2 SamsungS8AnchorPosition{0, 0};

    Ref<RectTransform> rectTransform;

    /// With `force`, any device gets the inset of the notch. One that needs none loses the object's image and mask.
    void ToggleInset(bool value, bool force);
    void ToggleCanvasScalerReferenceResolution(bool on);

private:
    void WhenEnabled() override { ToggleInset(true, false); }
    void Apply(Vector2 sizeDelta, Vector2 anchoredPosition, bool isInset);

    std::optional<Vector2> _OriginalReferenceResolution;
};

/// Keeps a rectangle, and its layout element, as large as one child and a margin.
class SetSizeToChildSize final : public UIBase {
    REFLECTED(SetSizeToChildSize, UIBase);

public:
    Vector2 ExtraSize;
    /// By default the first.
    Ref<RectTransform> Child;
    /// The rectangle keeps its own; the layout element follows all the same.
    bool lockWidth = false;
    bool lockHeight = false;

private:
    void WhenStarted() override;
    void WhenUpdated() override;

    Ref<LayoutElement> _LayoutElement;
    /// The child's, when it was last applied.
    Vector2 _Size;
};

/// Tilts a foreground object with the device. Only iOS reports an attitude for it.
class ParallaxEffect final : public SceneBehaviour {
    REFLECTED(ParallaxEffect, SceneBehaviour);

public:
    Ref<Transform> Foreground;
    float Velocity = 1;
    /// Degrees.
    int MaxRotationX = 30;
    /// The tilt of a device that is held in the hand.
    int HandRotationX = 45;

private:
    void WhenStarted() override;
    void WhenUpdated() override;
};

} // namespace Vantreel
