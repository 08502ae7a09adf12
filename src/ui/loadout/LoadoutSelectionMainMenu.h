#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// The last screen before a fight, where the player settles the hero, weapon, consumables and companion, and starts.
class LoadoutSelectionMainMenu final : public UIMenu<LoadoutSelectionMainMenu> {
    REFLECTED(LoadoutSelectionMainMenu, UIMenu<LoadoutSelectionMainMenu>);
};

} // namespace Vantreel
