/*
 * Registers ResultScreenMenu for reflection with no fields or handlers listed.
 */
#include "ui/hud/ResultScreenMenu.h"

namespace Vantreel {

REFLECT(ResultScreenMenu, type) {}

} // namespace Vantreel
