#include "ui/campbuilding/BuyBuilderMenu.h"

namespace Vantreel {

REFLECT(BuyBuilderMenu, type) {}

} // namespace Vantreel
