#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Three kill counters: all zombies, those of the hero and those of traps.
struct TrackingData {
    std::array<int, 3> Data{};

    /// -1 for an index that names no counter.
    int operator[](int index) const { return IsCounter(index) ? Data[index] : -1; }

    /// Ignores an index that names no counter.
    void Set(int index, int value) {
        if (IsCounter(index)) {
            Data[index] = value;
        }
    }

    void Add(const TrackingData& other) { std::ranges::transform(Data, other.Data, Data.begin(), std::plus()); }
    void UpdateFrom(const TrackingData& other) { Data = other.Data; }

private:
    bool IsCounter(int index) const { return index >= 0 && index < std::ssize(Data); }
};

} // namespace Vantreel
