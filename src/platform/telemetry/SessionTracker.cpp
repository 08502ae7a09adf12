/*
 * Sends the events that mark the start, resumption and end of a session, and the funnel events
 * around them. `SendSessionStartedEvent` decides between a resumed and a new session, and
 * `SendStartEvent` publishes the session id as a global value that later events carry.
 * `_HasSendStartedEvent` pairs each start with one end. Device identifiers may arrive after the
 * start; a one-time listener then sends them in a separate event.
 */
#include "platform/telemetry/SessionTracker.h"

#include "app/config/GlobalConfig.h"
#include "app/config/InitialClientConfig.h"
#include "engine/device/Device.h"
#include "engine/time/Clock.h"
#include "framework/core/Globals.h"
#include "framework/signals/Signal.h"
#include "platform/telemetry/SplunkConnector.h"

namespace Vantreel {
namespace {

using IdentifiersArrived = Signal<NativeTracker::InitializationFinishedSignal>;

int UnixSeconds() {
    return static_cast<int>((Clock::UtcNow() - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond);
}

float ZoneOffsetInHours() {
    constexpr float MinutesPerHour = 60.0f;
    const TimeSpan offset = Clock::ZoneOffset();
    return static_cast<float>(offset.Hours()) + static_cast<float>(offset.Minutes()) / MinutesPerHour;
}

void SetIfKnown(Json& event, std::string_view key, const std::string& value) {
    // An unknown value is left out rather than sent empty, so that a global value with the same
    // key can still fill it in.
    if (!value.empty()) {
        event.Set(key, value);
    }
}

void SendWithAdvertisingData(Json event) {
    SetIfKnown(event, "IDFA", NativeTracker::Instance()->IDFA());
    SetIfKnown(event, "CountryCode", NativeTracker::Instance()->CountryCode());
    SplunkConnector::SendData(std::move(event));
}

} // namespace

const std::string& SessionTracker::SessionId() {
    // Created on first use, because funnel events can need an id before a session has started.
    if (_SessionId.empty()) {
        CreateNewSessionId();
    }
    return _SessionId;
}

void SessionTracker::CreateNewSessionId() {
    _SessionId = Format("{0}-{1}", Device::UniqueIdentifier(), UnixSeconds());
}

void SessionTracker::TrackFunnel(const std::string& funnelType, const std::string& funnelEvent,
                                 const std::vector<std::string>& additionalKeyValues) {
    Json event = Json::Object({{"eventName", "Funnel"}, {"FunnelType", funnelType}, {"FunnelEvent", funnelEvent}});
    if (!_HasSendStartedEvent) {
        event.Set("preSessionId", SessionId());
    }
    // Comparing `key + 1` copes with an empty list and ignores a last key without a value: of five
    // entries, two pairs are set.
    for (size_t key = 0; key + 1 < additionalKeyValues.size(); key += 2) {
        event.Set(additionalKeyValues[key], additionalKeyValues[key + 1]);
    }
    SplunkConnector::SendData(std::move(event));
}

void SessionTracker::TrackStartFunnel(const std::string& funnelEvent, bool always) {
    // With `always` the configuration is not read at all.
    if (always || InitialClientConfig::Instance()->SendStartFunnelVerboseToSplunk) {
        TrackFunnel("StartApplication", funnelEvent);
    }
}

void SessionTracker::SendSessionStartedEvent(std::optional<TimeSpan> pauseTime) {
    if (_HasSendStartedEvent) {
        return;
    }
    // A pause while the assets update ends before there is design data to weigh it by, and reading the setting would
    // open the built-in package that the installed one is about to take the place of.
    if (pauseTime && Globals<GlobalConfig>::IsInstantiated() &&
        pauseTime->TotalSeconds() < GlobalConfig::Instance()->MaxPauseTime) {
        // A pause of 0.4 s truncates to 0, which would mark a new session, so it is raised to 1.
        SendStartEvent(std::max(static_cast<int>(pauseTime->TotalSeconds()), 1));
        return;
    }
    // False only the first time, which keeps the id already sent as "preSessionId"; later new
    // sessions get a fresh one.
    if (std::exchange(_GenerateNewSessionIdOnSessionStart, true)) {
        CreateNewSessionId();
    }
    // Comes before the start event, so that event gets counter 0. A resumed session goes on
    // counting.
    SplunkConnector::ResetEventCounter();
    SendStartEvent(0);
}

void SessionTracker::SendStartEvent(int pauseSeconds) {
    // Also set on a resume, so "sessionLength" covers only the stretch since then: a start at 100
    // and an end at 160 give 60, a resume at 180 and an end at 200 give 20.
    _SessionStartedTime = UnixSeconds();
    _TotalPauseTime += pauseSeconds;
    // Must precede `SendData`, which copies the global values into the event at once.
    SplunkConnector::SetGlobalValue("sessionId", SessionId());

    const Ref<NativeTracker> device = NativeTracker::Instance();
    if (!device->WasInitialized()) {
        // At most one registration exists: a new start needs an ended session, and ending one
        // removes the listener.
        IdentifiersArrived::Event += DontUnregisterOnLoad(&OnInitializationFinished);
    }
    Json event = Json::Object({{"eventName", pauseSeconds > 0 ? "SessionResumed" : "SessionStarted"},
                               {"timeOffset", ZoneOffsetInHours()},
                               {"totalPauseTime", _TotalPauseTime},
                               {"pauseTime", pauseSeconds}});
    SetIfKnown(event, "IDFA", device->IDFA());
    SetIfKnown(event, "IDFV", device->IDFV());
    SetIfKnown(event, "CountryCode", device->CountryCode());
    SetIfKnown(event, "SystemLanguage", device->SystemLanguage());
    SetIfKnown(event, "OsName", device->OS());
    // `info` is named so that the object lives as long as the loop over its members.
    for (const Json info = SplunkConnector::SessionInfo(); const auto& [key, value] : info.Members()) {
        event.Set(key, value);
    }
    SplunkConnector::SendData(std::move(event));
    _HasSendStartedEvent = true;
}

void SessionTracker::OnInitializationFinished(const NativeTracker::InitializationFinishedSignal&) {
    IdentifiersArrived::Event -= &OnInitializationFinished;
    SendWithAdvertisingData(Json::Object({{"eventName", "SessionMissingData"}}));
}

void SessionTracker::SendSessionEndedEvent() {
    IdentifiersArrived::Event -= &OnInitializationFinished;
    // Clearing the flag here makes a second call send nothing and lets the next start through.
    if (std::exchange(_HasSendStartedEvent, false)) {
        SendWithAdvertisingData(
            Json::Object({{"eventName", "SessionEnded"}, {"sessionLength", UnixSeconds() - _SessionStartedTime}}));
    }
}

} // namespace Vantreel
