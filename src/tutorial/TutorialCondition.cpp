/*
 * Turns a polled situation into a hint and an active state. A frame in which the activation test
 * fails restarts the delay, but does not end an active condition; only `CheckDeactivation` does
 * that. The hint is closed while cutscene mode is on and comes back afterwards if the activation
 * test still holds.
 */
#include "tutorial/TutorialCondition.h"

#include "tutorial/TutorialCutsceneMode.h"
#include "ui/hud/GamePlayHintUI.h"

namespace Vantreel {

REFLECT(TutorialCondition, type) {
    type.FIELD(Hint).FIELD(InitialDelay).FIELD(ActivateOnlyOnce);
}

bool TutorialCondition::ConditionDisabled() {
    return _ConditionIsDisabled || CheckDeactivation();
}

bool TutorialCondition::Run() {
    if (_ConditionIsDisabled) {
        return false;
    }
    if (CheckActivation()) {
        ConditionActivated();
    } else {
        _InternalDelayTimer = InitialDelay;
    }
    // Tested after activation in the same call, so a condition can become active and end within
    // one `Run`.
    if (_IsActive && CheckDeactivation()) {
        ConditionDeactivated();
    }
    return _IsActive;
}

bool TutorialCondition::IsBlockingActions() {
    return true;
}

void TutorialCondition::WhenCreated() {
    _InternalDelayTimer = InitialDelay;
}

void TutorialCondition::ConditionActivated() {
    // The frame that uses up the delay still returns: with 0.1 s and frames of 0.06 s, the timer
    // goes to 0.04, then -0.02, and the third frame activates.
    if (_InternalDelayTimer > 0.0f) {
        _InternalDelayTimer -= Time::DeltaTime();
        return;
    }
    if (!TutorialCutsceneMode::IsActive && (!_IsHintVisible || !_IsActive)) {
        // A condition without a text of its own leaves the one hint panel, and the hint of whoever shows it, alone.
        if (Hint.TextLocalized) {
            GamePlayHintUI::ShowHint(Hint);
            _IsHintVisible = true;
        }
    } else if (TutorialCutsceneMode::IsActive && _IsHintVisible) {
        GamePlayHintUI::CloseHint();
        _IsHintVisible = false;
    }
    // Set during a cutscene too, so the condition counts as active even while its hint is hidden.
    _IsActive = true;
}

void TutorialCondition::ConditionDeactivated() {
    _IsActive = false;
    _ConditionIsDisabled = ActivateOnlyOnce;
    if (_IsHintVisible) {
        GamePlayHintUI::CloseHint();
        _IsHintVisible = false;
    }
    _InternalDelayTimer = InitialDelay;
}

void TutorialCondition::Deactivated() {
    _IsHintVisible = false;
    _IsActive = false;
}

} // namespace Vantreel
