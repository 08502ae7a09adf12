#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

class ShopItem;

/// The gem pack on offer.
struct BuyGemsPopupModel {
    Shared<ShopItem> OfferedShopItem{};
};

/// Offers the one gem pack that best covers a shortage of gems, as a shop element of its own.
class BuyGemsPopup final : public UIMenu<BuyGemsPopup, BuyGemsPopupModel> {
    REFLECTED(BuyGemsPopup, UIMenu<BuyGemsPopup, BuyGemsPopupModel>);

public:
    using Data = BuyGemsPopupModel;
};

} // namespace Vantreel
