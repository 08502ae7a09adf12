#include "ui/campbuilding/InstantBuyMenu.h"

namespace Vantreel {

REFLECT(InstantBuyMenu, type) {}

} // namespace Vantreel
