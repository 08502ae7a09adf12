#pragma once

#include "engine/json/Json.h"
#include "platform/telemetry/MainThreadLogListener.h"

namespace Vantreel {

/// Forwards logged failures, and warnings if the start-up configuration says so, to the server as telemetry events.
class SplunkLogProxy final : public MainThreadLogListener {
    REFLECTED(SplunkLogProxy, MainThreadLogListener);

public:
    static void ApplicationStartMethod();

    static Json SplunkEventFromMessage(std::string_view message, ELogType logType, std::string_view callstack);

private:
    /// How long a forwarded message blocks its repeats.
    static constexpr TimeSpan MessageDeadTime = TimeSpan::FromTicks(2 * TimeSpan::TicksPerSecond);

    void LogCallBack(const LogEntry& entry) override;
    /// True when the message is to be forwarded.
    bool CheckMessageDuplicate(std::string_view message);

    /// When each recent message was forwarded, on the local clock, by its digest.
    std::map<std::string, DateTime> _Logs;
};

} // namespace Vantreel
