/*
 * Supplies a weak LoadIslandMenu, which yields to a strong definition at link time.
 */
#include "metagame/map/GS_IslandMenu.h"

namespace Vantreel {

REFLECT(GS_IslandMenu, type) {}

[[gnu::weak]] void GS_IslandMenu::LoadIslandMenu() {
    NotBuiltYet("GS_IslandMenu::LoadIslandMenu");
}

} // namespace Vantreel
