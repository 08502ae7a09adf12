/*
 * Passes a click to the base handler only while it is unused.
 */
#include "ui/hud/ButtonExt.h"

namespace Vantreel {

REFLECT(ButtonExt, type) {}

void ButtonExt::OnPointerClick(PointerEventData& event) {
    if (!event.Used) {
        UIButtonBase::OnPointerClick(event);
    }
}

} // namespace Vantreel
