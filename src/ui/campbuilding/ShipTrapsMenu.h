#pragma once

#include "ui/menus/PlayerProfileSensitiveMenu.h"

namespace Vantreel {

/// The foundry's traps, to build and upgrade.
class ShipTrapsMenu final : public PlayerProfileSensitiveMenu<ShipTrapsMenu> {
    REFLECTED(ShipTrapsMenu, PlayerProfileSensitiveMenu<ShipTrapsMenu>);

private:
    void OnPlayerStateChangedEvent(const PlayerStateChangedEvent& eventData) override;
    Ref<UIList> GetItemList() override;
};

} // namespace Vantreel
