#pragma once

#include "framework/localization/LocalizeTextAsset.h"

namespace Engine {
class RectTransform;
class TextLabel;
} // namespace Engine

namespace Vantreel {

/// The bubble in which a tutorial gives a hint.
class GameplayHint final : public SceneBehaviour {
    REFLECTED(GameplayHint, SceneBehaviour);

public:
    ENUM(HAlignment, Left, Center, Right);
    ENUM(VAlignment, Bottom, Center, Top);

    /// A hint and its place on the screen.
    struct Setup {
        REFLECTED_VALUE(Setup);

        HAlignment HAlign = HAlignment::Left;
        VAlignment VAlign = VAlignment::Bottom;
        /// From the anchor, in canvas units; only x and y are used.
        Vector3 Offset;
        /// Seconds of game time; with 0 or less it stays until it is closed.
        float Timer = 0.0f;
        Ref<LocalizeTextAsset> TextLocalized;
    };

    Ref<TextLabel> Label;

    void Show(const Setup& setup);
    void Close();

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    /// Shows the label and the panel's own bubble unless the topmost menu hides gameplay hints.
    void ApplyHidden(bool hidden, bool force);
    /// Puts the panel at its offset, or as little to the side of it as leaves free the buttons that stand over the
    /// world and the pointers at them.
    void Place();

    /// Seconds of display that remain.
    float _Time = 0.0f;
    bool _UnlimitedTime = false;
    Ref<RectTransform> _Rect;
    /// Where the setup puts the panel.
    Vector2 _Offset;
    bool _IsHidden = false;
};

} // namespace Vantreel
