#include "ui/campbuilding/StopUpgradeDialog.h"

namespace Vantreel {

REFLECT(StopUpgradeDialog, type) {}

} // namespace Vantreel
