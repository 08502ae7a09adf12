#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/building/Trap.h"

namespace Vantreel {

REFLECT(Trap, type) {}

} // namespace Vantreel
