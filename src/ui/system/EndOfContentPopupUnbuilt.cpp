/*
 * Registers EndOfContentPopup for reflection, with no fields or handlers listed.
 */
#include "ui/system/EndOfContentPopup.h"

namespace Vantreel {

REFLECT(EndOfContentPopup, type) {}

} // namespace Vantreel
