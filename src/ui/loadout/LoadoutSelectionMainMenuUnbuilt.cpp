#include "ui/loadout/LoadoutSelectionMainMenu.h"

namespace Vantreel {

REFLECT(LoadoutSelectionMainMenu, type) {}

} // namespace Vantreel
