/*
 * Registers CreditsScreen for reflection, with no fields or handlers listed.
 */
#include "ui/system/CreditsScreen.h"

namespace Vantreel {

REFLECT(CreditsScreen, type) {}

} // namespace Vantreel
