#pragma once

#include "engine/ui/events/PointerEvents.h"
#include "engine/ui/events/UIEvent.h"
#include "framework/types/TimePeriod.h"
#include "ui/menus/UIBase.h"

namespace Vantreel {

/// The press, release and click rules of the game's buttons. A click counts only when the button was usable both when
/// the finger went down and when it came up.
class UIButtonBase : public UIBase,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
    REFLECTED(UIButtonBase, UIBase);

public:
    UIEvent<> OnClick;
    /// Invoked whenever a press ends, with or without a click.
    UIEvent<> OnTooltip;

    /// Tells the world's input that a button has taken this frame's tap. Buttons on the non-blocking layer take none.
    static bool UIButtonClickedThisFrame();

    /// Usable: switched on, not busy, and below no canvas group that is locked or invisible.
    bool Interactable() const { return _AllCanvasGroupsVisibleAndInteractable && _Interactable && !_Busy; }
    void SetInteractable(bool interactable);

    /// Set while the button's request runs.
    bool IsBusy() const { return _Busy; }
    void SetIsBusy(bool isBusy);

    /// Replaces the listeners that were added at run time; the authored ones stay.
    void SetOnClickListener(Callback<void()> listener);

    /// Logs an error for each authored binding whose handler does not exist.
    static void VerifyLinking(const Component& button, const UIEventBase& onClickEvent);

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;
    bool TakesClicks() const override { return Interactable(); }

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenCanvasGroupChanged() override;

    /// The look: a finger is on the button or off it; the button has become unusable or usable.
    virtual void OnPressed() {}
    virtual void OnReleased() {}
    virtual void OnInactive() {}
    virtual void OnActive() {}

    bool HasOwnImage() const;
    /// Invokes `OnTooltip` if the press lasts for `delay` seconds of game time.
    Routine StartPressAndHoldDelay(float delay);

    /// Stays set when the finger slides off.
    bool _IsPressed = false;

private:
    void InteractableChanged();

    static inline int _LastClickedInFrame = 0;

    bool _Interactable = true;
    bool _Busy = false;
    bool _PressedWhenWasInteractable = false;
    bool _AllCanvasGroupsVisibleAndInteractable = true;
    TimePeriod _PressAndHoldTimer;
};

} // namespace Vantreel
