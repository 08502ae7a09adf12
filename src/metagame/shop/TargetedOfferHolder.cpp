/*
 * Gives the open offers and their start times the names they have in JSON.
 */
#include "metagame/shop/TargetedOfferHolder.h"

#include "engine/json/JsonBinding.h"

namespace Vantreel {

JSON_MEMBERS(TargetedOfferHolder, json) {
    json.MEMBER(ActiveTargetedOffers, "activeTargetedOffers");
    json.MEMBER(TimeLimitedOfferStartTimes, "timeLimitedOfferStartTimes");
}

} // namespace Vantreel
