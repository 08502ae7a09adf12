#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/events/PointerEvents.h"
#include "engine/ui/events/UIEvent.h"

namespace Engine {

/// The tints of a control's states.
struct ColorBlock {
    REFLECTED_VALUE(ColorBlock);

    Color NormalColor = Color::White;
    /// Under a finger that was pressed elsewhere.
    Color HighlightedColor = Color::White;
    Color PressedColor{0.78f, 0.78f, 0.78f};
    Color DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float ColorMultiplier = 1;
    /// Unscaled seconds.
    float FadeDuration = 0.1f;
};

/// The base of the plain controls: it can be locked, and tints a graphic to show its state.
class Selectable : public UIBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
    REFLECTED(Selectable, UIBehaviour);

public:
    /// The graphic on the control's own object when none is given.
    Ref<Graphic> TargetGraphic;
    ColorBlock Colors;

    /// The control's own switch.
    bool Interactable() const { return _Interactable; }
    void SetInteractable(bool interactable);
    /// Switched on, active, and not locked by a canvas group.
    bool IsUsable() const;

    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

protected:
    Selectable() = default;

    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenCanvasGroupChanged() override;

private:
    Color StateColor() const;
    void ShowState(float seconds) const;

    bool _Interactable = true;
    bool _IsPressed = false;
    bool _IsUnderFinger = false;
};

/// Announces a click.
class Button : public Selectable, public IPointerClickHandler {
    REFLECTED(Button, Selectable);

public:
    UIEvent<> OnClick;

    void OnPointerClick(PointerEventData& event) override;
    bool TakesClicks() const override { return IsUsable(); }
};

/// A switch that a click turns on and off.
class Toggle : public Selectable, public IPointerClickHandler {
    REFLECTED(Toggle, Selectable);

public:
    /// Visible while the toggle is on.
    Ref<Graphic> Checkmark;
    UIEvent<bool> OnValueChanged;

    bool IsOn() const { return _IsOn; }
    void SetIsOn(bool isOn);

    void OnPointerClick(PointerEventData& event) override;
    bool TakesClicks() const override { return IsUsable(); }

private:
    void WhenEnabled() override;
    void ShowCheckmark(float seconds) const;

    bool _IsOn = false;
};

} // namespace Engine
