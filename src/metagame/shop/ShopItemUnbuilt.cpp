/*
 * Weak fallbacks that report their own name through `NotBuiltYet`. They return false or an empty
 * optional, which callers read as an offer that is inactive and has no end date.
 */
#include "metagame/shop/ShopItem.h"

namespace Vantreel {

[[gnu::weak]] auto ShopItem::IsTimeLimitedOffer() const -> bool {
    NotBuiltYet("ShopItem::IsTimeLimitedOffer");
    return {};
}

[[gnu::weak]] auto ShopItem::IsActiveFor(const PlayerProfile&) const -> bool {
    NotBuiltYet("ShopItem::IsActiveFor");
    return {};
}

[[gnu::weak]] auto ShopItem::GetEndDateForLimitedOfferFor(const PlayerProfile&) const -> std::optional<DateTime> {
    NotBuiltYet("ShopItem::GetEndDateForLimitedOfferFor");
    return {};
}

} // namespace Vantreel
