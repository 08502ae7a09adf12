#pragma once

#include "metagame/items/GameItemConfigIdentifier.h"

namespace Vantreel {

class ConsumableConfig;

/// A consumable was spent. The server has not answered yet.
struct ConsumableUsedEvent {
    Ref<Vantreel::ConsumableConfig> ConsumableConfig;
};

/// The server refused to spend a consumable.
struct ItemCosumedErrorSignal {
    GameItemConfigIdentifier ItemConfigId;
};

/// The server refused to sell a consumable during a fight.
struct ItemPurchasedErrorSignal {
    GameItemConfigIdentifier ItemConfigId;
};

/// The server refused to unlock a companion during a fight.
struct CompanioUnlockErrorSignal {
    std::string CompanionId;
};

} // namespace Vantreel
