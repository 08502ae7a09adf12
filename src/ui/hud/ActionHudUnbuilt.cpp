/*
 * Gives ActionHud an empty reflection and a weak UpdateDefenseBar that only reports itself
 * unbuilt.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "ui/hud/ActionHud.h"

namespace Vantreel {

REFLECT(ActionHud, type) {}

[[gnu::weak]] void ActionHud::UpdateDefenseBar(float, int) {
    NotBuiltYet("ActionHud::UpdateDefenseBar");
}

} // namespace Vantreel
