#include "ui/loadout/HeroScreenConsumablesMenu.h"

namespace Vantreel {

REFLECT(HeroScreenConsumablesMenu, type) {}

} // namespace Vantreel
