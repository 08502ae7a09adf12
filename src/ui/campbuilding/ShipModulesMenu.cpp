/*
 * Lists the ship parts other than cabin and hull, ordered by ShowItemsOrder. Showing the menu or a
 * player state change rebuilds the list from the client profile through ShipMenuLists; the state
 * change also collects finished ship part upgrades.
 */
#include "ui/campbuilding/ShipModulesMenu.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/building/ship/ShipPartsCollection.h"
#include "metagame/items/GameItemConfig.h"
#include "ui/campbuilding/ShipMenuLists.h"
#include "ui/menus/items/UIItemSortingUtils.h"

namespace Vantreel {

REFLECT(ShipModulesMenu, type) {
    type.FIELD(ItemsList).FIELD(Scroll).FIELD(ShowItemsOrder);
}

std::vector<Shared<InventoryItem>> ShipModulesMenu::ListedItems() const {
    // With ship parts switched off the list is empty, whatever the player owns.
    if (GlobalFeatureToggleConfig::Instance()->FeatureToggleDisableShipParts) {
        return {};
    }
    const Ref<ShipPartsCollection> parts = ShipPartsCollection::Instance();
    std::vector<Shared<InventoryItem>> items =
        ShipMenuLists::ItemsOf(EItemType::ShipPart, [parts](const InventoryItem& item) {
            // Without a parts collection nothing can be compared, so each ship part stays in.
            return !parts || (!parts->IsEqualToShipPart(item.Config(), parts->Cabin) &&
                              !parts->IsEqualToShipPart(item.Config(), parts->Hull));
        });
    return UIItemSortingUtils::SortByConfigs(items, ShowItemsOrder);
}

void ShipModulesMenu::Refresh() {
    ShipMenuLists::Show(ItemsList.Get(), ListedItems());
}

void ShipModulesMenu::ScrollToStart() {
    ShipMenuLists::ScrollToStart(Scroll.Get());
}

void ShipModulesMenu::OnShowing() {
    Super::OnShowing();
    // Unlike ShipConsumablesMenu, this does not call ScrollToStart afterwards.
    Refresh();
}

void ShipModulesMenu::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {
    if (IsActiveAndEnabled()) {
        Refresh();
        ShipMenuLists::CollectUncollected(EItemType::ShipPart);
    }
}

} // namespace Vantreel
