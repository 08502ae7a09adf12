#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// The loadout before a fight.
class HeroScreenMenu final : public UIMenu<HeroScreenMenu> {
    REFLECTED(HeroScreenMenu, UIMenu<HeroScreenMenu>);
};

} // namespace Vantreel
