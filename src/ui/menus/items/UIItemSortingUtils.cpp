/*
 * Orders item lists either by a numeric key or by position in a list of ship parts. Both sorts are
 * stable, so items that tie keep their previous order.
 */
#include "ui/menus/items/UIItemSortingUtils.h"

#include "game/building/ship/ShipPartsCollection.h"
#include "metagame/profile/PlayerProfile.h"

namespace Vantreel::UIItemSortingUtils {

int GetSortKey(const BaseGameItem& item) {
    if (!item.IsValid()) {
        return std::numeric_limits<int>::min();
    }
    // With a library key of 40, an unlocked and fully upgraded item gets 40, one that is only
    // locked 41, and one that is locked and below its top level 42. It can therefore tie with
    // items whose library key is one or two higher.
    return GameItemsLibrary::Instance().GetSortingKey(item.Config()) + (item.IsLocked() ? 1 : 0) +
           (item.Level != item.MaxLevel() ? 1 : 0);
}

Items& SortInventoryItems(Items& items) {
    std::ranges::stable_sort(items, {}, [](const Shared<InventoryItem>& item) { return GetSortKey(*item); });
    return items;
}

std::vector<Ref<GameItemConfig>> SortInventoryItems(const std::vector<Ref<GameItemConfig>>& configs) {
    Items owned;
    std::vector<Ref<GameItemConfig>> sorted;
    for (const Ref<GameItemConfig>& config : configs) {
        if (const Shared<InventoryItem> item = PlayerProfile::Client().FindInventoryItem(config)) {
            owned.push_back(item);
        } else {
            sorted.push_back(config);
        }
    }
    for (const Shared<InventoryItem>& item : SortInventoryItems(owned)) {
        // Inserting each item at the front reverses the ascending order: keys 10, 20, 30 end up as
        // 30, 20, 10, ahead of the configs not held. Equal keys are reversed too.
        sorted.insert(sorted.begin(), item->Config());
    }
    return sorted;
}

Items& SortByConfigs(Items& items, const std::vector<WeakAssetReference>& configsList) {
    std::ranges::stable_sort(
        items, {}, [&](const Shared<InventoryItem>& item) { return ConfigToListIndex(configsList, item->Config()); });
    return items;
}

int ConfigToListIndex(const std::vector<WeakAssetReference>& configList, Ref<GameItemConfig> itemConfig) {
    const auto found = std::ranges::find_if(configList, [&](const WeakAssetReference& part) {
        return ShipPartsCollection::Instance()->IsEqualToShipPart(itemConfig, part);
    });
    // The first match counts. As -1 is below every index, unlisted items sort to the front.
    return found == configList.end() ? -1 : static_cast<int>(found - configList.begin());
}

} // namespace Vantreel::UIItemSortingUtils
