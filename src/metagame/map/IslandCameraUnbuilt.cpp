/*
 * Registers IslandCamera for reflection, without fields or handlers.
 */
#include "metagame/map/IslandCamera.h"

namespace Vantreel {

REFLECT(IslandCamera, type) {}

} // namespace Vantreel
