/*
 * Opens and closes the hint of an island step and keeps the caller's flag matched to it, so a hint
 * is closed only when that flag says it is up.
 */
#include "tutorial/steps/island/TutorialIslandHint.h"

#include "tutorial/TutorialCutsceneMode.h"
#include "ui/hud/GamePlayHintUI.h"

namespace Vantreel::TutorialIslandHint {

void Apply(const GameplayHint::Setup& hint, bool& isHintVisible, bool isGuiding) {
    // Once the hint is up and the step is guiding, repeated calls change nothing until a cutscene
    // starts. The cutscene clears the flag, so the first call after it shows the hint again.
    if ((!isHintVisible || !isGuiding) && !TutorialCutsceneMode::IsActive) {
        GamePlayHintUI::ShowHint(hint);
        isHintVisible = true;
    } else if (TutorialCutsceneMode::IsActive && isHintVisible) {
        GamePlayHintUI::CloseHint();
        isHintVisible = false;
    }
}

void Close(bool& isHintVisible) {
    if (std::exchange(isHintVisible, false)) {
        GamePlayHintUI::CloseHint();
    }
}

} // namespace Vantreel::TutorialIslandHint
