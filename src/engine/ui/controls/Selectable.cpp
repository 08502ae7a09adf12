/*
 * Keeps a control's tint in step with its state and lets buttons and toggles react to clicks. The
 * pointer handlers only record whether the control is pressed or under a finger; ShowState then
 * derives the colour from those flags, the control's switch and the canvas groups, and fades the
 * graphic to it. Clicks do not rely on the tint: they ask IsUsable at the moment they arrive.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace Engine {

REFLECT(ColorBlock, type) {
    type.FIELD(NormalColor)
        .FIELD(HighlightedColor)
        .FIELD(PressedColor)
        .FIELD(DisabledColor)
        .FIELD(ColorMultiplier)
        .FIELD(FadeDuration);
}

REFLECT(Selectable, type) {
    type.Requires<RectTransform>().FIELD(TargetGraphic).FIELD(Colors).FIELD(_Interactable);
}

REFLECT(Button, type) {
    type.FIELD(OnClick);
}

REFLECT(Toggle, type) {
    type.FIELD(Checkmark).FIELD(OnValueChanged).FIELD(_IsOn);
}

void Selectable::SetInteractable(bool interactable) {
    if (std::exchange(_Interactable, interactable) != interactable) {
        ShowState(Colors.FadeDuration);
    }
}

bool Selectable::IsUsable() const {
    return _Interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(*this);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _IsUnderFinger = true;
    ShowState(Colors.FadeDuration);
}

void Selectable::OnPointerExit(PointerEventData&) {
    _IsUnderFinger = false;
    ShowState(Colors.FadeDuration);
}

void Selectable::OnPointerDown(PointerEventData&) {
    _IsPressed = true;
    ShowState(Colors.FadeDuration);
}

void Selectable::OnPointerUp(PointerEventData&) {
    _IsPressed = false;
    ShowState(Colors.FadeDuration);
}

void Selectable::WhenEnabled() {
    ShowState(0);
}

void Selectable::WhenDisabled() {
    // Without this the control could look pressed when it is enabled again.
    _IsPressed = false;
    _IsUnderFinger = false;
    ShowState(0);
}

void Selectable::WhenCanvasGroupChanged() {
    ShowState(Colors.FadeDuration);
}

Color Selectable::StateColor() const {
    // Unlike IsUsable, this ignores whether the control is active, so an unlocked control that is
    // being disabled returns to its normal colour.
    if (!_Interactable || !CanvasGroup::AllowsInteraction(*this)) {
        return Colors.DisabledColor;
    }
    // A press that slides off the control looks normal, and looks pressed again on sliding back,
    // because the press lasts until the pointer goes up.
    if (!_IsUnderFinger) {
        return Colors.NormalColor;
    }
    return _IsPressed ? Colors.PressedColor : Colors.HighlightedColor;
}

void Selectable::ShowState(float seconds) const {
    if (const Ref<Graphic> graphic = TargetGraphic ? TargetGraphic : GetComponent<Graphic>()) {
        graphic->CrossFadeColor(StateColor() * Colors.ColorMultiplier, seconds);
    }
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsUsable()) {
        OnClick.Invoke(*this);
    }
}

void Toggle::SetIsOn(bool isOn) {
    // Setting the present value is silent, so a handler may set the same value again without
    // starting a loop.
    if (std::exchange(_IsOn, isOn) != isOn) {
        ShowCheckmark(Colors.FadeDuration);
        OnValueChanged.Invoke(*this, isOn);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsUsable()) {
        SetIsOn(!_IsOn);
    }
}

void Toggle::WhenEnabled() {
    Super::WhenEnabled();
    ShowCheckmark(0);
}

void Toggle::ShowCheckmark(float seconds) const {
    if (Checkmark) {
        // The checkmark is hidden by transparency alone; its object stays active.
        Checkmark->CrossFadeColor(Color::White.WithAlpha(_IsOn ? 1 : 0), seconds);
    }
}

} // namespace Engine
