/*
 * Draws a random wait whose upper bound doubles with each retry up to a cap.
 */
#include "network/rest/RetryHandler.h"

#include "engine/math/Random.h"

namespace Vantreel {

int ExponentialJitterBackoff::GetOffset(int retry, int minWaitingInMs, int maxWaitingInMs) {
    static Random random;
    const float grown = std::ldexp(static_cast<float>(minWaitingInMs), retry);
    // Capped while still a float, as a large power might not fit an int. With the defaults, retry
    // 3 gives 4000, cut to 2500.
    const int upper = static_cast<int>(std::min(grown, static_cast<float>(maxWaitingInMs)));
    return random.Next(minWaitingInMs, std::max(upper, minWaitingInMs));
}

} // namespace Vantreel
