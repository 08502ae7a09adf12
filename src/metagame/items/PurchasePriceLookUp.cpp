/*
 * Ties a price in cents to a shop offer and writes the offer to JSON as its GUID.
 */
#include "metagame/items/PurchasePriceLookUp.h"

#include "engine/json/JsonBinding.h"
#include "metagame/shop/ShopItemConfig.h"

namespace Vantreel {

REFLECT(PurchasePriceLookUp, type) {
    type.FIELD(ShopItemConfig).FIELD(PriceInUSD);
}

JSON_MEMBERS(PurchasePriceLookUp, json) {
    json.MEMBER(PriceInUSD, "price");
    json.WriteOnly("shopItemConfigId", &PurchasePriceLookUp::ItemConfigId);
}

std::string PurchasePriceLookUp::ItemConfigId() const {
    return ShopItemConfig ? ShopItemConfig->GUID : std::string();
}

void PurchasePriceLookUp::SetItemConfigId(const std::string& guid) {
    // The qualifier is needed because the field `ShopItemConfig` hides the class of the same name
    // here.
    ShopItemConfig = Vantreel::ShopItemConfig::FindByGuid(guid);
}

} // namespace Vantreel
