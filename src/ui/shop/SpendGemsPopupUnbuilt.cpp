#include "ui/shop/SpendGemsPopup.h"

namespace Vantreel {

REFLECT(SpendGemsPopup, type) {}

} // namespace Vantreel
