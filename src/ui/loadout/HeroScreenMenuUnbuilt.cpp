#include "ui/loadout/HeroScreenMenu.h"

namespace Vantreel {

REFLECT(HeroScreenMenu, type) {}

} // namespace Vantreel
