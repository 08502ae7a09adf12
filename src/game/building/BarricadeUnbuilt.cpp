#include "game/building/Barricade.h"

namespace Vantreel {

REFLECT(BarricadeConfig, type) {
    type.FIELD(FixedBlockers);
}

REFLECT(Barricade, type) {}

} // namespace Vantreel
