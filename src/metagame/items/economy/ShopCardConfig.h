/*
 * Stores the sold card as an item reference and works out its id on demand, so there is no second
 * copy of the id to keep in step.
 */
#pragma once

#include "metagame/items/GameItemConfig.h"
#include "metagame/shop/ShopItemConfig.h"

namespace Vantreel {

/// An offer of one item's cards.
class ShopCardConfig final : public ShopItemConfig {
    REFLECTED(ShopCardConfig, ShopItemConfig);
    JSON_RECORD(ShopCardConfig);

public:
    Ref<GameItemConfig> CardConfig;

    GameItemConfigIdentifier CardConfigId() const { return BaseGameItemConfig::IdOf(CardConfig); }
    void SetCardConfigId(const GameItemConfigIdentifier& id);
};

} // namespace Vantreel
