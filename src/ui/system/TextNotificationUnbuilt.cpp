/*
 * Gives TextNotification a reflection entry that lists no fields.
 */
#include "ui/system/TextNotification.h"

namespace Vantreel {

REFLECT(TextNotification, type) {}

} // namespace Vantreel
