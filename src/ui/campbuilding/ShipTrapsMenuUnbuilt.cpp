/*
 * Weak fallbacks for two ShipTrapsMenu overrides; a strong definition wins at link time.
 * GetItemList returns a null reference.
 */
#include "ui/campbuilding/ShipTrapsMenu.h"

namespace Vantreel {

REFLECT(ShipTrapsMenu, type) {}

[[gnu::weak]] void ShipTrapsMenu::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {
    NotBuiltYet("ShipTrapsMenu::OnPlayerStateChangedEvent");
}

[[gnu::weak]] auto ShipTrapsMenu::GetItemList() -> Ref<UIList> {
    NotBuiltYet("ShipTrapsMenu::GetItemList");
    return {};
}

} // namespace Vantreel
