/*
 * In a run started with the Jenkins flag, a routine checks once a minute how long the present
 * level has been loaded, and quits the application past the limit.
 */
#include "framework/core/UptimeLogger.h"

#include "engine/time/Time.h"
#include "framework/core/ApplicationUtils.h"
#include "framework/core/CommandLine.h"
#include "framework/core/Dbg.h"

namespace Vantreel {
namespace {

constexpr float SecondsPerMinute = 60;
constexpr float MostMinutesInLevel = 15;
constexpr std::string_view StuckMessage =
    "Game started by Jenkins runs longer than {0} minutes in a level. Terminating application!";

} // namespace

REFLECT(UptimeLogger, type) {}

void UptimeLogger::WhenStarted() {
    if (CommandLine::GetBool("-IsJenkins", false)) {
        StartRoutine(Watch());
    }
}

Routine UptimeLogger::Watch() {
    while (true) {
        co_yield Seconds(SecondsPerMinute);
        const float minutes = Time::TimeSinceLevelLoad() / SecondsPerMinute;
        // The comparison is strict and made once a minute, so exactly 15 minutes passes and the
        // quit can come about a minute late.
        if (minutes > MostMinutesInLevel) {
            Dbg::Error(this, StuckMessage, minutes);
            ApplicationUtils::Quit(Format(StuckMessage, minutes));
        }
    }
}

} // namespace Vantreel
