#include "ui/menus/UIBase.h"

namespace Vantreel {

REFLECT(UIBase, type) {}

} // namespace Vantreel
