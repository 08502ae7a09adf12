#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// Asks whether to sell a trap.
class SellTrapMenu final : public UIMenu<SellTrapMenu> {
    REFLECTED(SellTrapMenu, UIMenu<SellTrapMenu>);
};

} // namespace Vantreel
