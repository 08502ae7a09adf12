#include "game/building/ConsumableConfig.h"

namespace Vantreel {

REFLECT(ConsumableConfig, type) {}

} // namespace Vantreel
