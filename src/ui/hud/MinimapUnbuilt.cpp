/*
 * Gives RefreshLanes a weak body, which a strong definition replaces at link time.
 */
#include "ui/hud/Minimap.h"

namespace Vantreel {

REFLECT(Minimap, type) {}

[[gnu::weak]] void Minimap::RefreshLanes() {
    NotBuiltYet("Minimap::RefreshLanes");
}

} // namespace Vantreel
