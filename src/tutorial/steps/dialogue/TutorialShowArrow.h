#pragma once

#include "tutorial/TutorialArrowId.h"
#include "tutorial/steps/dialogue/TutorialIslandStepFinish.h"

namespace Vantreel {

/// The tutorial step that points an arrow at something and ends on the first touch once the arrow has stood for a
/// while.
class TutorialShowArrow final : public TutorialIslandStepFinish {
    REFLECTED(TutorialShowArrow, TutorialIslandStepFinish);

public:
    /// Seconds of real time for which the arrow stays at least.
    float MinCloseDelayTimeInSec = 1.0f;

    bool Run() override;
    void Finish() override;

    /// The input controller's touch listener.
    void OnTouch();

private:
    void WhenDestroyed() override;
    void ResetRunState() override;
    void ShowArrow();
    void StopListening();
    void SetIslandHudInteractable(bool interactable) const;

    /// `Arrow_Invalid` ends the step at once.
    TutorialArrowId _ArrowIdToShow = TutorialArrowId::Arrow_Invalid;
    /// Writes the show-once mark; nothing reads it here.
    bool _ShowOnlyOnce = false;
    bool _DisableIslandHud = true;

    /// `Run` has been called.
    bool _HasRun = false;
    bool _IsActive = false;
    bool _IsFinished = false;
    bool _IsInitialized = false;
    bool _WasTouchDetected = false;
    /// Real seconds for which the arrow must still stand.
    float _CloseDelayLeft = 0.0f;
};

} // namespace Vantreel
