/*
 * Weak fallbacks for two ShipWeaponMenu overrides; a strong definition wins at link time.
 * GetItemList returns a null reference.
 */
#include "ui/campbuilding/ShipWeaponMenu.h"

namespace Vantreel {

REFLECT(ShipWeaponMenu, type) {}

[[gnu::weak]] void ShipWeaponMenu::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {
    NotBuiltYet("ShipWeaponMenu::OnPlayerStateChangedEvent");
}

[[gnu::weak]] auto ShipWeaponMenu::GetItemList() -> Ref<UIList> {
    NotBuiltYet("ShipWeaponMenu::GetItemList");
    return {};
}

} // namespace Vantreel
