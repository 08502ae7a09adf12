/*
 * Registers ExitGamePopup for reflection without listing fields or handlers.
 */
#include "ui/system/ExitGamePopup.h"

namespace Vantreel {

REFLECT(ExitGamePopup, type) {}

} // namespace Vantreel
