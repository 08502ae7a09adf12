/*
 * Tutorial steps that act once on the running level, its HUD or the player's progress. Run()
 * answers true when the step is complete and false while it has to be run again. Most steps do
 * their work in a single call; the logic step answers false until a level exists, and the island
 * progress step answers false every time, so it keeps its hint up to date from run to run.
 */
#include "tutorial/level/TutorialLevelSteps.h"

#include "game/level/LevelInstance.h"
#include "game/level/LevelLogicBrush.h"
#include "game/level/hordes/Spawner.h"
#include "game/session/GS_Action.h"
#include "game/session/GameMain.h"
#include "metagame/api/ServerSavegame.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/TutorialCutsceneMode.h"
#include "ui/hud/GamePlayHintUI.h"

namespace Vantreel {

REFLECT(TutorialActivateLane, type) {
    type.FIELD(Lane);
}

REFLECT(TutorialChangeCameraBounds, type) {
    type.FIELD(CameraBoundsIndex);
}

REFLECT(TutorialChangeLevelLogic, type) {
    type.FIELD(LevelLogic).FIELD(SetBlockPlayer).FIELD(SetNoPlace);
}

REFLECT(TutorialCutSceneFinished, type) {}

REFLECT(TutorialExplainIslandProgress, type) {
    type.FIELD(Hint);
}

REFLECT(TutorialFinish, type) {
    type.FIELD(FinishFlag);
}

bool TutorialActivateLane::Run() {
    if (const Ref<Spawner> spawner = GameMain::GetSpawner()) {
        // Lanes are authored from 1 but the spawner is given an index from 0, and values out of
        // range are clamped: 3 gives 2, 0 gives 0 and 12 gives 7.
        spawner->SetLanePaused(std::clamp(Lane, 1, 8) - 1, false);
    }
    return true;
}

bool TutorialChangeCameraBounds::Run() {
    if (const Ref<LevelInstance> level = LevelInstance::Instance()) {
        level->SetCameraBoundsIndex(CameraBoundsIndex);
    }
    return true;
}

bool TutorialChangeLevelLogic::Run() {
    // Tested before the level is looked up, so a step without a brush completes instead of
    // waiting.
    if (!LevelLogic) {
        return true;
    }
    const Ref<LevelInstance> level = LevelInstance::Instance();
    if (!level) {
        return false;
    }
    using enum LevelData::LevelFlag;
    LevelLogic->SetFlag(SetBlockPlayer ? BlockPlayer : SetNoPlace ? NoPlace : None);
    // The flag has to be set before this call and the grids refreshed after it, or they would
    // still reflect the old cells.
    LevelLogic->Apply();
    level->RefreshInformationGrid();
    level->ResfreshPlacementGrids(ELevelLayerMask::All);
    return true;
}

bool TutorialCutSceneFinished::Run() {
    TutorialCutsceneMode::RestoreHud();
    return true;
}

bool TutorialExplainIslandProgress::Run() {
    if (!_ConditionIsDisabled) {
        if (!TutorialCutsceneMode::IsActive) {
            // Called on each run outside cutscene mode, whereas closing happens once per showing,
            // guarded by _IsHintVisible.
            GamePlayHintUI::ShowHint(Hint);
            _IsHintVisible = true;
        } else if (_IsHintVisible) {
            GamePlayHintUI::CloseHint();
            _IsHintVisible = false;
        }
        _ConditionIsDisabled = false;
    }
    return false;
}

void TutorialExplainIslandProgress::ConditionDeactivated() {
    GamePlayHintUI::CloseHint();
    _IsHintVisible = false;
    TutorialArrow::HideArrow(TutorialArrowId::Arrow_SelectBox);
    TutorialArrow::HideArrow(TutorialArrowId::Arrow_OpenBox);
    // From here on Run() skips its body, so a later run cannot reopen the hint.
    _ConditionIsDisabled = true;
}

bool TutorialFinish::Run() {
    Finish();
    return true;
}

void TutorialFinish::Finish() {
    TutorialTracker::Set({FinishFlag});
    TutorialTracker::SendTutorialStepFinished(EnumName(FinishFlag));
    ServerSavegame::Save();
    // The flag is booked and saved before the fight ends; in any other state booking is all that
    // happens.
    if (GameMain::ActiveStateId() == GameMain::EState::Action) {
        if (const Ref<GS_Action> action = GS_Action::Instance()) {
            action->Finish(GS_Result::EFinishReason::MissionFinished);
        }
    }
}

} // namespace Vantreel
