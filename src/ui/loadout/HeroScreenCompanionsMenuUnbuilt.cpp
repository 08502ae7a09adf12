#include "ui/loadout/HeroScreenCompanionsMenu.h"

namespace Vantreel {

REFLECT(HeroScreenCompanionsMenu, type) {}

} // namespace Vantreel
