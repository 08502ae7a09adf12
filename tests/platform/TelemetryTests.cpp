/*
 * Follows client events from the game to the server: SplunkConnector queues them, sends them when
 * the game's own requests leave room, and the server stores what it accepts. The fixture reads
 * that store piece by piece, so each call gives only what is new. Events enter directly, through
 * SessionTracker, through the advertising service or through the log. Stalled requests and
 * scripted error answers make waiting, retries and lost batches repeatable.
 */
#include "app/config/GlobalConfig.h"
#include "app/config/InitialClientConfig.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "framework/core/Dbg.h"
#include "network/client/HalClient.h"
#include "platform/telemetry/DiagnosticsMarkers.h"
#include "platform/telemetry/SessionTracker.h"
#include "platform/telemetry/SplunkConnector.h"
#include "platform/telemetry/SplunkLogProxy.h"
#include "support/ServerTest.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* EventPath = "/sendClientEvent";

class Telemetry : public ServerTest {
protected:
    Telemetry() { SplunkConnector::ApplicationStartMethod(); }

    /// Signed in, with the events of that out of the way.
    void SignInQuietly() {
        SignIn();
        // Called for its side effect: it steps and moves _EventsSeen past the events of the
        // sign-in. The request count is taken only afterwards, so RequestCount starts at 0 for the
        // test.
        NewEvents();
        _RequestsBefore = GameServer.Received(EventPath).size();
    }

    static void Report(const std::string& name) { SplunkConnector::SendData(Json::Object({{"eventName", name}})); }

    /// What the server has accepted since the last call.
    std::vector<Json> NewEvents() {
        Step(12);
        const Json all = GameServer.Memory().Get("clientEvents");
        std::vector<Json> events;
        // _EventsSeen keeps its place between calls, so each stored event is handed out once. This
        // relies on the server only appending to its list.
        while (_EventsSeen < all.Size()) {
            events.push_back(all.At(_EventsSeen++));
        }
        return events;
    }

    /// An event's name, or a log event's message.
    std::vector<std::string> NewNames() {
        std::vector<std::string> names;
        for (const Json& event : NewEvents()) {
            names.push_back(event.At(event.Has("eventName") ? "eventName" : "Message").AsString());
        }
        return names;
    }

    size_t RequestCount() const { return GameServer.Received(EventPath).size() - _RequestsBefore; }

    /// Keeps a game request in flight until `ResumeStalled`.
    void OccupyTheClient() {
        GameServer.AddScript({.Path = "/version", .Fault = Server::EFault::Stall});
        HalClient::Instance().Send(EHttpMethod::Get, "/version");
    }

private:
    size_t _EventsSeen = 0;
    size_t _RequestsBefore = 0;
};

TEST_F(Telemetry, TheFirstSessionKeepsTheFunnelsIdAndOnlyALongPauseGetsANewOne) {
    SessionTracker::TrackStartFunnel("StartApplication", true);
    SignIn();
    const std::vector<Json> start = NewEvents();
    const auto started =
        std::ranges::find(start, Json("SessionStarted"), [](const Json& event) { return event.Get("eventName"); });
    ASSERT_NE(started, start.end());
    // The funnel runs before the sign-in and has its own id, which the first session must take
    // over as its sessionId.
    const Json id = start.front().At("preSessionId");
    EXPECT_EQ(started->At("sessionId"), id);
    EXPECT_EQ(started->At("clientEventCounter"), Json(0));
    EXPECT_EQ(started->At("playerId"), Json(HalClient::Instance().AccountId()));

    StepSeconds(2.0f);
    // The session is already running, so this call must add nothing. The 4 events expected below
    // are the two rounds of the loop, with an end and a start each.
    SessionTracker::SendSessionStartedEvent(std::nullopt);
    // A pause of 0.4 seconds resumes the same session and is reported as 1. A pause of exactly
    // MaxPauseTime already begins a new session with another id.
    for (const double pause : {0.4, double(GlobalConfig::Instance()->MaxPauseTime)}) {
        SessionTracker::SendSessionEndedEvent();
        SessionTracker::SendSessionStartedEvent(TimeSpan::FromSeconds(pause));
    }
    const std::vector<Json> later = NewEvents();
    ASSERT_EQ(later.size(), 4u);
    EXPECT_GE(later[0].At("sessionLength").AsInt(), 2);
    EXPECT_EQ(later[1].At("eventName"), Json("SessionResumed"));
    EXPECT_EQ(later[1].At("sessionId"), id);
    EXPECT_EQ(later[1].At("pauseTime"), Json(1));
    EXPECT_EQ(later[3].At("eventName"), Json("SessionStarted"));
    EXPECT_NE(later[3].At("sessionId"), id);
}

TEST_F(Telemetry, ALateAdvertisingIdentifierIsReportedOnceEvenAfterALevelChange) {
    Device::Facts().Platform = ERuntimePlatform::Android;
    // With no immediate answer set, the sign-in has to go on without the identifier, which Deliver
    // hands in later.
    AdvertisingService::Instance().ImmediateAnswer.reset();
    SignInQuietly();
    // The level changes between the question and its answer, so the waiting callback must not
    // depend on anything that goes away with the old level.
    ChangeLevel();
    AdvertisingService::Instance().Deliver({.Id = "ad-7", .IsTrackingEnabled = false});
    ExpectError("advertisingId");
    const std::vector<Json> events = NewEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].At("eventName"), Json("SessionMissingData"));
    EXPECT_EQ(events[0].At("IDFA"), Json("ad-7"));
}

