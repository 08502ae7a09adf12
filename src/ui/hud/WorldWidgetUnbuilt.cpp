#include "ui/hud/WorldWidget.h"

namespace Vantreel {

REFLECT(WorldWidget, type) {}

} // namespace Vantreel
