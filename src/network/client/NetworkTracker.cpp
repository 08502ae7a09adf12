/*
 * Counts and times HTTP requests per resource path and reports the totals as JSON. `TrackRequest`
 * reserves a pool entry and hooks two callbacks to the request: one stamps the start before the
 * headers go out, the other samples the result and frees the entry or keeps it for a retry.
 * Entries are reused, so a callback uses its index only while the tags match. One mutex guards the
 * shared state; the private helpers that take no lock expect it to be held.
 */
#include "network/client/NetworkTracker.h"

#include "engine/core/Immortal.h"
#include "engine/device/Device.h"
#include "engine/json/JsonBinding.h"
#include "framework/core/Dbg.h"
#include "network/client/NetworkUtils.h"

namespace Vantreel {
namespace {

constexpr TimeSpan TrackingTimeout{0, 1, 0};
constexpr int MaxPoolSize = 128;
// Ten milliseconds a bucket: 47 ms lands in bucket 4, and the last bucket, 999, takes everything
// from 9,990 ms up.
constexpr std::int64_t TicksPerBucket = 10 * TimeSpan::TicksPerMillisecond;

template <class T>
T Average(T total, int count) {
    return count < 1 ? 0 : total / count;
}

// The fields passed in start at the far ends of their range, so the first value sets both minimum
// and maximum.
template <class T>
void Accumulate(T value, T& min, T& max, T& total) {
    min = std::min(min, value);
    max = std::max(max, value);
    total += value;
}

} // namespace

JSON_MEMBERS(EndpointInfo, json) {
    json.MEMBER(TotalCount, "TotalCount");
    json.MEMBER(RetryCount, "RetryCount");
    json.MEMBER(ErrorCount, "ErrorCount");
    json.MEMBER(TimeoutCount, "TimeoutCount");
    json.MEMBER(TrackingIssueCount, "TrackingIssueCount");
    json.MEMBER(MinLatency, "MinLatency");
    json.MEMBER(MaxLatency, "MaxLatency");
    json.MEMBER(MinSendLatency, "MinSendLatency");
    json.MEMBER(MaxSendLatency, "MaxSendLatency");
    json.MEMBER(TotalTime, "TotalTime");
    json.MEMBER(TotalSendLatency, "TotalSendLatency");
    json.MEMBER(MinDownloadedBytes, "MinDownloadedBytes");
    json.MEMBER(MaxDownloadedBytes, "MaxDownloadedBytes");
    json.MEMBER(TotalDownloadedBytes, "TotalDownloadedBytes");
    json.WriteOnly("AverageLatency", &EndpointInfo::AverageLatency);
    json.WriteOnly("AverageSendLatency", &EndpointInfo::AverageSendLatency);
    json.WriteOnly("AverageSizeInBytes", &EndpointInfo::AverageSizeInBytes);
}

double EndpointInfo::AverageLatency() const {
    return Average(TotalTime, TotalCount - TimeoutCount);
}

double EndpointInfo::AverageSendLatency() const {
    return Average(TotalSendLatency, TotalCount - TimeoutCount);
}

// Failed requests add no bytes in `AddSample`, so they are left out of the divisor: three
// requests, one of them failed, with 600 bytes in total average 300.
std::int64_t EndpointInfo::AverageSizeInBytes() const {
    return Average(TotalDownloadedBytes, TotalCount - ErrorCount);
}

void EndpointInfo::AddSample(std::optional<Timing> timing, std::int64_t bytes, bool retry, bool error) {
    ++TotalCount;
    if (retry) {
        ++RetryCount;
    }
    if (error) {
        ++ErrorCount;
    } else {
        Accumulate(bytes, MinDownloadedBytes, MaxDownloadedBytes, TotalDownloadedBytes);
    }
    if (timing) {
        Accumulate(timing->Latency.TotalMilliseconds(), MinLatency, MaxLatency, TotalTime);
        Accumulate(timing->SendLatency.TotalMilliseconds(), MinSendLatency, MaxSendLatency, TotalSendLatency);
    }
}

void NetworkTrackerImplementation::TrackRequest(HttpRequest& request, std::optional<std::string> resourcePath) {
    const std::scoped_lock lock(_Mutex);
    // Both callbacks share one attempt, so a new index and tag set by `StartRequest` are what
    // `OnRequestCallback` sees.
    const auto attempt = std::make_shared<Attempt>(resourcePath.value_or(request.Address().LocalPath()));
    attempt->Tag = _Random.Next();
    attempt->Index = AddRequest(attempt->Path, attempt->Tag);
    request.BeforeHeaders.push_back([this, attempt](HttpRequest&) { StartRequest(*attempt); });
    request.Completed.push_back([this, attempt](HttpRequest& ended) { OnRequestCallback(*attempt, ended); });
}

std::size_t NetworkTrackerImplementation::AddRequest(std::string path, int tag) {
    // With every entry free, no stored time depends on the clock, so it can restart. While entries
    // are in use, a restart would falsify their latencies.
    if (_FreeRequestTrackingInfo.size() == _RequestTrackingInfo.size()) {
        _Stopwatch.Restart();
    }
    if (_FreeRequestTrackingInfo.empty()) {
        CheckForTimeouts();
    }
    if (_FreeRequestTrackingInfo.empty()) {
        MakeRoom();
    }
    const std::size_t index = _FreeRequestTrackingInfo.back();
    _FreeRequestTrackingInfo.pop_back();
    _RequestTrackingInfo[index] = {.Uri = std::move(path), .CreationTime = _Stopwatch.Elapsed(), .Tag = tag};
    return index;
}

// Called when no entry is free. The pool grows to 128 entries; after that a random one is taken
// from its request, whose end, if it was already sent, goes uncounted because the tag no longer
// matches.
void NetworkTrackerImplementation::MakeRoom() {
    if (std::ssize(_RequestTrackingInfo) < MaxPoolSize) {
        _RequestTrackingInfo.emplace_back();
        Free(_RequestTrackingInfo.size() - 1);
        return;
    }
    // The flag is cleared before logging, because the log may send a tracked request that lands
    // here again.
    if (std::exchange(_OverflowErrorOnce, false)) {
        Dbg::Error("TrackingInfoPool overflow. This should never happen!");
    }
    Free(_Random.Next(MaxPoolSize));
}

void NetworkTrackerImplementation::StartRequest(Attempt& attempt) {
    const std::scoped_lock lock(_Mutex);
    if (_RequestTrackingInfo[attempt.Index].Tag != attempt.Tag) {
        // The last attempt has been counted and its entry freed: the request is sent again, as an attempt of its own.
        attempt.Tag = _Random.Next();
        attempt.Index = AddRequest(attempt.Path, attempt.Tag);
        _RequestTrackingInfo[attempt.Index].Retry = true;
    }
    // Looked up only now, since `AddRequest` may grow the vector and move its entries.
    TrackedRequest& entry = _RequestTrackingInfo[attempt.Index];
    entry.StartTime = _Stopwatch.Elapsed();
    entry.Started = true;
}

void NetworkTrackerImplementation::OnRequestCallback(const Attempt& attempt, const HttpRequest& request) {
    const std::scoped_lock lock(_Mutex);
    const std::size_t index = attempt.Index;
    // Also turns away an attempt already counted, timed out or evicted, whose entry may belong to
    // another request by now.
    if (request.IsRunning() || _RequestTrackingInfo[index].Tag != attempt.Tag) {
        return;
    }
    try {
        Sample(_RequestTrackingInfo[index], request);
    } catch (const std::exception& exception) {
        if (std::exchange(_ErrorOnce, false)) {
            Dbg::Error("Exception while tracking request {0}", exception);
        }
    }

    if (NetworkUtils::GetResponseResult(request, nullptr) == ResponseResult::Retry) {
        // The entry keeps its creation time for the resend, so the next send latency also spans
        // this attempt.
        _RequestTrackingInfo[index].Retry = true;
        _RequestTrackingInfo[index].Started = false;
    } else {
        Free(index);
    }
}

void NetworkTrackerImplementation::Sample(const TrackedRequest& entry, const HttpRequest& request) {
    EndpointInfo& endpoint = _EndpointStats[entry.Uri];
    const bool isError = !request.Response() || !request.Response()->IsSuccess();
    const TimeSpan now = _Stopwatch.Elapsed();

    if (!entry.Started || !request.WasConnected()) {
        endpoint.AddSample(std::nullopt, request.Downloaded(), entry.Retry, isError);
    } else if (now > entry.StartTime) {
        const EndpointInfo::Timing timing{now - entry.StartTime, entry.StartTime - entry.CreationTime};
        endpoint.AddSample(timing, request.Downloaded(), entry.Retry, isError);
        // The conversion needs the positive latency checked above. A latency of 25 s gives 2500,
        // capped at 999.
        ++_LatencyHistogram[std::min<std::size_t>(timing.Latency.Ticks() / TicksPerBucket, HistogramBuckets - 1)];
    }
}

void NetworkTrackerImplementation::CheckForTimeouts() {
    for (std::size_t index = 0; index < _RequestTrackingInfo.size(); ++index) {
        const TrackedRequest& entry = _RequestTrackingInfo[index];
        // Age runs from creation, so a request that is merely slow is given up too, and its later
        // end is ignored.
        if (entry.Tag != InvalidTag && _Stopwatch.Elapsed() - entry.CreationTime > TrackingTimeout) {
            // The path must be read before `Free` clears the entry.
            EndpointInfo& endpoint = _EndpointStats[entry.Uri];
            ++(entry.Retry && entry.Started ? endpoint.ErrorCount : endpoint.TrackingIssueCount);
            Free(index);
        }
    }
}

// Must run once per entry in use. An index listed twice would go to two requests, and `AddRequest`
// would misjudge when the pool is idle.
void NetworkTrackerImplementation::Free(std::size_t index) {
    _RequestTrackingInfo[index] = {};
    _FreeRequestTrackingInfo.push_back(index);
}

Json NetworkTrackerImplementation::GetTrackingData() {
    const std::scoped_lock lock(_Mutex);
    // Settles overdue requests first so that the report includes them.
    CheckForTimeouts();

    int requestCount = 0;
    std::int64_t bytes = 0;
    for (const auto& [path, endpoint] : _EndpointStats) {
        requestCount += endpoint.TotalCount;
        bytes += endpoint.TotalDownloadedBytes;
    }
    return Json::Object({
        {"Type", "ConnectionStats"},
        {"dataCarrierNetwork", Device::Facts().Reachability == ENetworkReachability::ViaCarrierDataNetwork},
        {"totalRequestCount", requestCount},
        {"totalBytesDownloaded", bytes},
        {"endpointStats", JsonBinding::Write(_EndpointStats)},
        {"latencyHistogram", Json::ArrayOf(_LatencyHistogram)},
    });
}

// The pool and the once-only error flags are left alone, so an error already logged is not logged
// again.
void NetworkTrackerImplementation::Reset() {
    const std::scoped_lock lock(_Mutex);
    _LatencyHistogram = {};
    _EndpointStats.clear();
}

Shared<HttpRequest> NetworkTracker::Track(Shared<HttpRequest> request, std::optional<std::string> resourcePath) {
    Immortal<NetworkTrackerImplementation>().TrackRequest(*request, std::move(resourcePath));
    return request;
}

Json NetworkTracker::GetTrackingData() {
    return Immortal<NetworkTrackerImplementation>().GetTrackingData();
}

void NetworkTracker::Reset() {
    Immortal<NetworkTrackerImplementation>().Reset();
}

} // namespace Vantreel
