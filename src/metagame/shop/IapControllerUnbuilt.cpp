/*
 * Weak fallback for the catalogue filter: it calls no predicate and returns an empty list.
 */
#include "metagame/shop/IapController.h"

namespace Vantreel {

[[gnu::weak]] auto IapController::GetFilteredItemsBy(Callback<bool(const ShopItem&)>) const
    -> std::vector<Shared<ShopItem>> {
    NotBuiltYet("IapController::GetFilteredItemsBy");
    return {};
}

} // namespace Vantreel
