#pragma once

#include "ui/menus/PlayerProfileSensitiveMenu.h"

namespace Vantreel {

/// The workbench's weapons.
class ShipWeaponMenu final : public PlayerProfileSensitiveMenu<ShipWeaponMenu> {
    REFLECTED(ShipWeaponMenu, PlayerProfileSensitiveMenu<ShipWeaponMenu>);

private:
    void OnPlayerStateChangedEvent(const PlayerStateChangedEvent& eventData) override;
    Ref<UIList> GetItemList() override;
};

} // namespace Vantreel
