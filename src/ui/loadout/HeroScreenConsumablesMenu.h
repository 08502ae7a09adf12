#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// The choice of a consumable.
class HeroScreenConsumablesMenu final : public UIMenu<HeroScreenConsumablesMenu> {
    REFLECTED(HeroScreenConsumablesMenu, UIMenu<HeroScreenConsumablesMenu>);
};

} // namespace Vantreel
