#include "ui/loadout/HeroScreenWeaponsMenu.h"

namespace Vantreel {

REFLECT(HeroScreenWeaponsMenu, type) {}

} // namespace Vantreel
