/*
 * Each usable exchange fills the next slot of a small ring, and the offset is then worked out
 * again from the slot with the shortest round trip; an unusable one leaves the old offset
 * standing.
 */
#include "network/client/TimeSynchronizer.h"

#include "engine/time/Clock.h"
#include "network/rest/RestResponse.h"

namespace Vantreel {
namespace {

std::optional<DateTime> FindDateInHeader(const HttpHeaders& headers) {
    const auto date = DateTime::TryParse(headers.First(TimeSynchronizer::TimeFieldInHeaderName).value_or(""));
    return date == DateTime::MinValue() ? std::nullopt : date;
}

} // namespace

void TimeSynchronizer::SynchronizeTime(const RestResponse<>& response) {
    if (!response.Response()) {
        return;
    }
    const auto serverOut = FindDateInHeader(response.Response()->Headers);
    const auto clientOut = FindDateInHeader(response.Request->Headers);
    const DateTime clientIn = Clock::UtcNow();
    // A device clock set back during the request would give a negative turnaround, which would
    // beat every honest sample.
    if (!serverOut || !clientOut || clientIn <= *clientOut) {
        return;
    }

    // Grows with the samples up to three, so no unfilled entry, whose turnaround would be zero,
    // can win the search below.
    _TimeEvents.resize(std::max(_TimeEvents.size(), _NextSlot + 1));
    _TimeEvents[_NextSlot] = {*clientOut, *serverOut, clientIn};
    _NextSlot = (_NextSlot + 1) % SampleCount;

    const TimeEvent& best = *std::ranges::min_element(_TimeEvents, {}, &TimeEvent::Turnaround);
    _ServerTimeOffset = best.ServerOut - best.ClientIn;
}

} // namespace Vantreel
