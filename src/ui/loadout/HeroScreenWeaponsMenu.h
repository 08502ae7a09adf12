#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// The choice of a weapon.
class HeroScreenWeaponsMenu final : public UIMenu<HeroScreenWeaponsMenu> {
    REFLECTED(HeroScreenWeaponsMenu, UIMenu<HeroScreenWeaponsMenu>);
};

} // namespace Vantreel
