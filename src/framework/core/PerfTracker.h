#pragma once

#include "engine/json/Json.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The base of named performance measurements. The performance telemetry reports those in `All` that have data.
class PerfTracker {
public:
    /// Emptied on an application restart.
    static inline std::vector<Shared<PerfTracker>> All;

    std::string Name;

    explicit PerfTracker(std::string name) : Name(std::move(name)) {}
    virtual ~PerfTracker() = default;

    virtual void Begin() {}
    virtual void End() {}
    virtual void Capture() {}
    virtual void Reset() {}
    virtual void Draw() {}
    virtual std::optional<Json> GetData() const { return std::nullopt; }
};

} // namespace Vantreel
