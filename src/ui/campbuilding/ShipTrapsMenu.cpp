/*
 * Fills the trap list from the player's items and keeps it current while the menu is open. Showing
 * the menu and player state changes both lead to Refresh, which asks ListedItems for a filtered,
 * sorted list and hands it to ShipMenuLists.
 */
#include "ui/campbuilding/ShipTrapsMenu.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "engine/ui/controls/ScrollView.h"
#include "metagame/items/GameItemConfig.h"
#include "ui/campbuilding/ShipMenuLists.h"
#include "ui/menus/items/UIItemSortingUtils.h"

namespace Vantreel {

REFLECT(ShipTrapsMenu, type) {
    type.FIELD(ItemsList).FIELD(Scroll).FIELD(BarricadeConfig);
}

std::vector<Shared<InventoryItem>> ShipTrapsMenu::ListedItems() const {
    // Templates cannot name the design data; the global configuration names the barricade then.
    const Ref<GameItemConfig> barricade = BarricadeConfig.IsNullOrEmpty()
                                              ? MetaGameGlobalConfig::Instance()->BarricadeConfig
                                              : BarricadeConfig.Load<GameItemConfig>();
    std::vector<Shared<InventoryItem>> items =
        ShipMenuLists::ItemsOf(EItemType::Trap, [barricade](const InventoryItem& item) {
            // True keeps the item. With no barricade configured in either place, nothing is
            // filtered and every trap stays.
            return !barricade || item.ConfigId != BaseGameItemConfig::IdOf(barricade);
        });
    return UIItemSortingUtils::SortInventoryItems(items);
}

void ShipTrapsMenu::Refresh() {
    ShipMenuLists::Show(ItemsList.Get(), ListedItems());
}

void ShipTrapsMenu::ScrollToStart() {
    ShipMenuLists::ScrollToStart(Scroll.Get());
}

void ShipTrapsMenu::OnShowing() {
    Super::OnShowing();
    Refresh();
}

void ShipTrapsMenu::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {
    // An inactive menu skips the event, since OnShowing refreshes the list when it next opens.
    if (IsActiveAndEnabled()) {
        Refresh();
        ShipMenuLists::CollectUncollected(EItemType::Trap);
    }
}

} // namespace Vantreel
