/*
 * Weak fallback that reports its name and returns false.
 */
#include "metagame/shop/ShopItemConfig.h"

namespace Vantreel {

[[gnu::weak]] auto ShopItemConfig::IsValid() const -> bool {
    NotBuiltYet("ShopItemConfig::IsValid");
    return {};
}

} // namespace Vantreel
