#pragma once

#include "framework/content/WeakAssetReference.h"
#include "ui/menus/PlayerProfileSensitiveMenu.h"

namespace Engine {
class ScrollView;
}

namespace Vantreel {

class InventoryItem;

/// The laboratory's menu: the player's consumables, to upgrade.
class ShipConsumablesMenu final : public PlayerProfileSensitiveMenu<ShipConsumablesMenu> {
    REFLECTED(ShipConsumablesMenu, PlayerProfileSensitiveMenu<ShipConsumablesMenu>);

public:
    Ref<UIList> ItemsList;
    Ref<ScrollView> Scroll;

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