TEST_F(Telemetry, EventsWaitForTheGamesRequestAndThenLeaveTogether) {
    SignInQuietly();
    OccupyTheClient();
    for (const char* name : {"A", "B", "C"}) {
        Report(name);
    }
    EXPECT_THAT(NewNames(), IsEmpty());
    ResumeStalled();
    EXPECT_THAT(NewNames(), ElementsAre("A", "B", "C"));
    // "A" leaves alone in the first request. "B" and "C", queued behind it, share the second, so
    // three events take two requests.
    EXPECT_EQ(RequestCount(), 2u);
    const Server::Request batch = GameServer.Received(EventPath).back();
    EXPECT_EQ(Json::Parse(batch.Body).At("stringEvents").Size(), 2u);
    EXPECT_THAT(batch.Headers.First("Authorization").value_or(""), testing::StartsWith("Bearer "));
}

TEST_F(Telemetry, APauseForcesEventsOutAndItsAnswerLosesNoLaterOne) {
    SignInQuietly();
    OccupyTheClient();
    Report("Waiting");
    Report("Queued");
    // The game's request is still stalled here, so only this forced sending can bring the first
    // two events out.
    SplunkConnector::ProcessAllQueuedEvents();
    Report("Later");
    EXPECT_THAT(NewNames(), ElementsAre("Waiting", "Queued"));
    RestartApplication();
    // The event queued after the forced sending must survive the restart and arrive exactly once.
    // Contains is used because the restart may bring events of its own.
    EXPECT_THAT(NewNames(), testing::Contains("Later").Times(1));
}

TEST_F(Telemetry, ABatchThatIsGivenUpLeavesAStoredReportThatLeadsTheNextOne) {
    SignInQuietly();
    // The script refuses exactly as many requests as the client is expected to make. A ninth
    // attempt would be accepted, and "Lost" would arrive after all.
    GameServer.AddScript({.Path = EventPath, .Times = 8, .Status = 409});
    Report("Lost");
    EXPECT_THAT(NewNames(), IsEmpty());
    EXPECT_EQ(RequestCount(), 8u);
    EXPECT_TRUE(Preferences::HasKey(SplunkConnector::LastErrorKey));

    SplunkConnector::ApplicationStartMethod();
    OccupyTheClient();
    Report("Next");
    SplunkConnector::ProcessAllQueuedEvents();
    // The stored report comes before the new event. Its key is then removed, so the same failure
    // is not reported at the next start.
    EXPECT_THAT(NewNames(), ElementsAre(HasSubstr(": 2 Splunk Send Event errors, Last: Finished Conflict"), "Next"));
    EXPECT_FALSE(Preferences::HasKey(SplunkConnector::LastErrorKey));
}

TEST_F(Telemetry, LoggedFailuresArriveBareAndAtMostEveryTwoSeconds) {
    SignInQuietly();
    InitialClientConfig::Instance()->EnableWarningTracking = false;
    SplunkLogProxy::ApplicationStartMethod();
    DbgExceptionMarker::ApplicationStartMethod();
    Dbg::Error("Gate {0} jammed", 3);
    // The limit holds for each message by itself: this repeat is dropped, while "<Error>" arrives
    // within the same two seconds. The argument 3 is sent as #3#.
    Dbg::Error("Gate {0} jammed", 3);
    Log::Error("STALE TOUCH DETECTED!");
    Log::Error("<Error>");
    Log::Warning("Only a warning");
    EXPECT_THAT(NewNames(), ElementsAre("Gate #3# jammed", "<Error>"));

    StepSeconds(2.0f);
    Dbg::Error("Gate {0} jammed", 3);
    Log::Exception(Error("snapped"));
    EXPECT_THAT(NewNames(),
                ElementsAre("Gate #3# jammed", "Error: snapped", testing::StartsWith("<Exception>: Error: snapped\n")));
    // Only the sending is limited. The log still has the dropped messages, with 7 errors against
    // the 5 entries that arrived.
    EXPECT_EQ(TakeErrors().size(), 7u);
}

TEST_F(Telemetry, TheFirstOverflowIsReportedInTheQueuesLastPlace) {
    SignInQuietly();
    InitialClientConfig::Instance()->EnableWarningTracking = false;
    SplunkLogProxy::ApplicationStartMethod();
    // No step runs between the reports, so nothing can leave the queue meanwhile. Events 0 to 31
    // arrive, the overflow message takes the 33rd place, and 32 to 39 are lost.
    for (int event = 0; event < 40; ++event) {
        Report(std::to_string(event));
    }
    ExpectError("FixedSizedQueue overflow");
    const std::vector<std::string> names = NewNames();
    ASSERT_EQ(names.size(), 33u);
    EXPECT_EQ(names[31], "31");
    EXPECT_EQ(names[32], "SendClientEvent: FixedSizedQueue overflow");
}

} // namespace
} // namespace Vantreel
