#include "game/building/Barricade.h"

namespace Vantreel {

REFLECT(BarricadeConfig, type) {}

REFLECT(Barricade, type) {}

} // namespace Vantreel
