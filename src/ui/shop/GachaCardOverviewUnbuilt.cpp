#include "ui/shop/GachaCardOverview.h"

namespace Vantreel {

REFLECT(GachaCardOverview, type) {}

[[gnu::weak]] void GachaCardOverview::Clean() {
    NotBuiltYet("GachaCardOverview::Clean");
}

} // namespace Vantreel
