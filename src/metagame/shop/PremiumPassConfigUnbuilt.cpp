/*
 * Weak fallbacks that report their own name through `NotBuiltYet` and return an empty value; a
 * strong definition takes their place at link time.
 */
#include "metagame/shop/PremiumPassConfig.h"

namespace Vantreel {

REFLECT(PremiumPassConfig, type) {}

[[gnu::weak]] auto PremiumPassConfig::Instance() -> Ref<PremiumPassConfig> {
    NotBuiltYet("PremiumPassConfig::Instance");
    return {};
}

[[gnu::weak]] auto PremiumPassConfig::IsPremiumPassShopItem(const ShopItem&) const -> bool {
    NotBuiltYet("PremiumPassConfig::IsPremiumPassShopItem");
    return {};
}

} // namespace Vantreel
