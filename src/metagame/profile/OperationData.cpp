/*
 * Fills the argument structs of the item operations from shared items. Members that a constructor
 * does not name keep their defaults from the header, so an instant boost has a gem limit of 0.
 */
#include "metagame/profile/OperationData.h"

#include "metagame/items/CampItem.h"

namespace Vantreel {

UpgradeCampItemData::UpgradeCampItemData(Shared<Vantreel::CampItem> campItem, std::string campId, bool isInstantFinish)
    : CampItem(std::move(campItem)), CampId(std::move(campId)), IsInstantFinish(isInstantFinish) {}

// The type of the last argument picks the overload: `true` asks for an instant finish, while `5`
// sets a limit of 5 gems and leaves `IsInstantFinish` false.
UpgradeCampItemData::UpgradeCampItemData(Shared<Vantreel::CampItem> campItem, std::string campId, int maxPremium)
    : CampItem(std::move(campItem)), CampId(std::move(campId)), MaxPremiumCurrencyForMissingResources(maxPremium) {}

// Reads the layout id through `campItem`, which therefore must not be null.
UpgradeCampItemData::UpgradeCampItemData(const Shared<Vantreel::CampItem>& campItem, bool isInstantFinish)
    : UpgradeCampItemData(campItem, campItem->CampLayoutId, isInstantFinish) {}

UpgradeInventoryItemData::UpgradeInventoryItemData(const Shared<InventoryItem>& item, int maxPremium)
    : ItemConfigId(item->ConfigId), LocalItem(item), MaxPremiumCurrencyForMissingResources(maxPremium) {}

PurchaseInventoryItemData::PurchaseInventoryItemData(const Shared<InventoryItem>& item, bool inAction, int maxPremium,
                                                     int amount)
    : ItemConfigId(item->ConfigId),
      Amount(amount),
      PremiumCurrencyAsMainResource(inAction),
      MaxPremiumCurrencyForMissingResources(maxPremium) {}

} // namespace Vantreel
