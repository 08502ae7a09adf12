#pragma once

#include "metagame/shop/ShopItemConfig.h"

namespace Vantreel {

/// Where the shop opens.
struct ShopUiModel {
    ShopCategory StartCategory = ShopCategory::None;
    bool ShowInfoText = false;
};

/// The shop of in-game currencies and offers.
class ShopUi final {
public:
    ShopUi() = delete;

    static void Show(ShopUiModel model);
    /// The shop is on screen.
    static bool IsShown();
};

} // namespace Vantreel
