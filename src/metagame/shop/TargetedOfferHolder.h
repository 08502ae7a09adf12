#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/json/JsonRecord.h"
#include "engine/time/DateTime.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The offers that the server has opened for a player.
struct TargetedOfferHolder {
    JSON_RECORD(TargetedOfferHolder);

    std::vector<std::string> ActiveTargetedOffers;
    /// By the id of the shop item's config.
    OrderedMap<std::string, DateTime> TimeLimitedOfferStartTimes;
};

} // namespace Vantreel
