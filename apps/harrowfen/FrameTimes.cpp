/*
 * Gathers frame durations under the names of stretches and condenses them when asked. Add stores
 * raw seconds, and rounding and conversion happen only on the way out.
 */
#include "harrowfen/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Host {
namespace {

using Engine::Json;

/// In milliseconds, to a hundredth.
double Percentile(std::vector<double> seconds, double share) {
    // The list is a copy, so sorting leaves the stored frames in order.
    std::ranges::sort(seconds);
    // For 5 frames, a share of 0.5 gives rank 3 (2.5 rounded up), at index 2.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(seconds.size())));
    // The list must not be empty, which Add ensures by filling both lists of a stretch. 0.016667 s
    // becomes 1667, then 16.67 ms.
    return std::round(seconds[std::max<std::size_t>(rank, 1) - 1] * 1e5) / 100;
}

} // namespace

void FrameTimes::Add(const std::string& stretch, Duration busy, Duration whole) {
    auto found = std::ranges::find(_Stretches, stretch, &Stretch::Name);
    if (found == _Stretches.end()) {
        // Continues with the iterator that insert returns, since growth invalidates the old one.
        found = _Stretches.insert(found, Stretch{.Name = stretch, .Busy = {}, .Whole = {}});
    }
    found->Busy.push_back(busy.count());
    found->Whole.push_back(whole.count());
}

Json FrameTimes::Summary() const {
    Json summary = Json::Array();
    for (const Stretch& stretch : _Stretches) {
        const double seconds = std::accumulate(stretch.Whole.begin(), stretch.Whole.end(), 0.0);
        summary.Add(Json::Object({{"stretch", stretch.Name},
                                  {"frames", static_cast<std::int64_t>(stretch.Whole.size())},
                                  {"seconds", std::round(seconds * 1000) / 1000},
                                  {"median ms", Percentile(stretch.Whole, 0.5)},
                                  {"p90 ms", Percentile(stretch.Whole, 0.9)},
                                  {"busy median ms", Percentile(stretch.Busy, 0.5)},
                                  {"busy p90 ms", Percentile(stretch.Busy, 0.9)}}));
    }
    return summary;
}

} // namespace Host
