#pragma once

#include "framework/content/WeakAssetReference.h"
#include "ui/menus/PlayerProfileSensitiveMenu.h"

namespace Engine {
class ScrollView;
}

namespace Vantreel {

class InventoryItem;

/// The foundry's menu: the player's traps, to upgrade; the barricade is left out.
class ShipTrapsMenu final : public PlayerProfileSensitiveMenu<ShipTrapsMenu> {
    REFLECTED(ShipTrapsMenu, PlayerProfileSensitiveMenu<ShipTrapsMenu>);

public:
    Ref<UIList> ItemsList;
    Ref<ScrollView> Scroll;
    /// The barricade, which the list leaves out.
    WeakAssetReference BarricadeConfig;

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
