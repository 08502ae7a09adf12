#pragma once

#include "ui/menus/PlayerProfileSensitiveMenu.h"

namespace Vantreel {

/// The bridge's modules of the ship.
class ShipModulesMenu final : public PlayerProfileSensitiveMenu<ShipModulesMenu> {
    REFLECTED(ShipModulesMenu, PlayerProfileSensitiveMenu<ShipModulesMenu>);

private:
    void OnPlayerStateChangedEvent(const PlayerStateChangedEvent& eventData) override;
    Ref<UIList> GetItemList() override;
};

} // namespace Vantreel
