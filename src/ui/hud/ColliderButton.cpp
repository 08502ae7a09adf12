/*
 * A press runs the callback that was set, or does nothing while there is none.
 */
#include "ui/hud/ColliderButton.h"

namespace Vantreel {

REFLECT(ColliderButton, type) {}

void ColliderButton::Action() {
    if (ButtonAction) {
        ButtonAction();
    }
}

} // namespace Vantreel
