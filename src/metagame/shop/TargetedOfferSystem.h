#pragma once

#include "metagame/shop/ETriggerType.h"

namespace Vantreel {

class ShopItem;

/// Shows special offers at chosen moments of play. The server says which offers are open to the player; what has been
/// shown, and when, is kept in the server savegame.
class TargetedOfferSystem {
public:
    TargetedOfferSystem() = delete;

    /// Picks the best offer for this moment and shows it once the screen is free. If and only if there is one, this
    /// gives true and `onDone` runs, when its pop-up has closed.
    static bool Trigger(ETriggerType type, Callback<void()> onDone = {});

    /// By the trigger's conditions, the log-in rhythm, the frequency and the cooldown.
    static bool IsTriggerCurrentlyAvailable(const ShopItem& shopItem, ETriggerType type);

    /// Despite its name, true when the screen is free.
    static bool IsBlockedByOtherUi();

    /// The number that the offer's next showing for that trigger would have.
    static int GetTriggerAmount(const ShopItem& shopItem, ETriggerType type);
    static void SaveTriggerAmount(const ShopItem& shopItem, ETriggerType type);
    static void SaveOfferTriggeredTimestamp(const ShopItem& shopItem);

private:
    static std::vector<Shared<ShopItem>> FindCandidates(ETriggerType type);
    static Routine ShowWhenScreenIsFree(Shared<ShopItem> offer, ETriggerType type, Callback<void()> onDone);
};

} // namespace Vantreel
