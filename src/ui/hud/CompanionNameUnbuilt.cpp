/*
 * Registers `CompanionName` for reflection without listing fields of it.
 */
#include "ui/hud/CompanionName.h"

namespace Vantreel {

REFLECT(CompanionName, type) {}

} // namespace Vantreel
