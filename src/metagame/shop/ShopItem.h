#pragma once

#include "engine/time/DateTime.h"
#include "framework/Vantreel.h"

namespace Vantreel {

class PlayerProfile;

/// One offer of the shop's catalogue.
class ShopItem {
public:
    bool IsTimeLimitedOffer() const;
    bool IsActiveFor(const PlayerProfile& profile) const;
    std::optional<DateTime> GetEndDateForLimitedOfferFor(const PlayerProfile& profile) const;
};

} // namespace Vantreel
