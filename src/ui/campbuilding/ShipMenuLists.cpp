/*
 * Shared helpers that query the client profile for items of one type and push them, or a scroll
 * reset, into widgets that may be null.
 */
#include "ui/campbuilding/ShipMenuLists.h"

#include "engine/ui/controls/ScrollView.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/menus/UIList.h"
#include "ui/shop/rewards/RewardsMenu.h"

namespace Vantreel::ShipMenuLists {

std::vector<Shared<InventoryItem>> ItemsOf(EItemType type, const std::function<bool(const InventoryItem&)>& keep) {
    // Calling an empty std::function throws, so a missing `keep` is tested first and lets through
    // each item of the type.
    return PlayerProfile::Client().FindAllInventoryItems(
        [type, keep](const InventoryItem& item) { return item.Type() == type && (!keep || keep(item)); });
}

void Show(UIList* list, const std::vector<Shared<InventoryItem>>& items) {
    if (list) {
        list->Show(items);
    }
}

void ScrollToStart(ScrollView* scroll) {
    if (scroll) {
        scroll->SetNormalizedPosition(Vector2());
    }
}

void CollectUncollected(EItemType type) {
    RewardsMenu::CollectAllUncollectedUpgrades(type);
}

} // namespace Vantreel::ShipMenuLists
