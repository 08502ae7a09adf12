#pragma once

#include "metagame/items/GameItemConfigIdentifier.h"

// The arguments of the item operations. `MaxPremiumCurrencyForMissingResources` is the number of gems that the player
// has agreed to spend on whatever is lacking.

namespace Vantreel {

class CampItem;
class InventoryItem;

/// Places a trap that so far stands only on the client.
struct PlaceCampItemData {
    Shared<CampItem> LocalItem;
    std::string CampId;
    int MaxPremiumCurrencyForMissingResources = 0;
};

/// Boosts a camp item, over time or at once.
struct UpgradeCampItemData {
    UpgradeCampItemData(Shared<Vantreel::CampItem> campItem, std::string campId, bool isInstantFinish);
    UpgradeCampItemData(Shared<Vantreel::CampItem> campItem, std::string campId, int maxPremium);
    /// In the camp where the item stands.
    UpgradeCampItemData(const Shared<Vantreel::CampItem>& campItem, bool isInstantFinish);

    Shared<Vantreel::CampItem> CampItem;
    std::string CampId;
    bool IsInstantFinish = false;
    int MaxPremiumCurrencyForMissingResources = 0;
};

/// Sells a camp item, or cancels its boost.
struct SellCampItemData {
    Shared<Vantreel::CampItem> CampItem;
    std::string CampId;
};

/// Starts an inventory item's upgrade.
struct UpgradeInventoryItemData {
    explicit UpgradeInventoryItemData(const Shared<InventoryItem>& item, int maxPremium = 0);

    GameItemConfigIdentifier ItemConfigId;
    Shared<InventoryItem> LocalItem;
    int MaxPremiumCurrencyForMissingResources = 0;
};

/// Buys consumables.
struct PurchaseInventoryItemData {
    PurchaseInventoryItemData(const Shared<InventoryItem>& item, bool inAction, int maxPremium = 0, int amount = 1);

    GameItemConfigIdentifier ItemConfigId;
    int Amount = 1;
    /// During a fight the price is in gems.
    bool PremiumCurrencyAsMainResource = false;
    int MaxPremiumCurrencyForMissingResources = 0;
};

} // namespace Vantreel
