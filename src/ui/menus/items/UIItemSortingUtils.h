#pragma once

#include "framework/content/WeakAssetReference.h"
#include "metagame/items/InventoryItem.h"

/// The orders of the item lists of the camp and the ship.
namespace Vantreel::UIItemSortingUtils {

using Items = std::vector<Shared<InventoryItem>>;

/// Smaller for what is available sooner, for what is unlocked and for what is fully upgraded; least for an invalid
/// item.
int GetSortKey(const BaseGameItem& item);

/// In place, smallest key first.
Items& SortInventoryItems(Items& items);
/// Those that the player holds, largest key first, and then the others as given.
std::vector<Ref<GameItemConfig>> SortInventoryItems(const std::vector<Ref<GameItemConfig>>& configs);

/// In place, as the list of ship parts has them. Items that it lacks come first.
Items& SortByConfigs(Items& items, const std::vector<WeakAssetReference>& configsList);
/// -1 when no entry of the list is that ship part.
int ConfigToListIndex(const std::vector<WeakAssetReference>& configList, Ref<GameItemConfig> itemConfig);

} // namespace Vantreel::UIItemSortingUtils
