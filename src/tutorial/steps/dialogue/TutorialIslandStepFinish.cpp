/*
 * Completes at once and leaves the work to Finish(), which books the flag through BookFlag(): set,
 * report, save, then update the island tutorial.
 */
#include "tutorial/steps/dialogue/TutorialIslandStepFinish.h"

#include "game/session/GS_Action.h"
#include "game/session/GameMain.h"
#include "metagame/api/ServerSavegame.h"
#include "tutorial/IslandTutorialManager.h"

namespace Vantreel {

REFLECT(TutorialIslandStepFinish, type) {
    type.FIELD(FinishFlag);
}

bool TutorialIslandStepFinish::Run() {
    return true;
}

void TutorialIslandStepFinish::Finish() {
    BookFlag(FinishFlag);
}

void TutorialIslandStepFinish::BookFlag(ETutorialFlags flag) {
    // None means that there is nothing to book, so neither a report nor a save is made.
    if (flag == ETutorialFlags::None) {
        return;
    }
    TutorialTracker::Set({flag});
    TutorialTracker::SendTutorialStepFinished(EnumName(flag));
    ServerSavegame::Save();
    if (GameMain::IsActive<GS_Action>()) {
        return;
    }
    // Comes after the flag is set, so the update can already take it into account.
    if (const Ref<IslandTutorialManager> manager = IslandTutorialManager::Instance()) {
        manager->UpdateCurrentTutorialStep();
    }
}

} // namespace Vantreel
