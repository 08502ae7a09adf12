#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// Offers to finish an upgrade at once.
class InstantBuyMenu final : public UIMenu<InstantBuyMenu> {
    REFLECTED(InstantBuyMenu, UIMenu<InstantBuyMenu>);
};

} // namespace Vantreel
