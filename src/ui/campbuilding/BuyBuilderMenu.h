#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// Offers another builder.
class BuyBuilderMenu final : public UIMenu<BuyBuilderMenu> {
    REFLECTED(BuyBuilderMenu, UIMenu<BuyBuilderMenu>);
};

} // namespace Vantreel
