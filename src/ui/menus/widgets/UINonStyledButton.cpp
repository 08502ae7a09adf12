/*
 * Turns the button's callbacks into a state, and the state into a press scale, a raw image
 * material and a tint, all set off by DoStateTransition. Images fade to the full tint, labels only
 * to its alpha, and raw images swap their material at once. The target lists come from content or
 * are collected at the start, and tinting collects them again when an image or label has gone
 * missing.
 */
#include "ui/menus/widgets/UINonStyledButton.h"

#include "engine/rendering/Material.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/audio/AudioCueConfig.h"
#include "framework/audio/SoundManager.h"

namespace Vantreel {
namespace {

using EState = UIButtonStyle::EState;

// Finds the components of one type on the button and below it, inactive ones included, then drops
// the group that isn't wanted.
template <class T>
std::vector<Ref<T>> Collect(const Component& button, bool takesOwn, bool takesDescendants) {
    std::vector<Ref<T>> found = button.GetComponentsInChildren<T>(EInactive::Include);
    const Ref<T> own = button.GetComponent<T>();
    // If the button has no such component, own is empty and matches nothing found, so everything
    // counts as a descendant.
    std::erase_if(found, [&](const Ref<T>& each) { return each == own ? !takesOwn : !takesDescendants; });
    return found;
}

// One empty reference is enough for true; an empty list gives false.
template <class T>
bool HasMissing(const std::vector<Ref<T>>& targets) {
    return std::ranges::any_of(targets, [](const Ref<T>& target) { return !target; });
}

} // namespace

REFLECT(UINonStyledButton, type) {
    type.FIELD(TargetGraphics).FIELD(TargetRawGraphics).FIELD(Texts).FIELD(TintColors).FIELD(MultiTarget);
    type.FIELD(ScaleTween).FIELD(GetTargetGraphicsAndTextsWhenTweening).FIELD(ManipulateOnlyChildren);
    type.FIELD(TapSound).FIELD(RawImageMaterial).FIELD(RawImageInactiveMaterial);
}

void UINonStyledButton::WhenCreated() {
    // The clear image that the base then adds is not to be tinted.
    if (!HasOwnImage()) {
        ManipulateOnlyChildren = true;
    }
    // Has to follow the check above, which would otherwise find the image that the base adds.
    Super::WhenCreated();
}

void UINonStyledButton::WhenStarted() {
    Super::WhenStarted();
    const bool hasNoTargets = TargetGraphics.empty() && Texts.empty() && TargetRawGraphics.empty();
    // One filled list is enough to keep the choice made in content, and the other two then stay
    // empty. Collecting is also left out when every tint does it anyway.
    if (hasNoTargets && !GetTargetGraphicsAndTextsWhenTweening) {
        GetTargetGraphicsAndTexts();
    }
    if (!Interactable()) {
        // Instant, so a button that starts out unusable doesn't visibly fade into that look.
        DoStateTransition(EState::Inactive, /*instant=*/true);
    }
}

void UINonStyledButton::GetTargetGraphicsAndTexts() {
    const bool takesOwn = !ManipulateOnlyChildren;
    TargetGraphics = Collect<Image>(*this, takesOwn, MultiTarget);
    // The button's own raw image is taken only if there is an inactive material to give it; those
    // of descendants are taken either way.
    TargetRawGraphics = Collect<RawImage>(*this, takesOwn && RawImageInactiveMaterial, MultiTarget);
    Texts = Collect<TextLabel>(*this, takesOwn, MultiTarget);
}

void UINonStyledButton::OnPressed() {
    if (Interactable()) {
        SoundManager::Play(TapSound, Vector3::Zero);
        DoStateTransition(EState::Pressed);
    }
}

void UINonStyledButton::OnReleased() {
    // The button may have become unusable during the press, so the state is asked for again.
    DoStateTransition(Interactable() ? EState::Normal : EState::Inactive);
}

void UINonStyledButton::OnInactive() {
    DoStateTransition(EState::Inactive);
}

void UINonStyledButton::OnActive() {
    // A button that becomes usable under a held finger goes straight back to its pressed look.
    DoStateTransition(_IsPressed ? EState::Pressed : EState::Normal);
}

Color UINonStyledButton::TintOf(EState state) const {
    switch (state) {
    case EState::Normal:
        return TintColors.NormalColor;
    case EState::Pressed:
        return TintColors.PressedColor;
    case EState::Inactive:
        return TintColors.DisabledColor;
    // A state without a colour in TintColors turns black.
    default:
        return Color::Black;
    }
}

void UINonStyledButton::DoStateTransition(EState state, bool instant) {
    // Every state other than Pressed asks for the unpressed scale.
    TweenPressScale(ScaleTween, state == EState::Pressed);
    // Any further state leaves the raw images with the material they had.
    if (state == EState::Inactive) {
        SetRawGraphicsMaterial(RawImageInactiveMaterial);
    } else if (state == EState::Normal || state == EState::Pressed) {
        SetRawGraphicsMaterial(RawImageMaterial);
    }
    // Nobody would see a fade on an object that is inactive in the hierarchy, so it takes its
    // colour with duration 0, like an instant change.
    const bool fades = !instant && GetSceneObject().ActiveInHierarchy();
    StartColorTweenMulti(TintOf(state) * TintColors.ColorMultiplier, fades ? TintColors.FadeDuration : 0.0f);
}

void UINonStyledButton::StartColorTweenMulti(Color targetColor, float duration) {
    // Raw images aren't checked, as this method doesn't touch them and SetRawGraphicsMaterial
    // skips empty ones itself.
    if (GetTargetGraphicsAndTextsWhenTweening || HasMissing(TargetGraphics) || HasMissing(Texts)) {
        GetTargetGraphicsAndTexts();
    }
    for (const Ref<Image>& image : TargetGraphics) {
        image->CrossFadeColor(targetColor, duration);
    }
    for (const Ref<TextLabel>& label : Texts) {
        // Only the alpha changes, so a label keeps its own colour. Unscaled time lets the fade run
        // while game time stands still.
        Tweens::Fade(label, targetColor.a, duration).SetUnscaled();
    }
}

void UINonStyledButton::SetRawGraphicsMaterial(Ref<Material> material) {
    // The exchange stores the new material while comparing it with the old, so going from Normal
    // to Pressed, which share one, sets nothing. Without raw images it isn't reached, and the
    // material isn't remembered as applied.
    if (TargetRawGraphics.empty() || std::exchange(_CurrentRaw, material) == material) {
        return;
    }
    for (const Ref<RawImage>& image : TargetRawGraphics) {
        if (image) {
            image->SetMaterial(material);
        }
    }
}

} // namespace Vantreel
