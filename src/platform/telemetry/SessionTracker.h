#pragma once

#include "engine/json/Json.h"
#include "framework/Vantreel.h"
#include "platform/telemetry/NativeTracker.h"

namespace Vantreel {

/// The telemetry of sessions and of the funnels that lead into one. A session runs from a login, or the end of a long
/// pause, until the application goes to the background; after a short pause it is resumed.
class SessionTracker {
public:
    SessionTracker() = delete;

    /// `additionalKeyValues` alternates keys and values.
    static void TrackFunnel(const std::string& funnelType, const std::string& funnelEvent,
                            const std::vector<std::string>& additionalKeyValues = {});

    /// Unless `always`, only while verbose start funnels are switched on.
    static void TrackStartFunnel(const std::string& funnelEvent, bool always = false);

    /// Without a pause, after a login. Does nothing while a session runs.
    static void SendSessionStartedEvent(std::optional<TimeSpan> pauseTime);
    static void SendSessionEndedEvent();

    static void CreateNewSessionId();

private:
    static const std::string& SessionId();
    /// A pause of 0 seconds starts a new session.
    static void SendStartEvent(int pauseSeconds);
    static void OnInitializationFinished(const NativeTracker::InitializationFinishedSignal& signal);

    static inline bool _HasSendStartedEvent = false;
    /// In seconds since 1970, of the last start or resume.
    static inline int _SessionStartedTime = 0;
    /// In seconds, over the whole run.
    static inline int _TotalPauseTime = 0;
    static inline std::string _SessionId;
    /// The first session of a run keeps the id that the funnel events before it carried.
    static inline bool _GenerateNewSessionIdOnSessionStart = false;
};

} // namespace Vantreel
