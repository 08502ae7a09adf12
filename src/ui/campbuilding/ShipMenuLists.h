#pragma once

#include "metagame/items/InventoryItem.h"
#include "metagame/items/ItemTypes.h"

namespace Engine {
class ScrollView;
}

namespace Vantreel {

class UIList;

/// What the four ship menus share: their lists of the player's items, and their scroll view.
namespace ShipMenuLists {

std::vector<Shared<InventoryItem>> ItemsOf(EItemType type, const std::function<bool(const InventoryItem&)>& keep = {});
void Show(UIList* list, const std::vector<Shared<InventoryItem>>& items);
void ScrollToStart(ScrollView* scroll);
/// The finished upgrades of that type that are not collected yet.
void CollectUncollected(EItemType type);

} // namespace ShipMenuLists

} // namespace Vantreel
