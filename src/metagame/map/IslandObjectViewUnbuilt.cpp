#include "metagame/map/IslandObjectView.h"

namespace Vantreel {

REFLECT(IslandObjectView, type) {}

} // namespace Vantreel
