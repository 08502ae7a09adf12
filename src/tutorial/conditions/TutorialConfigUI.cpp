/*
 * Copies a set of switches into the tutorial's shared HUD state and points arrows at buttons. Both
 * conditions do so from their activation check.
 */
#include "tutorial/conditions/TutorialConfigUI.h"

#include "tutorial/Tutorial.h"
#include "tutorial/TutorialArrow.h"

namespace Vantreel {

REFLECT(TutorialConfigUI::Config, type) {
    type.FIELD(HideBackToIslandButton)
        .FIELD(HintShowBackToIslandButton)
        .FIELD(HideActionButton)
        .FIELD(HintShowActionButton)
        .FIELD(HideOpenBuildMenuButton)
        .FIELD(HideHUD);
}

REFLECT(TutorialConfigUI, type) {
    type.FIELD(_Config);
}

REFLECT(TutorialBuildChangeUIConfig, type) {
    type.FIELD(Config);
}

void TutorialConfigUI::Config::Apply() const {
    // All four hide switches are overwritten, so a false one undoes what an earlier config had
    // hidden. The update call follows the last write, so it sees the whole set.
    Tutorial::UIHideActionButton = HideActionButton;
    Tutorial::UIHideBackToIslandButton = HideBackToIslandButton;
    Tutorial::UIHideOpenBuildMenuButton = HideOpenBuildMenuButton;
    Tutorial::HideHUD = HideHUD;
    Tutorial::UISettingsUpdated();
    if (!HideBackToIslandButton && HintShowBackToIslandButton) {
        TutorialArrow::ShowArrow(TutorialArrowId::Arrow_BackToIsland);
    }
    if (!HideActionButton && HintShowActionButton) {
        TutorialArrow::ShowArrow(TutorialArrowId::Arrow_B01_ActionBtn);
    }
}

bool TutorialConfigUI::CheckActivation() {
    _Config.Apply();
    // Success is reported at once, as there is nothing to wait for.
    return true;
}

bool TutorialBuildChangeUIConfig::CheckActivation() {
    Config.Apply();
    return true;
}

} // namespace Vantreel
