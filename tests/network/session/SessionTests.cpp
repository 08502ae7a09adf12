/*
 * Runs the session against a test server: start-up, server time, request locks, pushed events and
 * quitting. Callbacks, signals and the default error handler append short texts to one record, so
 * a test can check what happened and in which order by taking the outcomes. Work moves on only as
 * a test steps or awaits, which is why most checks follow a StepSeconds or an Await. Tests that
 * provoke a logged error claim it with ExpectError. Many tests call StartSession first, since a
 * request made without a session is not sent.
 */
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/device/PhoneServices.h"
#include "engine/http/HttpClient.h"
#include "engine/threading/PendingWork.h"
#include "engine/time/Clock.h"
#include "framework/signals/Signal.h"
#include "network/RecordingServerTest.h"
#include "network/client/HalClient.h"
#include "network/session/Request.h"
#include "network/session/ServerSentEventHandler.h"
#include "network/session/Session.h"
#include "network/session/SessionInit.h"
#include "support/HttpPeer.h"

namespace Vantreel {
namespace {

using Server::EFault;
using testing::ElementsAre;

constexpr std::string_view StreamPath = "/playerProfiles/registerForServerSentEvents/";

class SessionTest : public RecordingServerTest, public Trackable {
protected:
    // Requests made here all compete for the one sub-resource "key". The result is null whenever
    // nothing was sent at once, be it refused or put in the queue.
    Shared<RestResponse<>> SendLocked(const std::string& name, bool shouldEnqueue) {
        return Request::Get("/test/" + name)
            .LockSubResource("key", shouldEnqueue)
            .Send(Succeeds(name), Fails(name), true);
    }

