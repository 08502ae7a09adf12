/*
 * Runs two kinds of guided build phase. A started runner polls until trap placing is settled, then
 * sets `_RunConditions`; its update sets `_RunActions` once the fight is settled. The trap variant
 * also compares the amounts asked for with those the profile has placed in the current level, and
 * restricts the trap menu to what is still missing.
 */
#include "tutorial/conditions/TutorialBuildRunners.h"

#include "app/ApplicationMain.h"
#include "game/level/LevelInstance.h"
#include "game/session/GameMain.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "tutorial/Tutorial.h"
#include "ui/campbuilding/BuildTrapMenu.h"
#include "ui/campbuilding/TrapPlacingHUD.h"

namespace Vantreel {

REFLECT(TutorialBuildTrap::BuildableCampItem, type) {
    type.FIELD(_TrapToPlace).FIELD(_AmountToPlace);
}

REFLECT(TutorialBuildTrap, type) {
    type.FIELD(_BuildableCampItems)
        .FIELD(_UnlockSequentially)
        .FIELD(_UnlockTrapsOnceBuild)
        .FIELD(_AllowBoosting)
        .FIELD(_UIConfig);
}

REFLECT(TutorialBuilding03, type) {}

namespace {

constexpr float PollSeconds = 0.1f;

// A phase counts as reached when its state is active and loading has ended, so nothing starts over
// a level that is still loading.
bool IsSettledIn(GameMain::EState phase) {
    return GameMain::ActiveStateId() == phase && !ApplicationMain::IsLoadingLevel();
}

} // namespace

// Guided trap placement

void TutorialBuildTrap::WhenStarted() {
    StartRoutine(StartWhenBuilding());
}

Routine TutorialBuildTrap::StartWhenBuilding() {
    while (!IsSettledIn(GameMain::EState::TrapPlacing)) {
        co_yield Seconds(PollSeconds);
    }
    // The buttons are set before the conditions may run, so a condition that changes them later
    // has the last word.
    _UIConfig.Apply();
    _RunConditions = true;
}

void TutorialBuildTrap::WhenUpdated() {
    TutorialActionRunner::WhenUpdated();
    Tutorial::AllowTrapBoost = _AllowBoosting;
    // The locks are worked out anew on each update in this phase, so a trap drops out soon after
    // its last copy is placed.
    if (IsSettledIn(GameMain::EState::TrapPlacing) && TrapPlacingHUD::Instance() && LockAllOtherTraps()) {
        LockTraps();
    }
    if (!_RunActions && IsSettledIn(GameMain::EState::Action)) {
        _RunActions = true;
    }
}

std::vector<GameItemConfigIdentifier> TutorialBuildTrap::TrapsToPlace() const {
    std::vector<GameItemConfigIdentifier> traps;
    traps.reserve(_BuildableCampItems.size());
    const std::string levelGuid = LevelInstance::GetCurrentLevelGUID();
    for (const BuildableCampItem& entry : _BuildableCampItems) {
        if (!entry._TrapToPlace) {
            continue;
        }
        const GameItemConfigIdentifier& trap = entry._TrapToPlace->ConfigId;
        // With an amount of 3, two placed copies keep the trap in the list (2 < 3) and the third
        // takes it out.
        if (PlayerProfile::Client().FindPlacedAmountOfCampItem(levelGuid, trap.Id()) < entry._AmountToPlace) {
            traps.push_back(trap);
            if (_UnlockSequentially) {
                break;
            }
        }
    }
    return traps;
}

void TutorialBuildTrap::LockTraps() const {
    const Ref<BuildTrapMenu> menu = BuildTrapMenu::Instance();
    if (!menu) {
        return;
    }
    const std::vector<GameItemConfigIdentifier> traps = TrapsToPlace();
    if (menu->Visibility() != EMenuVisibility::Shown) {
        menu->UpdateAllTraps();
    } else if (traps.empty() && _UnlockTrapsOnceBuild) {
        menu->RemoveLocks();
    } else {
        // An empty list also ends up here when `_UnlockTrapsOnceBuild` is off; then no trap is
        // excepted.
        menu->LockTrapsExcept(traps);
    }
}

// A build phase without locks

void TutorialBuilding03::WhenCreated() {
    TutorialActionRunner::WhenCreated();
    // The switches not set here stay false, so applying this also clears the hiding of the HUD and
    // of the build menu button.
    TutorialConfigUI::Config config;
    config.HideActionButton = true;
    config.HideBackToIslandButton = true;
    config.Apply();
}

void TutorialBuilding03::WhenStarted() {
    StartRoutine(StartWhenBuilding());
}

Routine TutorialBuilding03::StartWhenBuilding() {
    while (!IsSettledIn(GameMain::EState::TrapPlacing)) {
        co_yield Seconds(PollSeconds);
    }
    _RunConditions = true;
}

void TutorialBuilding03::WhenUpdated() {
    TutorialActionRunner::WhenUpdated();
    if (!_RunActions && IsSettledIn(GameMain::EState::Action)) {
        _RunActions = true;
    }
}

} // namespace Vantreel
