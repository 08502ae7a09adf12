#include "ui/campbuilding/SellTrapMenu.h"

namespace Vantreel {

REFLECT(SellTrapMenu, type) {}

} // namespace Vantreel