    // Marks what reaches the default handler as "shown", which tells it apart from what a
    // request's own failure callback records.
    void RecordDefaultErrors() {
        Session::Instance().ConnectionErrorHandler = [this](const ErrorResult<BackendErrorCode>& error) {
            Record("shown " + EnumName(error.ErrorCode()));
        };
    }
};

TEST_F(SessionTest, AFirstStartSignsInRunsTheStartUpInOrderAndSaysSo) {
    // Set before the start, so that finding 60 in ServerGameSpeed later shows that the value came
    // from the server.
    GameServer.EditState([](Json& state) { state["speed"] = 60; });
    // The handler asks for the state at the moment of the signal: a signal sent before the session
    // counts as initialized would record "too early".
    Signal<SessionIsInitializedSignal>::Event +=
        {this, [this](const auto&) { Record(Session::Instance().IsInitialized() ? "initialized" : "too early"); }};
    // No session exists yet, so nothing is sent and neither callback runs: the outcomes taken at
    // the end hold just the signal's entry.
    EXPECT_EQ(SendLocked("offline", false), nullptr);

    Make<SessionInit>();
    const RoutineHandle wait = Session::WaitForSession();
    EXPECT_TRUE(wait.IsRunning());
    ASSERT_TRUE(StepUntil([&] { return !wait.IsRunning(); }));
    Step();

    const std::vector<std::string> paths = ReceivedPaths();
    ASSERT_GE(paths.size(), 7u);
    // The order of the first six requests is fixed. The event stream comes somewhere after them,
    // so it is looked for in the whole list.
    EXPECT_THAT(std::span(paths).first(6), ElementsAre("/", "/auth/anonymous", "/signedIn",
                                                       testing::StartsWith("/users/"), "/gamedata/params", "/version"));
    EXPECT_THAT(paths, testing::Contains(StreamPath));
    EXPECT_THAT(TakeOutcomes(), ElementsAre("initialized"));
    EXPECT_EQ(MetaGameGlobalConfig::ServerGameSpeed, 60);
    EXPECT_EQ(Session::Instance().ServerInstance, "local");
    EXPECT_TRUE(CrashReporter::Instance().Logins.at(0).Succeeded);
}

TEST_F(SessionTest, AFailedStepEndsTheStartUpWithOneReportAndABadParameterDoesNot) {
    RecordDefaultErrors();
    // Each run records either "started" or the code of its error, and has three seconds to finish
    // before the next run begins.
    const auto start = [this] {
        Session::Instance().Initialize([this] { Record("started"); },
                                       [this](const auto& error) { Record(EnumName(error.ErrorCode())); });
        StepSeconds(3);
    };
    GameServer.AddScript({.Path = "/auth", .Status = 500});
    start();
    GameServer.AddScript({.Path = "/gamedata/params", .Status = 423});
    start();
    EXPECT_FALSE(Session::Instance().IsOnline() || Session::Instance().IsInitializing());
    // The version request follows the parameters in a start-up, so neither of the two failed runs
    // may have got that far.
    EXPECT_THAT(ReceivedPaths("/version"), ElementsAre());

    // A text where a number belongs is logged as an invalid type, and the start-up carries on.
    GameServer.EditState([](Json& state) { state["speed"] = "fast"; });
    start();
    // The list is exact: a failed start reports once through its own callback, and the default
    // handler adds no "shown" entry.
    EXPECT_THAT(TakeOutcomes(), ElementsAre("AuthenticationFailed", "PlayerBanned", "started"));
    ExpectError("invalid type");
}

TEST_F(SessionTest, AProfileAnswerOfTheWrongShapeFailsTheStartAndRenamesNoOne) {
    RecordDefaultErrors();
    SignIn();
    // In turn: an empty object, an error object sent with status 200, the profile of another
    // player, and the right id with nothing else. All arrive as successful answers, so the content
    // has to give them away.
    const std::vector<std::string> bodies = {"{}", R"({"statusCode":500,"errorCode":0,"message":"Oops"})",
                                             R"({"id":"someone-else","name":"Bob"})",
                                             Json::Object({{"id", HalClient::Instance().AccountId()}}).ToString()};
    for (const std::string& body : bodies) {
        GameServer.AddScript({.Path = "/playerProfiles", .Status = HttpStatus::Ok, .Body = body});
        Session::Instance().Initialize([this] { Record("started"); }, [this](const auto&) { Record("failed"); });
        StepSeconds(3);
        EXPECT_THAT(TakeOutcomes(),
                    testing::AllOf(testing::Contains("failed"), testing::Not(testing::Contains("started"))))
            << body;
    }
    ExpectError("Error while parsing", 4);
    EXPECT_THAT(ReceivedPaths("/playerProfiles/changeMyName"), ElementsAre());
}

TEST_F(SessionTest, TheGlobalWaitGivesUpAfterTenMinutes) {
    // The condition stays true for good, so only the time limit can end the wait: 600 seconds
    // still wait, 601 do not.
    Session::WaitOn([] { return true; }, "Forever");
    Clock::Advance(TimeSpan::FromSeconds(600));
    EXPECT_TRUE(Session::NeedsWaiting());
    Clock::Advance(TimeSpan::FromSeconds(1));
    // The second call runs only when the first returned false, and shows that the wait stays given
    // up.
    EXPECT_FALSE(Session::NeedsWaiting() || Session::NeedsWaiting());
    ExpectError("Waiting Timed out.");
}

TEST_F(SessionTest, ServerTimeFollowsAServerThatIsAnHourOffUntilARestart) {
    GameServer.SetClockOffset(TimeSpan::FromHours(1));
    // Before a session exists there is no offset to apply, so server time equals the local clock.
    EXPECT_EQ(Session::ServerTime(), Clock::UtcNow());
    StartSession();
    EXPECT_NEAR((Session::ServerTime() - Clock::UtcNow()).TotalSeconds(), 3600, 1.1);

    const std::string accountId = HalClient::Instance().AccountId();
    // A restart drops the learned hour but keeps the account: server time falls back to the local
    // clock, while the next start signs in with the same id.
    RestartApplication();
    EXPECT_FALSE(Session::IsInstantiated());
    EXPECT_EQ(Session::ServerTime(), Clock::UtcNow());
    StartSession();
    EXPECT_EQ(HalClient::Instance().AccountId(), accountId);
}

TEST_F(SessionTest, AHeldLockRefusesOrQueuesAndIsReleasedBeforeTheCallback) {
    StartSession();
    RecordDefaultErrors();
    int changes = 0;
    Signal<RequestBusyChangedSignal>::Event += {this, [&](const auto&) { ++changes; }};
    GameServer.AddScript({.Path = "/test/b", .Status = 400, .ErrorCode = 2000});

    // "a" takes the lock. "refused" may not queue and fails on the spot; "b" and "c" may, and are
    // sent one after the other as the lock comes free.
    SendLocked("a", false);
    EXPECT_EQ(SendLocked("refused", false), nullptr);
    EXPECT_EQ(SendLocked("b", true), nullptr);
    Request::Get("/test/c")
        .LockSubResource("key", true)
        .Send([this](const auto&) { Record(Request::IsSubResourceBusy("key") ? "c still locked" : "c released"); },
              nullptr, true);
    EXPECT_TRUE(Request::IsSubResourceBusy("key"));
    // Identifier locks and sub-resource locks are kept apart, so the same name is free as an
    // identifier. An empty name is not busy.
    EXPECT_FALSE(Request::IsIdentifierBusy("key") || Request::IsSubResourceBusy(""));

    StepSeconds(1);
    // The refusal comes first because it needs no answer from the server, and it is not passed to
    // the default handler, whereas the failure of "b" is. "c" finds the lock already released
    // inside its own callback.
    EXPECT_THAT(TakeOutcomes(), ElementsAre("refused 400/10000", "a ok", "b 400/2000",
                                            "shown InventoryNotEnoughResources", "c released"));
    // Three requests held the lock, and each changed it twice, on taking and on releasing: 3 x 2 =
    // 6. The refused one never held it.
    EXPECT_EQ(changes, 6);
}

// A refusal's callback that shows a pop-up of its own marks the error so; the next refusal is another matter.
TEST_F(SessionTest, ARefusalComesWithoutTheOwnPopUpMarkThatAnEarlierRefusalsCallbackSet) {
    StartSession();
    SendLocked("a", false);
    const auto sendRefused = [this](const std::string& name, bool showsOwnPopup) {
        return Request::Get("/test/" + name)
            .LockSubResource("key", false)
            .Send<Json>(
                nullptr,
                [this, name, showsOwnPopup](const Shared<ErrorResponse>& error) {
                    Record(Format("{0} {1}", name, error->HasOwnPopup ? "marked" : "unmarked"));
                    // Set after recording, so the mark could only be seen by a later refusal that
                    // was handed the same error object.
                    error->HasOwnPopup = showsOwnPopup;
                },
                true);
    };
    sendRefused("first", true);
    sendRefused("second", false);
    EXPECT_THAT(TakeOutcomes(), ElementsAre("first unmarked", "second unmarked"));
}

TEST_F(SessionTest, ARequestWhoseLockHasExpiredLeavesTheNextHolderAlone) {
    StartSession();
    // The request has to outlive its lock, so the time-out is raised well beyond the steps taken
    // below.
    HalClient::Instance().SetRequestTimeOut(100'000);
    GameServer.AddScript({.Path = "/test", .Times = 2, .Fault = EFault::Stall});
    const auto first = SendLocked("a", false);
    Step(30, 1);
    EXPECT_TRUE(Request::IsSubResourceBusy("key"));
    // The lock still holds after the first 30 steps and is gone after two more, which lets "b"
    // take it while "a" is still waiting for its answer.
    Step(2, 1);
    ASSERT_NE(SendLocked("b", false), nullptr);
    EXPECT_THAT(LinesWith("Request lock expired"), testing::SizeIs(1));

    ResumeStalled();
    Await(first);
    // "a" has finished late, when the key already belonged to "b". Releasing by name alone would
    // free a lock that "a" no longer holds.
    EXPECT_TRUE(Request::IsSubResourceBusy("key"));
}

TEST_F(SessionTest, AnUnavailableServiceFreesTheLockWithoutASecondPopUp) {
    StartSession();
    RecordDefaultErrors();
    GameServer.AddScript({.Path = "/test/a", .Status = 503});
    Await(SendLocked("a", false));
    // A 503 goes to the request's own callback and leaves no "shown" entry.
    EXPECT_THAT(TakeOutcomes(), ElementsAre("a 503/0"));
    EXPECT_FALSE(Request::IsSubResourceBusy("key"));
}

TEST_F(SessionTest, FillsInTheProfileIdUnlessGivenAndEscapesASimpleBody) {
    StartSession();
    const auto own = Await(Request::Get("/test/{profileId}").Send<Json>(nullptr, nullptr, false));
    EXPECT_EQ(own->Data["name"], Json(HalClient::Instance().AccountId()));

    // Each part would do harm if passed on raw: the slash and question mark would change the path,
    // the quote and line break would spoil the JSON body, and the placeholder could be filled in a
    // second time.
    const std::string awkward = "a/b?\"\n{profileId}";
    const auto other = Await(Request::Put("/test/{profileId}")
                                 .AddSegment("profileId", awkward)
                                 .SetSimpleBody("name", awkward)
                                 .Send<Json>(nullptr, nullptr, false));
    EXPECT_EQ(other->Data["name"], Json(awkward));
    EXPECT_EQ(Json::Parse(GameServer.Received("/test").back().Body), other->Data);
}

TEST_F(SessionTest, WhatIsSentAtQuitStillReachesTheServer) {
    StartSession();
    // These requests are sent while quitting and nobody steps afterwards, so they must be finished
    // by the pending work alone. Their order of arrival is left open.
    Session::Instance().OnApplicationQuitCallback += [this] {
        Request::Put("/test/savegame").Send(nullptr, nullptr, false);
        SendLocked("achievements", false);
    };
    HttpClient::Quit();
    ASSERT_TRUE(PendingWork::WaitUntilIdle());
    EXPECT_THAT(ReceivedPaths("/test"), testing::UnorderedElementsAre("/test/savegame", "/test/achievements"));
}

TEST_F(SessionTest, PushedEventsBecomeSignalsAndAMalformedOneIsSkipped) {
    StartSession();
    Signal<ServerIslandUpdateEvent>::Event +=
        {this, [this](const auto& event) { Record(Format("{0} {1}", event.IslandId, event.Version)); }};
    Signal<ServerPlayerUpdateEvent>::Event +=
        {this, [this](const auto& event) { Record(Format("{0} {1}", event.PlayerProfileId, event.Version)); }};
    const std::string me = HalClient::Instance().AccountId();

    // Addressed to another player, so "private" must not turn up among the outcomes.
    GameServer.Push({"IslandUpdatedEvent", R"({"islandId":"private"})", "someone else"});
    // The event name matches in any letter case, and the version is too large for 32 bits.
    Push({"islandupdatedevent", R"({"version":5000000000,"islandId":"isle"})"});
    // Broken JSON costs one logged error and just this event: a later one still arrives over the
    // same stream, which has been opened once.
    Push({"IslandUpdatedEvent", "{broken"});
    Push({"OtherEvent", "{}"});
    Push({"PlayerProfileUpdatedEvent", Json::Object({{"version", 0}, {"playerProfileId", me}}).ToString(), me});

    EXPECT_THAT(TakeOutcomes(), ElementsAre("isle 5000000000", me + " 0"));
    ExpectError("malformed server event");
    EXPECT_THAT(ReceivedPaths(StreamPath), testing::SizeIs(1));
}

TEST_F(SessionTest, TheEventStreamReopensAtOnceAndThenAfterFiveSecondsOrMore) {
    StartSession();
    const auto opened = [this] { return ReceivedPaths(StreamPath).size(); };
    // Makes the first reopening fail. The count goes from 1 to 2 at once after the close, stays at
    // 2 through the next 4.8 seconds, and reaches 3 within a further 5.4.
    GameServer.AddScript({.Path = std::string(StreamPath), .Status = 500});
    GameServer.CloseEventStreams();
    AwaitNews();
    Step();
    EXPECT_EQ(opened(), 2u);
    StepSeconds(4.8f);
    EXPECT_EQ(opened(), 2u);
    StepSeconds(5.4f);
    EXPECT_EQ(opened(), 3u);

    Session::Instance().Disconnect();
    // A minute is far longer than the waits above, so a reconnect still planned after Disconnect
    // would show in the count.
    StepSeconds(60);
    EXPECT_EQ(opened(), 3u);
}

TEST_F(SessionTest, AStreamThatEndsAtOnceIsAskedForLessAndLessOftenAndAnOversizedEventIsSkipped) {
    StartSession();
    std::atomic<int> arrivals = 0;
    HttpPeer peer;
    peer->Get("/events/", [&arrivals](const HttpPeer::Request&, HttpPeer::Response& answer) {
        std::string body;
        if (++arrivals == 1) {
            // With its "data: " prefix this line exceeds the limit by six characters. That event
            // is dropped, but the one behind it in the same stream must still arrive.
            body = "data: " + std::string(EventStream::Reader::MaxLineLength, 'x') +
                   "\n\nevent: IslandUpdatedEvent\ndata: {\"islandId\":\"isle\",\"version\":2}\n\n";
        }
        answer.SetContent(body, "text/event-stream");
    });
    peer.Start();
    Signal<ServerIslandUpdateEvent>::Event += {this, [this](const auto& event) { Record(event.IslandId); }};

    // Built directly on the peer's address, apart from the session's own stream, with the
    // session's authenticator supplying the sign-in.
    const auto handler =
        MakeShared<ServerSentEventHandler>(peer.Url(""), "/events/", *HalClient::Instance().Authenticator());
    StepSeconds(60);
    handler->Kill();

    EXPECT_THAT(TakeOutcomes(), ElementsAre("isle"));
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Refused the sign-in token")))
        << "the peer is no game server";
    // Once at once after the stream that brought an event, then after waits of 5 seconds and more.
    EXPECT_GE(arrivals, 3);
    // At most 14: the first connection, the one made at once after it, and twelve more if the
    // waits were never longer than 5 seconds in the 60.
    EXPECT_LE(arrivals, 2 + 60 / 5);
}

} // namespace
} // namespace Vantreel
