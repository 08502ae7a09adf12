/*
 * Defines the overlay's overrides with bodies that only pass their own name to NotBuiltYet, so no
 * state is bound or shown and no field is reflected.
 */
#include "ui/loadout/CarouseItemOverlayUIElement.h"

namespace Vantreel {

REFLECT(CarouseItemOverlayUIElement, type) {}

void CarouseItemOverlayUIElement::WhenCreated() {
    NotBuiltYet("CarouseItemOverlayUIElement::WhenCreated");
}

void CarouseItemOverlayUIElement::SetModel(const Data&) {
    NotBuiltYet("CarouseItemOverlayUIElement::SetModel");
}

void CarouseItemOverlayUIElement::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {
    NotBuiltYet("CarouseItemOverlayUIElement::OnPlayerStateChangedEvent");
}

} // namespace Vantreel
