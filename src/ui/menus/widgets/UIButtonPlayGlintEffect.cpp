/*
 * Starts the glint once, then compares in each update whether the button is interactable with
 * whether it glints, and acts only when the two differ.
 */
#include "ui/menus/widgets/UIButtonPlayGlintEffect.h"

#include "ui/menus/UIButton.h"

namespace Vantreel {

REFLECT(UIButtonPlayGlintEffect, type) {
    type.FIELD(_AnimationSpeed);
}

void UIButtonPlayGlintEffect::WhenStarted() {
    _Button = GetComponent<UIButton>();
    if (_Button) {
        // Starts even on a button that can't be used; the updates then stop it.
        _Button->PlayGlintEffect(false, _AnimationSpeed);
    }
}

void UIButtonPlayGlintEffect::WhenUpdated() {
    if (!_Button || _Button->Interactable() == _Button->IsGlintPlaying()) {
        return;
    }
    if (_Button->Interactable()) {
        _Button->PlayGlintEffect(false, _AnimationSpeed);
    } else {
        _Button->StopGlintEffect();
    }
}

} // namespace Vantreel
