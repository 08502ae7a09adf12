/*
 * Registers EnterPlayernamePopUp for reflection without listing fields or handlers.
 */
#include "ui/system/EnterPlayernamePopUp.h"

namespace Vantreel {

REFLECT(EnterPlayernamePopUp, type) {}

} // namespace Vantreel
