/*
 * Weak bodies that give way to strong ones at link time: both call NotBuiltYet, and GetItemList
 * returns an empty reference.
 */
#include "ui/campbuilding/ShipModulesMenu.h"

namespace Vantreel {

REFLECT(ShipModulesMenu, type) {}

[[gnu::weak]] void ShipModulesMenu::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {
    NotBuiltYet("ShipModulesMenu::OnPlayerStateChangedEvent");
}

[[gnu::weak]] auto ShipModulesMenu::GetItemList() -> Ref<UIList> {
    NotBuiltYet("ShipModulesMenu::GetItemList");
    return {};
}

} // namespace Vantreel
