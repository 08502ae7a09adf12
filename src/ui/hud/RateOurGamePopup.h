#pragma once

#include "framework/statemachines/ActivityState.h"
#include "ui/menus/UIMenu.h"

namespace Vantreel {

class UIButton;

/// Asks, at chosen three-star wins, for a rating in the store or for feedback, until the player has gone to the
/// store from it once. It remembers its counter and that visit on the device.
class RateOurGamePopup final : public UIMenu<RateOurGamePopup> {
    REFLECTED(RateOurGamePopup, UIMenu<RateOurGamePopup>);

public:
    ENUM(EState, None, Normal, ThankYou);

    Ref<UIButton> ButtonFeedback;
    Ref<UIButton> ButtonRedirectToStore;
    ActivityStateProperty<EState> State;
    /// Called once when the pop-up hides, then cleared.
    Callback<void()> OnCloseCallback;

    static void Increment3StarsCounter();
    static int Get3StarsCounter();
    static bool IsGameRated();
    static void MarkRated();
    /// Not rated yet, and the counter is one of the configured counts.
    static bool IsShowRateOurGamePopup();

    void Close() override;
    void EXTERN_OnCloseClick() { Close(); }
    void EXTERN_OnRedirectToStoreClick();
    void EXTERN_OnWriteFeedbackClick();

    EState CurrentState() const { return _State.State(); }

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void OnHiding() override;
    void OnClickedBackground() override {}

    static void TrackUserAction(std::string_view actionName);

    ActivityState<EState> _State;
};

} // namespace Vantreel
