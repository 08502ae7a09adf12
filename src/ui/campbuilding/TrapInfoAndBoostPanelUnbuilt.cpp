#include "ui/campbuilding/TrapInfoAndBoostPanel.h"

namespace Vantreel {

REFLECT(TrapInfoAndBoostPanel, type) {}

} // namespace Vantreel
