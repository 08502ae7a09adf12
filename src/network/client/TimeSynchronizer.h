#pragma once

#include "engine/time/DateTime.h"
#include "network/rest/RestCallbacks.h"

namespace Vantreel {

/// Estimates the server's clock from the "Date" headers of ordinary exchanges, trusting the quickest of the last three.
/// The headers have whole seconds, so that is about how good the estimate is.
class TimeSynchronizer {
public:
    static constexpr const char* TimeFieldInHeaderName = "Date";

    /// Takes a sample from a request that has just ended, if both sides dated it.
    void SynchronizeTime(const RestResponse<>& response);

    /// The server's clock minus the device's.
    TimeSpan ServerTimeOffset() const { return _ServerTimeOffset; }

private:
    struct TimeEvent {
        DateTime ClientOut;
        DateTime ServerOut;
        DateTime ClientIn;

        TimeSpan Turnaround() const { return ClientIn - ClientOut; }
    };

    static constexpr std::size_t SampleCount = 3;

    std::vector<TimeEvent> _TimeEvents;
    std::size_t _NextSlot = 0;
    TimeSpan _ServerTimeOffset;
};

} // namespace Vantreel
