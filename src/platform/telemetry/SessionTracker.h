#pragma once

#include "engine/time/TimeSpan.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The telemetry of sessions and of the funnels that lead into one.
class SessionTracker {
public:
    static void TrackFunnel(const std::string& funnelType, const std::string& funnelEvent);
    /// Unless `always`, only while verbose start funnels are switched on.
    static void TrackStartFunnel(const std::string& funnelEvent, bool always = false);
    static void SendSessionStartedEvent(std::optional<TimeSpan> pauseTime);
};

} // namespace Vantreel
