/*
 * Shows an arrow over several calls of `Run`: the first one puts it up and starts listening for
 * touches, the later ones count down the minimum time and finish the step once a touch has come as
 * well. `Finish` takes back what `ShowArrow` set up, then lets the base class book the flag. The
 * state flags carry the step between these calls, and `ResetRunState` clears them for another
 * round.
 */
#include "tutorial/steps/dialogue/TutorialShowArrow.h"

#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/session/InputController.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/steps/dialogue/TutorialShowOnce.h"
#include "ui/island/IslandHud.h"

namespace Vantreel {

REFLECT(TutorialShowArrow, type) {
    type.FIELD(MinCloseDelayTimeInSec).FIELD(_ArrowIdToShow).FIELD(_ShowOnlyOnce).FIELD(_DisableIslandHud);
}

bool TutorialShowArrow::Run() {
    _HasRun = true;
    if (_ArrowIdToShow == TutorialArrowId::Arrow_Invalid) {
        return true;
    }
    if (_IsActive) {
        // Counted in real time, so a changed game speed does not stretch the delay. A touch during
        // the delay is kept, not dropped: with a delay of 1 second, a touch at 0.3 ends the step
        // in the first `Run` that brings the countdown to 0, and a touch at 2 ends it in the next
        // `Run`.
        _CloseDelayLeft -= Time::UnscaledDeltaTime();
        if (_CloseDelayLeft <= 0.0f && _WasTouchDetected && !_IsFinished) {
            Finish();
        }
        return _IsFinished;
    }
    if (_ShowOnlyOnce) {
        TutorialShowOnce::Write(GetSceneObject());
    }
    ShowArrow();
    _IsActive = true;
    return false;
}

void TutorialShowArrow::ShowArrow() {
    // The flag keeps the listener from being added twice. It stays false without an input
    // controller, and then no touch can end the step.
    if (!_IsInitialized) {
        if (const Ref<InputController> input = InputController::Instance()) {
            input->AddListener({this, &TutorialShowArrow::OnTouch});
            _IsInitialized = true;
        }
    }
    _WasTouchDetected = false;
    _CloseDelayLeft = MinCloseDelayTimeInSec;
    TutorialArrow::ShowArrow(_ArrowIdToShow);
    if (_DisableIslandHud) {
        SetIslandHudInteractable(false);
    }
}

void TutorialShowArrow::OnTouch() {
    _WasTouchDetected = true;
}

void TutorialShowArrow::Finish() {
    if (_ShowOnlyOnce) {
        TutorialShowOnce::Write(GetSceneObject());
    }
    StopListening();
    TutorialArrow::HideArrow(_ArrowIdToShow);
    if (_DisableIslandHud) {
        SetIslandHudInteractable(true);
    }
    // Set before the base class books the flag, so that `WhenDestroyed` does not finish the step a
    // second time.
    _IsFinished = true;
    TutorialIslandStepFinish::Finish();
}

// A step that goes with its scene must neither book a flag that it never earned nor report a second time.
void TutorialShowArrow::WhenDestroyed() {
    if (_HasRun && !_IsFinished) {
        Finish();
        return;
    }
    StopListening();
    TutorialArrow::HideArrow(_ArrowIdToShow);
}

// `_CloseDelayLeft` needs no reset here, because `ShowArrow` sets it anew.
void TutorialShowArrow::ResetRunState() {
    StopListening();
    _HasRun = false;
    _IsActive = false;
    _IsFinished = false;
    _WasTouchDetected = false;
}

void TutorialShowArrow::StopListening() {
    if (!_IsInitialized) {
        return;
    }
    if (const Ref<InputController> input = InputController::Instance()) {
        input->RemoveListener({this, &TutorialShowArrow::OnTouch});
    }
    _IsInitialized = false;
}

void TutorialShowArrow::SetIslandHudInteractable(bool interactable) const {
    const Ref<IslandHud> hud = IslandHud::Instance();
    if (!hud) {
        return;
    }
    if (const Ref<CanvasGroup> group = hud->GetCanvasGroup()) {
        group->SetInteractable(interactable);
    }
}

} // namespace Vantreel
