#include "ui/shop/BuyGemsPopup.h"

namespace Vantreel {

REFLECT(BuyGemsPopup, type) {}

} // namespace Vantreel
