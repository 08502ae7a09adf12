#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class ShopItem;

/// A purchase has succeeded.
struct IapPurchaseProductSuccessfulSignal {
    Shared<ShopItem> PurchasedProduct;
};

/// The shop's catalogue and its purchases.
class IapController {
public:
    static IapController& Instance();

    /// In catalogue order.
    std::vector<Shared<ShopItem>> GetFilteredItemsBy(Callback<bool(const ShopItem&)> predicate) const;
};

} // namespace Vantreel
