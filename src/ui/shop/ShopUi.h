#pragma once

#include "metagame/shop/ShopItemConfig.h"

namespace Vantreel {

/// The shop of in-game currencies and offers.
class ShopUi final {
public:
    ShopUi() = delete;

    /// Opens the shop at a category, with or without its line of explanation.
    static void Show(ShopCategory category, bool showInfoText);
    /// The shop is on screen.
    static bool IsShown();
};

} // namespace Vantreel
