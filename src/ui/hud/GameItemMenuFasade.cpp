/*
 * Chooses the screen for an item and treats the possible screens as one. `Show` looks the item up
 * in the client's profile, then opens either its information screen or the menu of the ship part
 * whose configuration it has. The other two calls go through the menus' instances and pass over
 * those that do not exist.
 */
#include "ui/hud/GameItemMenuFasade.h"

#include "framework/core/Dbg.h"
#include "game/building/ship/ShipPartsCollection.h"
#include "metagame/items/BaseGameItem.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/items/PlayerProfileInterfaceExtensions.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/campbuilding/ShipConsumablesMenu.h"
#include "ui/campbuilding/ShipModulesMenu.h"
#include "ui/campbuilding/ShipTrapsMenu.h"
#include "ui/campbuilding/ShipWeaponMenu.h"
#include "ui/loadout/GameItemMainInfoScreen.h"

namespace Vantreel {

namespace {

template <class Menu>
void UnloadAssetsOf() {
    if (const Ref<Menu> menu = Menu::Instance()) {
        menu->UnloadAssets();
    }
}

template <class Menu>
bool IsShowing() {
    const Ref<Menu> menu = Menu::Instance();
    return menu && menu->ShowingOrShown();
}

bool Matches(const WeakAssetReference& part, const BaseGameItemConfig& config) {
    // Compares addresses, so the part must load the very configuration object that the item holds;
    // an equal copy would not match. An empty reference is never loaded.
    return !part.IsNullOrEmpty() && part.Load<BaseGameItemConfig>().Get() == &config;
}

} // namespace

void GameItemMenuFasade::Show(const GameItemIdentifier& itemId, bool showItemMenu) {
    const Shared<BaseGameItem> item = PlayerProfileInterfaceExtensions::GetItem(PlayerProfile::Client(), itemId);
    if (!item || !item->Config()) {
        return;
    }
    if (showItemMenu) {
        GameItemMainInfoScreen::Show({.Item = item, .IsComeFromMenu = false});
        return;
    }
    const BaseGameItemConfig& config = *item->Config();
    // Without the collection no part can match, and the call ends in the error below.
    const Ref<ShipPartsCollection> parts = ShipPartsCollection::Instance();
    if (parts && Matches(parts->Bridge, config)) {
        ShipModulesMenu::Show();
    } else if (parts && Matches(parts->Foundry, config)) {
        ShipTrapsMenu::Show();
    } else if (parts && Matches(parts->Laboratory, config)) {
        ShipConsumablesMenu::Show();
    } else if (parts && Matches(parts->Workbench, config)) {
        ShipWeaponMenu::Show();
    } else {
        Dbg::Error("Selected ship part {0} doesn't have view and shouyld not be selectable", config.Name());
    }
}

// The information screen is left out here, although `IsShown` does count it.
void GameItemMenuFasade::UnloadAssets() {
    UnloadAssetsOf<ShipTrapsMenu>();
    UnloadAssetsOf<ShipModulesMenu>();
    UnloadAssetsOf<ShipConsumablesMenu>();
    UnloadAssetsOf<ShipWeaponMenu>();
}

// A new ship menu needs a place here as well as in `Show` and `UnloadAssets`.
bool GameItemMenuFasade::IsShown() {
    return IsShowing<GameItemMainInfoScreen>() || IsShowing<ShipTrapsMenu>() || IsShowing<ShipModulesMenu>() ||
           IsShowing<ShipConsumablesMenu>() || IsShowing<ShipWeaponMenu>();
}

} // namespace Vantreel
