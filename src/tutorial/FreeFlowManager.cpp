/*
 * Decides when a free-flow hint starts, and which one. `InitManagers` prepares the managers, each
 * of which collects the tutorials among its children; the update then waits out a delay and starts
 * the first tutorial whose trigger holds. `ForceTutorial` leaves a request that skips the delay
 * and the trigger. `_ActiveTutorialIndex` is -1 while no hint has been started, and `Reactivate`
 * returns a manager to that state with its full delay.
 */
#include "tutorial/FreeFlowManager.h"

#include "app/ApplicationMain.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/CommandLine.h"
#include "tutorial/IslandTutorialManager.h"
#include "tutorial/ScriptedCutscene.h"
#include "tutorial/Tutorial.h"
#include "tutorial/freeflow/FreeFlowTutorial.h"
#include "ui/island/HordeInfoDialog.h"
#include "ui/island/IslandInfo.h"
#include "ui/island/LeaveIslandUI.h"
#include "ui/loadout/HeroScreenMenu.h"
#include "ui/menus/UIManager.h"

namespace Vantreel {

REFLECT(FreeFlowManager, type) {
    type.FIELD(_InitialDelay).FIELD(_ActiveInTutorial).FIELD(_ReactivateInHeroScreen);
}

namespace {

bool IsBotPlaying() {
    return CommandLine::GetBool("-StartHeroBot", false);
}

} // namespace

auto FreeFlowManager::GetManagers(SceneObject& object) -> std::vector<Ref<FreeFlowManager>> {
    return object.GetComponentsInChildren<FreeFlowManager>(EInactive::Include);
}

void FreeFlowManager::InitManagers(const std::vector<Ref<FreeFlowManager>>& freeFlowManagers) {
    for (const Ref<FreeFlowManager>& manager : freeFlowManagers) {
        // `GetManagers` also returns inactive ones, so they are sorted out here. Only the object's
        // own switch counts, not that of its parents.
        if (manager && manager->Enabled() && manager->GetSceneObject().ActiveSelf()) {
            manager->Init();
        }
    }
}

void FreeFlowManager::Init() {
    if (IsBotPlaying()) {
        return;
    }
    // The update counts `_InitialDelay` itself down, so the full value is saved for `Reactivate`.
    // Call `Init` once: a second call would save a partly used delay and add the tutorials again.
    _OriginalDelay = _InitialDelay;
    _ActiveTutorialIndex = -1;
    CollectTutorials();
}

void FreeFlowManager::CollectTutorials() {
    // Looks at direct children only; their order is the order in which triggers are tested.
    for (const Ref<Transform>& child : GetTransform().Children()) {
        if (const Ref<FreeFlowTutorial> tutorial = child->GetComponent<FreeFlowTutorial>()) {
            _Tutorials.push_back(tutorial);
        }
    }
}

void FreeFlowManager::ForceTutorial(ETutorialFlags flag) {
    // A tutorial whose flag is already set is not requested. A new request replaces one that still
    // waits.
    if (!TutorialTracker::IsSet(flag)) {
        _ForcedTutorial = flag;
    }
}

void FreeFlowManager::Reactivate() {
    _ForcedTutorial = ETutorialFlags::None;
    _ActiveTutorialIndex = -1;
    _InitialDelay = _OriginalDelay;
}

void FreeFlowManager::CheckForHeroScreen() {
    const bool isInHeroScreen = UIManager::IsActive<HeroScreenMenu>(true);
    // Reacts to the change, so both opening and closing the hero screen reset the manager, once
    // each.
    if (isInHeroScreen != _IsInHeroScreen) {
        Reactivate();
        _IsInHeroScreen = isInHeroScreen;
    }
}

bool FreeFlowManager::IsIdle() const {
    // A hint stops the game's time and would lie under the loading screen; it waits for the loaded level, or goes with
    // the old one.
    if (IsBotPlaying() || ApplicationMain::IsLoadingLevel()) {
        return true;
    }
    // `_ActiveInTutorial` lets a manager work during the tutorial and on its island.
    if (!_ActiveInTutorial && (Tutorial::IsTutorialActive() || IslandTutorialManager::IsOnTutorialIsland())) {
        return true;
    }
    return ScriptedCutscene::IsLevelIntroActive() || UIManager::IsActive<IslandInfo>(true) ||
           UIManager::IsActive<LeaveIslandUI>(true);
}

void FreeFlowManager::WhenUpdated() {
    if (IsIdle()) {
        return;
    }
    if (_ReactivateInHeroScreen) {
        // Must run before a forced hint starts: `Reactivate` afterwards would clear the index of
        // the hint just started, and another could start over it. A change of screen also drops a
        // waiting request.
        CheckForHeroScreen();
    }
    if (_ForcedTutorial != ETutorialFlags::None) {
        StartForcedTutorial();
    }
    // The dialog holds back the delay and the triggers, but not a forced hint, which has started
    // above.
    if (UIManager::IsActive<HordeInfoDialog>(true)) {
        return;
    }
    if (_InitialDelay > 0.0f) {
        // The frame that uses up the delay still returns: 0.5 s at 0.2 s a frame takes three
        // frames, and the fourth tests the triggers.
        _InitialDelay -= Time::DeltaTime();
        return;
    }
    // Once a hint has started, no trigger is tested until `Reactivate` resets the index.
    if (_ActiveTutorialIndex >= 0) {
        return;
    }
    // A trigger test may change what others see (the horde of interest, a camera's point of interest), so the tests
    // stop at the first that holds.
    for (int index = 0; index < static_cast<int>(_Tutorials.size()); ++index) {
        const Ref<FreeFlowTutorial>& tutorial = _Tutorials[static_cast<std::size_t>(index)];
        if (tutorial && tutorial->CheckTriggerCondition()) {
            Start(index);
            return;
        }
    }
}

void FreeFlowManager::StartForcedTutorial() {
    // A forced hint starts whatever its trigger, its flag, the delay or another playing hint; without one here the
    // request waits for another manager.
    for (int index = 0; index < static_cast<int>(_Tutorials.size()); ++index) {
        const Ref<FreeFlowTutorial>& tutorial = _Tutorials[static_cast<std::size_t>(index)];
        if (tutorial && tutorial->TutorialId == _ForcedTutorial) {
            Start(index);
            _ForcedTutorial = ETutorialFlags::None;
            return;
        }
    }
}

void FreeFlowManager::Start(int index) {
    // Set before the call, so that a `Reactivate` during `StartTutorial` would not be overwritten.
    _ActiveTutorialIndex = index;
    _Tutorials[static_cast<std::size_t>(index)]->StartTutorial();
}

void FreeFlowManager::WhenDestroyed() {
    _ForcedTutorial = ETutorialFlags::None;
    HordeOfInterest = nullptr;
}

} // namespace Vantreel
