/*
 * Answers whether the build menu, a ship menu or an item screen is open, and whether enough has
 * been built, for the conditions derived from this class. Nothing is stored here: the tests read
 * the menus, the UI manager and the counters in `Tutorial` anew at each call. A missing
 * trap-placing state or item screen counts as not open.
 */
#include "tutorial/conditions/TutorialBuild.h"

#include "game/building/BuildableManager.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/session/GameMain.h"
#include "tutorial/Tutorial.h"
#include "ui/campbuilding/BuildTrapMenu.h"
#include "ui/campbuilding/ShipModulesMenu.h"
#include "ui/campbuilding/ShipTrapsMenu.h"
#include "ui/loadout/GameItemMainInfoScreen.h"
#include "ui/menus/UIManager.h"
#include "ui/shop/rewards/RewardsMenu.h"

namespace Vantreel {

REFLECT(TutorialBuild, type) {}

// The game state is tested first, so outside trap placing the answer is false whatever the menu
// shows. A selected trap is enough on its own, so the answer stays true when the menu is hidden
// but a trap is still selected.
bool TutorialBuild::IsBuildMenuOpen() {
    if (GameMain::ActiveStateId() != GameMain::EState::TrapPlacing) {
        return false;
    }
    const Ref<GS_TrapPlacing> trapPlacing = GS_TrapPlacing::Instance();
    if (!trapPlacing) {
        return false;
    }
    if (const Ref<BuildTrapMenu> menu = BuildTrapMenu::Instance()) {
        const EMenuVisibility visibility = menu->Visibility();
        if (visibility == EMenuVisibility::Showing || visibility == EMenuVisibility::Shown ||
            UIManager::InternalInst()->IsNext(*menu)) {
            return true;
        }
    }
    const Ref<BuildableManager> buildables = trapPlacing->BuildingManager();
    return buildables && buildables->TrapIsSelected();
}

bool TutorialBuild::IsShipMenuOpen() {
    if (UIManager::IsActive<ShipModulesMenu>(false) || UIManager::IsActive<ShipTrapsMenu>(false) ||
        UIManager::IsActive<RewardsMenu>(false)) {
        return true;
    }
    const Ref<GameItemMainInfoScreen> itemScreen = GameItemMainInfoScreen::Instance();
    return itemScreen && UIManager::IsActive<GameItemMainInfoScreen>(true) && itemScreen->IsShownFromShipMenu();
}

bool TutorialBuild::IsItemMenuVisible(const BaseGameItemConfig* config) {
    const Ref<GameItemMainInfoScreen> itemScreen = GameItemMainInfoScreen::Instance();
    return itemScreen && UIManager::IsActive<GameItemMainInfoScreen>(true) && itemScreen->IsShowingItem(config);
}

// The screen test of `IsShipMenuOpen` with the origin reversed, so one open item screen counts for
// the ship or for the trap, not for both.
bool TutorialBuild::IsTrapUpgradeOpen() {
    const Ref<GameItemMainInfoScreen> itemScreen = GameItemMainInfoScreen::Instance();
    return itemScreen && UIManager::IsActive<GameItemMainInfoScreen>(true) && !itemScreen->IsShownFromShipMenu();
}

// Both minimums must be reached: with 1 barricade and 2 traps expected, 1 and 3 pass, but 0 and 5
// do not.
bool TutorialBuild::CountsMet(int expectedBarricades, int expectedTraps) {
    return Tutorial::TrapCount >= expectedTraps && Tutorial::BarricadeCount >= expectedBarricades;
}

} // namespace Vantreel
