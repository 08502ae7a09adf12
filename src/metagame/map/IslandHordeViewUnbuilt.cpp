/*
 * Registers IslandHordeView for reflection, adding no fields of its own.
 */
#include "metagame/map/IslandHordeView.h"

namespace Vantreel {

REFLECT(IslandHordeView, type) {}

} // namespace Vantreel
