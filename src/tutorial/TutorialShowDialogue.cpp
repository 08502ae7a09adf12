/*
 * Plays one mentor dialogue as a step that is polled until it returns true. The first pass of
 * `Run` that gets past the loading check calls `Init`, which opens the mentor screen, hides the
 * HUD and shows the arrow; later passes wait while the screen is visible. The closing pass undoes
 * those changes and schedules `Finish`, which gives game time back. `_IsInitialized` and `_Skip`
 * carry the state between passes.
 */
#include "tutorial/TutorialShowDialogue.h"

#include "app/ApplicationMain.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/CommandLine.h"
#include "framework/core/Globals.h"
#include "framework/core/SafeCoroutine.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/util/CoroutineUtils.h"
#include "framework/util/TimeScaleManager.h"
#include "game/session/VoiceOverManager.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/steps/dialogue/TutorialShowOnce.h"
#include "ui/island/IslandHud.h"

namespace Vantreel {

REFLECT(TutorialShowDialogue, type) {
    type.FIELD(LocalizedTexts)
        .FIELD(DialoguesToShow)
        .FIELD(NpcId)
        .FIELD(CharacterOnLeftSide)
        .FIELD(HasFollowingDialogue)
        .FIELD(_HideIslandHud)
        .FIELD(_ShowTutorialArrow)
        .FIELD(_DisableDarkBG)
        .FIELD(_TutorialArrowToShow)
        .FIELD(_ShowOnlyOnce);
}

namespace {

bool SkipCutscene() {
    return CommandLine::GetBool("-SkipCutscene", false);
}

} // namespace

bool TutorialShowDialogue::Run() {
    // This asks whether the optional holds a value, not what the value is; `*_Skip` below reads
    // the value.
    if (!_Skip) {
        _Skip = SkipCutscene();
    }
    if (*_Skip) {
        return true;
    }
    // The mentor would stop the game's time under the loading screen, where no tap reaches it: a dialogue begins once
    // the level has loaded.
    if (!_IsInitialized && ApplicationMain::IsLoadingLevel()) {
        return false;
    }
    // Requested on every pass that gets this far, the closing one included, so the scale needs the
    // reset in `Finish`.
    TimeScaleManager::AddScale(0.0f);
    if (!_IsInitialized) {
        Init();
    }
    if (const Ref<MentorScreen> mentor = MentorScreen::Instance(); mentor && mentor->IsVisible()) {
        return false;
    }
    // In a chain of two dialogues the first leaves the HUD hidden, and the last, with no follower,
    // brings it back.
    if (_HideIslandHud && !HasFollowingDialogue) {
        SetIslandHudVisible(true);
    }
    const bool hasArrow = _ShowTutorialArrow && _TutorialArrowToShow != TutorialArrowId::Arrow_Invalid;
    if (hasArrow) {
        TutorialArrow::HideArrow(_TutorialArrowToShow);
    }
    // `Finish` is public and writes the mark too, so it is also made when `Finish` runs without
    // this pass.
    if (_ShowOnlyOnce) {
        TutorialShowOnce::Write(GetSceneObject());
    }
    StartSafeCoroutine(this, CoroutineUtils::CallAfterNFrames(1, {this, &TutorialShowDialogue::Finish}));
    return true;
}

void TutorialShowDialogue::Init() {
    _Skip = SkipCutscene() || (_ShowOnlyOnce && TutorialShowOnce::IsWritten(GetSceneObject()));
    // A skipped dialogue opens nothing and stays uninitialized. With no mentor screen visible, the
    // same `Run` goes straight on to its closing steps, so `Finish` still follows and lifts the
    // time scale set just before.
    if (*_Skip) {
        return;
    }
    // The global screen is made on first use; it is missing only when it cannot be made.
    if (const Ref<MentorScreen> mentor = Globals<MentorScreen>::Instance()) {
        if (!DialoguesToShow.empty()) {
            mentor->Show(NpcId, DialoguesToShow, HasFollowingDialogue, CharacterOnLeftSide, !_DisableDarkBG);
        } else {
            mentor->Show(NpcId, LocalizedTexts, HasFollowingDialogue, CharacterOnLeftSide, !_DisableDarkBG);
        }
    }
    // Set even when no mentor screen could be made: `Run` then finds none visible and closes the
    // step at once instead of waiting forever.
    _IsInitialized = true;
    if (_HideIslandHud) {
        SetIslandHudVisible(false);
    }
    if (_ShowTutorialArrow && _TutorialArrowToShow != TutorialArrowId::Arrow_Invalid) {
        TutorialArrow::ShowArrow(_TutorialArrowToShow);
    }
}

void TutorialShowDialogue::Finish() {
    if (_ShowOnlyOnce) {
        TutorialShowOnce::Write(GetSceneObject());
    }
    TimeScaleManager::ResetToDefault();
    TutorialIslandStepFinish::Finish();
}

// `_Skip` goes back to false, not to empty, so the next `Run` reaches `Init`, and the choice to
// skip is made there afresh.
void TutorialShowDialogue::ResetRunState() {
    _IsInitialized = false;
    _Skip = false;
}

void TutorialShowDialogue::SetIslandHudVisible(bool visible) {
    const Ref<IslandHud> hud = IslandHud::Instance();
    if (!hud) {
        return;
    }
    if (const Ref<CanvasGroup> group = hud->GetCanvasGroup()) {
        // The HUD object stays active. Alpha only governs how it is drawn, so interaction is
        // switched along with it.
        group->SetAlpha(visible ? 1.0f : 0.0f);
        group->SetInteractable(visible);
    }
}

void TutorialShowDialogue::PreloadVoiceOver() {
    for (const Ref<TutorialShowDialogue>& dialogue : FindObjectsOfType<TutorialShowDialogue>(EInactive::Include)) {
        // Both lists are walked, although a dialogue shows only one of them; entries without a
        // text are passed over.
        for (const MentorScreen::DialogueEntry& entry : dialogue->DialoguesToShow) {
            if (entry.TextToShow) {
                VoiceOverManager::Preload(entry.TextToShow);
            }
        }
        for (const Ref<LocalizeTextAsset>& text : dialogue->LocalizedTexts) {
            if (text) {
                VoiceOverManager::Preload(text);
            }
        }
    }
}

} // namespace Vantreel
