#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace Host {

/// The real times of the frames of a run's named stretches.
class FrameTimes {
public:
    using Duration = std::chrono::duration<double>;

    /// A frame of `stretch` that took `busy` to make and `whole` until the next one could begin, which includes the
    /// wait for the frame rate in force.
    void Add(const std::string& stretch, Duration busy, Duration whole);
    bool IsEmpty() const { return _Stretches.empty(); }

    /// Each stretch, in the order of their first frames, as {"stretch", "frames", "seconds", "median ms", "p90 ms",
    /// "busy median ms", "busy p90 ms"}: its frames, the real time that they took together, and the median and 90th
    /// percentile (by nearest rank) of their whole times and of their busy times.
    Engine::Json Summary() const;

private:
    struct Stretch {
        std::string Name;
        std::vector<double> Busy;
        std::vector<double> Whole;
    };

    std::vector<Stretch> _Stretches;
};

} // namespace Host
