/*
 * Weak bodies, used when no strong ones are linked: both call NotBuiltYet, and GetItemList then
 * returns an empty reference.
 */
#include "ui/campbuilding/ShipConsumablesMenu.h"

namespace Vantreel {

REFLECT(ShipConsumablesMenu, type) {}

[[gnu::weak]] void ShipConsumablesMenu::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {
    NotBuiltYet("ShipConsumablesMenu::OnPlayerStateChangedEvent");
}

[[gnu::weak]] auto ShipConsumablesMenu::GetItemList() -> Ref<UIList> {
    NotBuiltYet("ShipConsumablesMenu::GetItemList");
    return {};
}

} // namespace Vantreel
