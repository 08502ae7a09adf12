/*
 * Turns pointer events into presses and releases: a press plays the sound and shrinks the control,
 * and a release undoes the shrinking. The flag for a held pointer links the events, so sliding
 * back onto the control presses it again, sound included.
 */
#include "ui/menus/widgets/UIToggleButton.h"

#include "framework/audio/AudioCueConfig.h"
#include "framework/audio/SoundManager.h"
#include "ui/menus/UIButtonStyle.h"

namespace Vantreel {

REFLECT(UIToggleButton, type) {
    type.FIELD(ScaleTween).FIELD(TapSound);
}

void UIToggleButton::OnPointerDown(PointerEventData&) {
    _IsPressed = true;
    OnPressed();
}

void UIToggleButton::OnPointerUp(PointerEventData&) {
    _IsPressed = false;
    OnReleased();
}

void UIToggleButton::OnPointerEnter(PointerEventData&) {
    if (_IsPressed) {
        OnPressed();
    }
}

void UIToggleButton::OnPointerExit(PointerEventData&) {
    // The flag stays set, since the pointer may still be down and can come back.
    OnReleased();
}

void UIToggleButton::OnPressed() {
    SoundManager::Play(TapSound, Vector3::Zero);
    TweenPressScale(ScaleTween, true);
}

void UIToggleButton::OnReleased() {
    TweenPressScale(ScaleTween, false);
}

} // namespace Vantreel
