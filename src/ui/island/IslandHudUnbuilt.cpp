#include "ui/island/IslandHud.h"

namespace Vantreel {

REFLECT(IslandHud, type) {}

} // namespace Vantreel
