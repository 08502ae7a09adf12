#include "platform/telemetry/SessionTracker.h"

namespace Vantreel {

void SessionTracker::TrackFunnel(const std::string&, const std::string&) {
    NotBuiltYet("SessionTracker::TrackFunnel");
}

void SessionTracker::TrackStartFunnel(const std::string&, bool) {
    NotBuiltYet("SessionTracker::TrackStartFunnel");
}

void SessionTracker::SendSessionStartedEvent(std::optional<TimeSpan>) {
    NotBuiltYet("SessionTracker::SendSessionStartedEvent");
}

} // namespace Vantreel
