#include "metagame/shop/ShopItemConfig.h"

#include "engine/json/JsonBinding.h"

namespace Vantreel {

REFLECT(ShopItemConfig, type) {
    type.FIELD(GUID).FIELD(ProductId);
}

JSON_MEMBERS(ShopItemConfig, json) {
    json.MEMBER(GUID, "guid");
    json.MEMBER(ProductId, "productId");
}

} // namespace Vantreel
