#pragma once

#include "engine/ui/controls/Selectable.h"
#include "ui/menus/UIButtonBase.h"
#include "ui/menus/UIButtonStyle.h"

namespace Engine {
class Material;
class RawImage;
class TextLabel;
} // namespace Engine

namespace Vantreel {

/// A button without a style template, which shows its state by tinting the graphics on and below its object.
class UINonStyledButton : public UIButtonBase {
    REFLECTED(UINonStyledButton, UIButtonBase);

public:
    /// Images are tinted, raw images change their material and labels fade. Left empty, all three are collected.
    std::vector<Ref<Image>> TargetGraphics;
    std::vector<Ref<RawImage>> TargetRawGraphics;
    std::vector<Ref<TextLabel>> Texts;
    ColorBlock TintColors;
    /// Collects from the descendants too.
    bool MultiTarget = true;
    /// Shrinks while the button is pressed.
    Ref<RectTransform> ScaleTween;
    /// Collects anew before every tint.
    bool GetTargetGraphicsAndTextsWhenTweening = false;
    /// Leaves out the graphics of the button's own object.
    bool ManipulateOnlyChildren = false;
    /// Plays on the press.
    Ref<AudioCueConfig> TapSound;
    Ref<Material> RawImageMaterial;
    Ref<Material> RawImageInactiveMaterial;

    void SetTarget(Ref<Image> image) { TargetGraphics.push_back(image); }
    void SetRawGraphicsMaterial(Ref<Material> material);
    void StartColorTweenMulti(Color targetColor, float duration);

protected:
    void WhenCreated() override;
    void WhenStarted() override;

    void OnPressed() override;
    void OnReleased() override;
    void OnInactive() override;
    void OnActive() override;

    void DoStateTransition(UIButtonStyle::EState state, bool instant = false);

private:
    void GetTargetGraphicsAndTexts();
    Color TintOf(UIButtonStyle::EState state) const;

    Ref<Material> _CurrentRaw;
};

} // namespace Vantreel
