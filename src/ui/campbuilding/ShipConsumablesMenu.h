#pragma once

#include "ui/menus/PlayerProfileSensitiveMenu.h"

namespace Vantreel {

/// The laboratory's consumables.
class ShipConsumablesMenu final : public PlayerProfileSensitiveMenu<ShipConsumablesMenu> {
    REFLECTED(ShipConsumablesMenu, PlayerProfileSensitiveMenu<ShipConsumablesMenu>);

private:
    void OnPlayerStateChangedEvent(const PlayerStateChangedEvent& eventData) override;
    Ref<UIList> GetItemList() override;
};

} // namespace Vantreel
