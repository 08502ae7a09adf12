#pragma once

#include "engine/json/JsonRecord.h"
#include "framework/Vantreel.h"

namespace Vantreel {

class ShopItemConfig;

/// What an offer of the shop is worth in real money.
struct PurchasePriceLookUp {
    REFLECTED_VALUE(PurchasePriceLookUp);
    JSON_RECORD(PurchasePriceLookUp);

    Ref<Vantreel::ShopItemConfig> ShopItemConfig;
    /// In cents.
    int PriceInUSD = 100;

    /// The offer's GUID; empty without an offer.
    std::string ItemConfigId() const;
    /// Searches the offers of the design data, ignoring case.
    void SetItemConfigId(const std::string& guid);
};

} // namespace Vantreel
