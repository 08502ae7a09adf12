#include "ui/hud/RevivePopup.h"

namespace Vantreel {

REFLECT(RevivePopup, type) {}

} // namespace Vantreel
