#pragma once

#include "framework/content/WeakAssetReference.h"
#include "ui/menus/PlayerProfileSensitiveMenu.h"

namespace Engine {
class ScrollView;
}

namespace Vantreel {

class InventoryItem;

/// The bridge's menu: the other parts of the ship, to upgrade.
class ShipModulesMenu final : public PlayerProfileSensitiveMenu<ShipModulesMenu> {
    REFLECTED(ShipModulesMenu, PlayerProfileSensitiveMenu<ShipModulesMenu>);

public:
    Ref<UIList> ItemsList;
    Ref<ScrollView> Scroll;
    /// The order in which the parts are listed.
    std::vector<WeakAssetReference> ShowItemsOrder;

    /// The items that the menu lists, in its order.
    std::vector<Shared<InventoryItem>> ListedItems() const;
    void Refresh();
    void ScrollToStart();

private:
    void OnShowing() override;
    void OnPlayerStateChangedEvent(const PlayerStateChangedEvent& eventData) override;
    Ref<UIList> GetItemList() override { return ItemsList; }
};

} // namespace Vantreel
