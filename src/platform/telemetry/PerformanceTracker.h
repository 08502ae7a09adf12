#pragma once

#include "engine/json/Json.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Does the work of `PerformanceTracker`.
class PerformanceTrackerInternal final : public SceneBehaviour {
    REFLECTED(PerformanceTrackerInternal, SceneBehaviour);

public:
    void Send();

private:
    struct PerformanceSample {
        /// Seconds since the scene was loaded.
        float Time;
        int FrameRate;
        float FrameTimeMS;
    };

    static constexpr std::size_t MinSamplesToDump = 6;

    void WhenCreated() override;
    void WhenUpdated() override;
    void AddMeasurements(Json& event) const;
    void Dump();

    /// Where the present measuring window began.
    int _FrameCount = 0;
    float _UnscaledTime = 0.0f;
    std::vector<PerformanceSample> _Samples;
    /// Frames by their length in milliseconds, rounded up; the last counts all longer ones too.
    std::array<int, 100> _Histogram{};
};

/// Measures the frame rate once a second, and reports samples and a histogram as telemetry when asked to.
class PerformanceTracker {
public:
    PerformanceTracker() = delete;

    /// Whether samples and the histogram are collected.
    static inline bool Enabled = false;
    /// Frames in the last window of about a second, and their average length in milliseconds.
    static inline int FrameRate = 0;
    static inline float FrameTime = 0.0f;

    static void OnApplicationStart();
    static void Send();

private:
    static inline Ref<PerformanceTrackerInternal> _Instance;
};

} // namespace Vantreel
