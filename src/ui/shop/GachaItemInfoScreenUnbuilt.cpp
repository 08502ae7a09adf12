/*
 * Registers GachaItemInfoScreen for reflection, with no fields or handlers listed.
 */
#include "ui/shop/GachaItemInfoScreen.h"

namespace Vantreel {

REFLECT(GachaItemInfoScreen, type) {}

} // namespace Vantreel
