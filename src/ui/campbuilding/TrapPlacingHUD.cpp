#include "ui/campbuilding/TrapPlacingHUD.h"

#include "game/building/BuildableManager.h"

namespace Vantreel {

REFLECT(TrapPlacingHUD, type) {
    type.FIELD(BuildManager).FIELD(OpenTrapMenuButtonRoot);
}

} // namespace Vantreel
