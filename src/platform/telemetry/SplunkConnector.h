#pragma once

#include "engine/json/Json.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The telemetry client. An event is a JSON object; it is queued as text, and one batch at a time goes to the game
/// server whenever no game request is in flight. Delivery is best effort. Main thread only.
class SplunkConnector {
public:
    SplunkConnector() = delete;

    /// The device setting that keeps the report of a batch that was given up, until a later batch has delivered it.
    static constexpr std::string_view LastErrorKey = "SplunkErrorEvent";

    /// Adds the global values, a counter and the server's time. An array of events takes one place in the queue.
    static void SendData(Json data);

    /// Every later event carries the value, unless it has that key itself.
    static void SetGlobalValue(const std::string& key, Json value);
    static void UnsetGlobalValue(const std::string& key);

    static void ResetEventCounter();

    /// The facts about the device that a session's first event carries.
    static Json SessionInfo();

    /// Sends everything now, before the application is suspended.
    static void ProcessAllQueuedEvents();

    static void ApplicationStartMethod();
};

} // namespace Vantreel
