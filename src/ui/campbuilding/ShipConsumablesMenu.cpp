/*
 * Lists the player's consumables in the order SortInventoryItems gives. Showing the menu fills the
 * list and resets the scroll, while a player state change refills it without calling
 * ScrollToStart, then collects finished consumable upgrades.
 */
#include "ui/campbuilding/ShipConsumablesMenu.h"

#include "engine/ui/controls/ScrollView.h"
#include "ui/campbuilding/ShipMenuLists.h"
#include "ui/menus/items/UIItemSortingUtils.h"

namespace Vantreel {

REFLECT(ShipConsumablesMenu, type) {
    type.FIELD(ItemsList).FIELD(Scroll);
}

std::vector<Shared<InventoryItem>> ShipConsumablesMenu::ListedItems() const {
    std::vector<Shared<InventoryItem>> items = ShipMenuLists::ItemsOf(EItemType::Consumable);
    return UIItemSortingUtils::SortInventoryItems(items);
}

void ShipConsumablesMenu::Refresh() {
    ShipMenuLists::Show(ItemsList.Get(), ListedItems());
}

void ShipConsumablesMenu::ScrollToStart() {
    ShipMenuLists::ScrollToStart(Scroll.Get());
}

void ShipConsumablesMenu::OnShowing() {
    Super::OnShowing();
    Refresh();
    ScrollToStart();
}

void ShipConsumablesMenu::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {
    // An inactive menu skips the work; OnShowing rebuilds the list anyway.
    if (IsActiveAndEnabled()) {
        Refresh();
        ShipMenuLists::CollectUncollected(EItemType::Consumable);
    }
}

} // namespace Vantreel
