#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Shared.h"
#include "engine/http/HttpRequest.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"
#include "engine/math/Random.h"
#include "engine/time/Clock.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The traffic of one resource path. Times are in milliseconds.
struct EndpointInfo {
    JSON_RECORD(EndpointInfo);

    /// From sending the headers to the answer, and from making the request to sending the headers.
    struct Timing {
        TimeSpan Latency;
        TimeSpan SendLatency;
    };

    int TotalCount = 0;
    int RetryCount = 0;
    int ErrorCount = 0;
    /// Stays 0: a time-out counts as an error.
    int TimeoutCount = 0;
    /// Requests whose answer never came.
    int TrackingIssueCount = 0;
    double MinLatency = std::numeric_limits<double>::max();
    double MaxLatency = std::numeric_limits<double>::lowest();
    double MinSendLatency = std::numeric_limits<double>::max();
    double MaxSendLatency = std::numeric_limits<double>::lowest();
    double TotalTime = 0;
    double TotalSendLatency = 0;
    std::int64_t MinDownloadedBytes = std::numeric_limits<std::int64_t>::max();
    std::int64_t MaxDownloadedBytes = std::numeric_limits<std::int64_t>::min();
    std::int64_t TotalDownloadedBytes = 0;

    double AverageLatency() const;
    double AverageSendLatency() const;
    std::int64_t AverageSizeInBytes() const;

    /// There is no timing for a request whose headers never left.
    void AddSample(std::optional<Timing> timing, std::int64_t bytes, bool retry, bool error);
};

/// Measures the requests that are registered with it. Safe on any thread.
class NetworkTrackerImplementation {
public:
    /// The tracker must outlive the request.
    void TrackRequest(HttpRequest& request, std::optional<std::string> resourcePath);
    Json GetTrackingData();
    void Reset();

private:
    static constexpr int InvalidTag = -1;
    static constexpr std::size_t HistogramBuckets = 1000;

    /// One entry of the pool; free while its tag is invalid.
    struct TrackedRequest {
        std::string Uri;
        TimeSpan CreationTime;
        TimeSpan StartTime;
        int Tag = InvalidTag;
        bool Retry = false;
        bool Started = false;
    };

    /// The entry of a request's present attempt.
    struct Attempt {
        std::string Path;
        std::size_t Index = 0;
        int Tag = InvalidTag;
    };

    std::size_t AddRequest(std::string path, int tag);
    void MakeRoom();
    void StartRequest(Attempt& attempt);
    void OnRequestCallback(const Attempt& attempt, const HttpRequest& request);
    void Sample(const TrackedRequest& entry, const HttpRequest& request);
    void CheckForTimeouts();
    void Free(std::size_t index);

    /// Re-entrant, because an error logged here is sent to the server by a request that is tracked in its turn.
    std::recursive_mutex _Mutex;
    Stopwatch _Stopwatch = Stopwatch::StartNew();
    Random _Random;
    std::vector<TrackedRequest> _RequestTrackingInfo;
    std::vector<std::size_t> _FreeRequestTrackingInfo;
    OrderedMap<std::string, EndpointInfo> _EndpointStats;
    std::array<std::uint32_t, HistogramBuckets> _LatencyHistogram{};
    bool _ErrorOnce = true;
    bool _OverflowErrorOnce = true;
};

/// Statistics of the game's HTTP traffic, which the application reports and resets when it is paused.
namespace NetworkTracker {

/// Counts the request under `resourcePath`, or under its address's path, and gives it back.
Shared<HttpRequest> Track(Shared<HttpRequest> request, std::optional<std::string> resourcePath = std::nullopt);

/// The telemetry event "ConnectionStats".
Json GetTrackingData();

/// Forgets the statistics; running requests are still counted when they end.
void Reset();

} // namespace NetworkTracker
} // namespace Vantreel
