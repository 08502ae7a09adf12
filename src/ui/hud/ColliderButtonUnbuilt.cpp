/*
 * A weak `Action` that only reports itself as not built, so that a strong definition wins at link
 * time.
 */
#include "ui/hud/ColliderButton.h"

namespace Vantreel {

REFLECT(ColliderButton, type) {}

[[gnu::weak]] void ColliderButton::Action() {
    NotBuiltYet("ColliderButton::Action");
}

} // namespace Vantreel
