/*
 * Adds only the reflection entry; the base template supplies the behaviour.
 */
#include "ui/shop/cards/GachaItemInfoScreen.h"

namespace Vantreel {

REFLECT(GachaItemInfoScreen, type) {}

} // namespace Vantreel
