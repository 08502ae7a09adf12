/*
 * Teaches the companion button in passes of `Run`. Nothing happens until a hero can use a
 * companion; then one pass reveals the button, the hint and the arrow, and later passes hold time
 * until `HasUsedCompanion` is true. `Finish` releases the time scale.
 */
#include "tutorial/TutorialUseCompanion.h"

#include "framework/util/TimeScaleManager.h"
#include "game/actors/hero/Hero.h"
#include "tutorial/TutorialArrow.h"
#include "ui/hud/ActionHud.h"
#include "ui/hud/GamePlayHintUI.h"

namespace Vantreel {

REFLECT(TutorialUseCompanion, type) {
    type.FIELD(UseCompanionHint);
}

void TutorialUseCompanion::WhenStarted() {
    SetCompanionButtonVisible(false);
}

bool TutorialUseCompanion::Run() {
    const Ref<Hero> hero = Hero::Player();
    if (!hero || !hero->CanUseCompanion()) {
        return false;
    }
    // Time is held from the pass after the one that opens the hint.
    if (_IsHintVisible) {
        TimeScaleManager::AddScale(0.0f);
    } else {
        SetCompanionButtonVisible(true);
        GamePlayHintUI::ShowHint(UseCompanionHint);
        TutorialArrow::ShowArrow(TutorialArrowId::Arrow_Companion);
        _IsHintVisible = true;
    }
    if (HasUsedCompanion) {
        HideHint();
    }
    return HasUsedCompanion;
}

void TutorialUseCompanion::Finish() {
    // Finishing the step counts as having used a companion, even if none was placed.
    HasUsedCompanion = true;
    HideHint();
    TimeScaleManager::ResetToDefault();
}

void TutorialUseCompanion::HideHint() {
    // `Run` and `Finish` both come here; the second call returns early and so cannot close a hint
    // that was opened in between.
    if (!std::exchange(_IsHintVisible, false)) {
        return;
    }
    TutorialArrow::HideArrow(TutorialArrowId::Arrow_Companion);
    GamePlayHintUI::CloseHint();
}

void TutorialUseCompanion::SetCompanionButtonVisible(bool visible) {
    const Ref<ActionHud> hud = ActionHud::Instance();
    if (hud && hud->CompanionButton) {
        hud->CompanionButton->SetActive(visible);
    }
}

} // namespace Vantreel
