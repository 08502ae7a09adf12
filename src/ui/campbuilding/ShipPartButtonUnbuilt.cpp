/*
 * Weak bodies that strong definitions replace: Select calls NotBuiltYet, and updating does
 * nothing.
 */
#include "ui/campbuilding/ShipPartButton.h"

namespace Vantreel {

REFLECT(ShipPartButton, type) {}

[[gnu::weak]] void ShipPartButton::Select() {
    NotBuiltYet("ShipPartButton::Select");
}

[[gnu::weak]] void ShipPartButton::WhenUpdated() {}

} // namespace Vantreel
