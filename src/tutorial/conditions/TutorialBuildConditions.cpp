/*
 * Guides the player through building by turning arrows, hints and buttons on and off. The
 * conditions share no direct calls; they meet in the counters and marks of `Tutorial`, so one
 * step's result, such as a higher trap count, is what lets another start. `CheckActivation` and
 * `CheckDeactivation` judge the current state, and `ConditionActivated` and `ConditionDeactivated`
 * change the display. Where a method compares `_IsActive` before and after the base call, the
 * guarded part runs just when that call switches the condition on or off.
 */
#include "tutorial/conditions/TutorialBuildConditions.h"

#include "game/level/LevelInstance.h"
#include "game/session/GameMain.h"
#include "metagame/items/CampItem.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialArrow.h"
#include "ui/hud/GamePlayHintUI.h"

namespace Vantreel {

REFLECT(TutorialBuildOpenTrapMenu, type) {
    type.FIELD(ExpectedBarricadeCount).FIELD(ExpectedTrapCount).FIELD(AdditionalArrowToShow).FIELD(_LockSelectionTo);
}

REFLECT(TutorialBuildPlaceBarricade, type) {
    type.FIELD(_TrapCount);
}

REFLECT(TutorialBuildPlaceTrap, type) {
    type.FIELD(_TrapToBuild).FIELD(_ArrowId);
}

REFLECT(TutorialBuildConfirmPlacement, type) {
    type.FIELD(_TrapToBuild);
}

REFLECT(TutorialBuildCloseMenu, type) {
    type.FIELD(ExpectedBarricadeCount).FIELD(ExpectedTrapCount).FIELD(AdditionalArrowToShow);
}

REFLECT(TutorialBuildHeroButton, type) {
    type.FIELD(ExpectedBarricadeCount).FIELD(ExpectedTrapCount).FIELD(ShowArrowIfActive);
}

REFLECT(TutorialBuildCloseShipMenu, type) {
    type.FIELD(CloseTrapMenu).FIELD(ItemNotToClose);
}

REFLECT(TutorialBuildPlayerTrap, type) {
    type.FIELD(ExpectedBarricadeCount).FIELD(ExpectedTrapCount).FIELD(BuildTrapHint).FIELD(CloseMenuHint);
}

REFLECT(TutorialBuildUpgradeSpeedUp, type) {}

namespace {

using enum TutorialArrowId;

bool IsInPhase(GameMain::EState phase) {
    return GameMain::ActiveStateId() == phase;
}

// `Arrow_Invalid` stands for "no arrow" in the optional arrow fields, so it must not reach
// `TutorialArrow`.
void ShowArrowIfSet(TutorialArrowId id) {
    if (id != Arrow_Invalid) {
        TutorialArrow::ShowArrow(id);
    }
}

void HideArrowIfSet(TutorialArrowId id) {
    if (id != Arrow_Invalid) {
        TutorialArrow::HideArrow(id);
    }
}

} // namespace

// Opening the trap menu

bool TutorialBuildOpenTrapMenu::CheckActivation() {
    // The lock is lifted at every check, before any return, so it does not outlast the step once
    // the check runs again. `ConditionActivated` sets it anew.
    Tutorial::SelectableObjectConfigId.reset();
    if (IsBuildMenuOpen()) {
        return false;
    }
    // Being short of one kind is enough: with 1 barricade and 2 traps expected, 1 and 1 still
    // point at the button.
    return !CountsMet(ExpectedBarricadeCount, ExpectedTrapCount);
}

void TutorialBuildOpenTrapMenu::ConditionActivated() {
    const bool wasActive = _IsActive;
    TutorialBuild::ConditionActivated();
    // Clearing the screen must come before showing this step's arrows, or they would be hidden as
    // well. Doing it just on the switch to active leaves arrows shown later by others alone.
    if (!wasActive && _IsActive) {
        TutorialArrow::HideAll();
        TutorialArrow::ShowArrow(Arrow_B01_TrapMenuBtn);
        ShowArrowIfSet(AdditionalArrowToShow);
    }
    // Outside the guard above, because `CheckActivation` clears the lock and it has to be restored
    // even when the step is active already.
    if (_LockSelectionTo) {
        Tutorial::SelectableObjectConfigId = _LockSelectionTo->ConfigId.Id();
    } else {
        Tutorial::SelectableObjectConfigId.reset();
    }
}

void TutorialBuildOpenTrapMenu::ConditionDeactivated() {
    const bool wasActive = _IsActive;
    TutorialBuild::ConditionDeactivated();
    if (wasActive) {
        TutorialArrow::HideArrow(Arrow_B01_TrapMenuBtn);
        HideArrowIfSet(AdditionalArrowToShow);
    }
}

// Placing the barricade

bool TutorialBuildPlaceBarricade::CheckActivation() {
    return IsBuildMenuOpen() && Tutorial::BarricadeCount == 0 && Tutorial::TrapCount == _TrapCount &&
           !Tutorial::WaitingForServer;
}

bool TutorialBuildPlaceBarricade::CheckDeactivation() {
    // The result is taken first because the arrows below are updated even in the call that ends
    // the step.
    const bool done =
        !IsBuildMenuOpen() || Tutorial::BarricadeCount > 0 || Tutorial::WaitingForServer || Tutorial::IsBuyDecision;
    if (Tutorial::BuildableIsInLevel) {
        TutorialArrow::HideArrow(Arrow_B01_Barricade);
    } else {
        TutorialArrow::ShowArrow(Arrow_B01_Barricade);
    }
    // In the first check with a buy decision, the confirmation arrow takes the place of the
    // placement arrow, and `done` is already true.
    if (!Tutorial::IsBuyDecision || _ConfirmArrowVisible) {
        TutorialArrow::ShowArrow(Arrow_PlaceBarricade);
    } else {
        // The confirmation's own condition hides this arrow.
        TutorialArrow::HideArrow(Arrow_PlaceBarricade);
        TutorialArrow::ShowArrow(Arrow_B01_ConfirmPurchase);
        _ConfirmArrowVisible = true;
    }
    return done;
}

void TutorialBuildPlaceBarricade::ConditionActivated() {
    const bool wasActive = _IsActive;
    TutorialBuild::ConditionActivated();
    if (!wasActive && _IsActive) {
        _ConfirmArrowVisible = false;
        TutorialArrow::ShowArrow(Arrow_B01_Barricade);
    }
    TutorialArrow::ShowArrow(Arrow_PlaceBarricade);
}

// The placement arrow is hidden without a guard because activation shows it without one; the menu
// arrow is guarded on both sides.
void TutorialBuildPlaceBarricade::ConditionDeactivated() {
    const bool wasActive = _IsActive;
    TutorialBuild::ConditionDeactivated();
    TutorialArrow::HideArrow(Arrow_PlaceBarricade);
    if (wasActive) {
        TutorialArrow::HideArrow(Arrow_B01_Barricade);
        _ConfirmArrowVisible = false;
    }
}

void TutorialBuildPlaceBarricade::Deactivated() {
    _IsHintVisible = false;
    _IsActive = false;
    ConditionDeactivated();
}

// Placing a trap

bool TutorialBuildPlaceTrap::CheckActivation() {
    return IsBuildMenuOpen() && Tutorial::TrapCount == _TrapToBuild && Tutorial::BarricadeCount > 0 &&
           !Tutorial::IsBuyDecision && !Tutorial::IsDragging && !Tutorial::WaitingForServer;
}

bool TutorialBuildPlaceTrap::CheckDeactivation() {
    if (!IsBuildMenuOpen() || Tutorial::TrapCount > _TrapToBuild || Tutorial::IsBuyDecision ||
        Tutorial::WaitingForServer) {
        HideArrowIfSet(_ArrowId);
        TutorialArrow::HideArrow(Arrow_PlaceTrap);
        return true;
    }
    // Once the object is in the level, the menu arrow has done its work and just the placement
    // arrow remains. It returns if the object leaves the level again.
    if (Tutorial::BuildableIsInLevel) {
        HideArrowIfSet(_ArrowId);
    } else {
        ShowArrowIfSet(_ArrowId);
    }
    TutorialArrow::ShowArrow(Arrow_PlaceTrap);
    return false;
}

void TutorialBuildPlaceTrap::ConditionActivated() {
    TutorialBuild::ConditionActivated();
    // Takes down the menu arrow of the barricade step, so that the two do not point at different
    // entries.
    TutorialArrow::HideArrow(Arrow_B01_Barricade);
    ShowArrowIfSet(_ArrowId);
    TutorialArrow::ShowArrow(Arrow_PlaceTrap);
}

void TutorialBuildPlaceTrap::ConditionDeactivated() {
    TutorialBuild::ConditionDeactivated();
    HideArrowIfSet(_ArrowId);
    TutorialArrow::HideArrow(Arrow_PlaceTrap);
}

// Clearing `_IsActive` first does not keep the arrows up: `ConditionDeactivated` hides both
// without testing it.
void TutorialBuildPlaceTrap::Deactivated() {
    _IsHintVisible = false;
    _IsActive = false;
    ConditionDeactivated();
}

// Confirming a placement

bool TutorialBuildConfirmPlacement::CheckActivation() {
    return Tutorial::IsBuyDecision && Tutorial::TrapCount == _TrapToBuild;
}

bool TutorialBuildConfirmPlacement::CheckDeactivation() {
    return Tutorial::TrapCount > _TrapToBuild || !Tutorial::IsBuyDecision;
}

void TutorialBuildConfirmPlacement::ConditionActivated() {
    const bool wasActive = _IsActive;
    TutorialBuild::ConditionActivated();
    if (!wasActive && _IsActive) {
        TutorialArrow::ShowArrow(Arrow_B01_ConfirmPurchase);
    }
}

void TutorialBuildConfirmPlacement::ConditionDeactivated() {
    const bool wasActive = _IsActive;
    TutorialBuild::ConditionDeactivated();
    if (wasActive) {
        TutorialArrow::HideArrow(Arrow_B01_ConfirmPurchase);
    }
}

// Closing the trap menu

bool TutorialBuildCloseMenu::CheckActivation() {
    return IsInPhase(GameMain::EState::TrapPlacing) && CountsMet(ExpectedBarricadeCount, ExpectedTrapCount) &&
           IsBuildMenuOpen();
}

bool TutorialBuildCloseMenu::CheckDeactivation() {
    return !CountsMet(ExpectedBarricadeCount, ExpectedTrapCount) || IsInPhase(GameMain::EState::Action) ||
           !IsBuildMenuOpen();
}

void TutorialBuildCloseMenu::ConditionActivated() {
    TutorialBuild::ConditionActivated();
    ShowArrowIfSet(AdditionalArrowToShow);
}

void TutorialBuildCloseMenu::ConditionDeactivated() {
    TutorialBuild::ConditionDeactivated();
    HideArrowIfSet(AdditionalArrowToShow);
}

// Starting the fight

bool TutorialBuildHeroButton::CheckActivation() {
    return IsInPhase(GameMain::EState::TrapPlacing) && CountsMet(ExpectedBarricadeCount, ExpectedTrapCount) &&
           !IsBuildMenuOpen();
}

// Unlike activation, this does not test the menu: opening it again leaves the step running. Losing
// a required trap or barricade ends it.
bool TutorialBuildHeroButton::CheckDeactivation() {
    return !CountsMet(ExpectedBarricadeCount, ExpectedTrapCount) || IsInPhase(GameMain::EState::Action);
}

void TutorialBuildHeroButton::ConditionActivated() {
    TutorialBuild::ConditionActivated();
    // Both marks must be changed before `UISettingsUpdated`, which tells the UI to apply them.
    Tutorial::UIHideActionButton = false;
    Tutorial::UIHideOpenBuildMenuButton = false;
    Tutorial::UISettingsUpdated();
    if (ShowArrowIfActive) {
        TutorialArrow::ShowArrow(Arrow_B01_ActionBtn);
    }
    // Lifts a lock left by the step that opens the trap menu, so any placed object can be selected
    // before the fight.
    Tutorial::SelectableObjectConfigId.reset();
}

void TutorialBuildHeroButton::ConditionDeactivated() {
    TutorialBuild::ConditionDeactivated();
    Tutorial::UIHideActionButton = true;
    Tutorial::UISettingsUpdated();
    TutorialArrow::HideArrow(Arrow_B01_ActionBtn);
}

// Does not go through `ConditionDeactivated`, which would hide the action button again.
void TutorialBuildHeroButton::Deactivated() {
    // The button stays shown.
    _IsHintVisible = false;
    _IsActive = false;
    TutorialArrow::HideArrow(Arrow_B01_ActionBtn);
}

// Closing the ship's menus

bool TutorialBuildCloseShipMenu::CheckActivation() {
    if (IsShipMenuOpen() || (CloseTrapMenu && IsTrapUpgradeOpen())) {
        return true;
    }
    return ItemNotToClose && IsTrapUpgradeOpen() && !IsItemMenuVisible(ItemNotToClose.Get());
}

void TutorialBuildCloseShipMenu::ConditionActivated() {
    const bool wasActive = _IsActive;
    TutorialBuild::ConditionActivated();
    // All four arrows are shown without testing which menu is open, so moving from one ship menu
    // to another needs no update.
    if (!wasActive && _IsActive) {
        TutorialArrow::HideAll();
        TutorialArrow::ShowArrow(Arrow_B02_Back);
        TutorialArrow::ShowArrow(Arrow_B02_Close);
        TutorialArrow::ShowArrow(Arrow_B02_CloseShip);
        TutorialArrow::ShowArrow(Arrow_B02_CloseTraps);
    }
}

void TutorialBuildCloseShipMenu::ConditionDeactivated() {
    const bool wasActive = _IsActive;
    TutorialBuild::ConditionDeactivated();
    if (wasActive) {
        TutorialArrow::HideArrow(Arrow_B02_Back);
        TutorialArrow::HideArrow(Arrow_B02_Close);
        TutorialArrow::HideArrow(Arrow_B02_CloseShip);
        TutorialArrow::HideArrow(Arrow_B02_CloseTraps);
    }
}

// Building the player's own traps

bool TutorialBuildPlayerTrap::CheckActivation() {
    if (!CountsMet(ExpectedBarricadeCount, ExpectedTrapCount)) {
        return true;
    }
    return !_Finished && IsBuildMenuOpen();
}

bool TutorialBuildPlayerTrap::CheckDeactivation() {
    return !IsBuildMenuOpen() && CountsMet(ExpectedBarricadeCount, ExpectedTrapCount);
}

void TutorialBuildPlayerTrap::ConditionActivated() {
    TutorialBuild::ConditionActivated();
    // With 1 barricade and 2 traps expected, 1 and 1 lead to the build hint below; the second trap
    // brings this branch, which swaps it for the closing hint. The early return keeps repeated
    // calls from showing that hint again.
    if (CountsMet(ExpectedBarricadeCount, ExpectedTrapCount)) {
        TutorialArrow::HideAll();
        if (_IsCloseHintVisible) {
            return;
        }
        HideBuildHint();
        GamePlayHintUI::ShowHint(CloseMenuHint);
        _IsCloseHintVisible = true;
        return;
    }
    if (IsBuildMenuOpen()) {
        if (Tutorial::BuildableIsInLevel) {
            TutorialArrow::HideAll();
        } else {
            TutorialArrow::HideAll(Arrow_B02_Flamer);
            TutorialArrow::ShowArrow(Arrow_B02_Flamer);
        }
    } else {
        TutorialArrow::ShowArrow(Arrow_B01_TrapMenuBtn);
    }
    ShowBuildHint();
    // Objects are short again, so the closing hint may play once more when they are replaced.
    _Finished = false;
}

void TutorialBuildPlayerTrap::ShowBuildHint() {
    if (_IsBuildHintVisible) {
        return;
    }
    // `CloseHint` does not say which hint it means, so the old one is closed before the new one is
    // shown.
    HideCloseHint();
    GamePlayHintUI::ShowHint(BuildTrapHint);
    _IsBuildHintVisible = true;
}

void TutorialBuildPlayerTrap::ConditionDeactivated() {
    TutorialBuild::ConditionDeactivated();
    TutorialArrow::HideAll();
    // Must be read before `HideCloseHint` clears it. A visible closing hint means that the counts
    // had been met, which is what makes the step finished.
    if (_IsCloseHintVisible) {
        _Finished = true;
        HideCloseHint();
    }
    HideBuildHint();
}

void TutorialBuildPlayerTrap::HideCloseHint() {
    if (_IsCloseHintVisible) {
        GamePlayHintUI::CloseHint();
        _IsCloseHintVisible = false;
    }
}

void TutorialBuildPlayerTrap::HideBuildHint() {
    if (_IsBuildHintVisible) {
        GamePlayHintUI::CloseHint();
        _IsBuildHintVisible = false;
    }
}

// Clearing the marks without `CloseHint` lets a later activation show its hint anew. `_Finished`
// keeps its value.
void TutorialBuildPlayerTrap::Deactivated() {
    // The bubble stays until another hint replaces it.
    _IsHintVisible = false;
    _IsActive = false;
    _IsBuildHintVisible = false;
    _IsCloseHintVisible = false;
}

// Finishing an upgrade at once

bool TutorialBuildUpgradeSpeedUp::CheckActivation() {
    const std::string levelGuid = LevelInstance::GetCurrentLevelGUID();
    const std::vector<Shared<CampItem>> campItems = PlayerProfile::Client().GetCampItems(levelGuid);
    return std::ranges::any_of(campItems, [](const Shared<CampItem>& item) { return item && item->IsBoosting(); });
}

void TutorialBuildUpgradeSpeedUp::ConditionActivated() {
    TutorialBuild::ConditionActivated();
    TutorialArrow::ShowArrow(Arrow_B03_Instant01);
    TutorialArrow::ShowArrow(Arrow_B02_UpgradeInstant);
}

void TutorialBuildUpgradeSpeedUp::ConditionDeactivated() {
    TutorialBuild::ConditionDeactivated();
    TutorialArrow::HideArrow(Arrow_B03_Instant01);
    TutorialArrow::HideArrow(Arrow_B02_UpgradeInstant);
}

} // namespace Vantreel
