/*
 * Writes a card offer as its base shop item plus the card item's id, and finds the item again from
 * an id through the items library.
 */
#include "metagame/items/economy/ShopCardConfig.h"

#include "engine/json/JsonBinding.h"
#include "metagame/items/GameItemsLibrary.h"

namespace Vantreel {

REFLECT(ShopCardConfig, type) {
    type.FIELD(CardConfig);
}

JSON_MEMBERS(ShopCardConfig, json) {
    json.Extends<ShopItemConfig>();
    json.WriteOnly("cardConfigId", &ShopCardConfig::CardConfigId);
}

void ShopCardConfig::SetCardConfigId(const GameItemConfigIdentifier& id) {
    CardConfig = GameItemsLibrary::Instance().GetItem(id).As<GameItemConfig>();
}

} // namespace Vantreel
