/*
 * Tests HalClient against a scripted local server: headers, threads, the request queue, retries,
 * downloads and shutdown. The queue keeps one request in flight, so many tests send a further
 * request behind the one of interest and take its outcome as proof that the queue moved on.
 * Scripts for a path are used up in the order added, after which the server answers normally.
 * Outcomes are recorded on callback and compared in order, while the server's own record shows
 * what was really sent.
 */
#include "app/AssetUpdater.h"
#include "engine/http/HttpClient.h"
#include "engine/storage/File.h"
#include "engine/time/Clock.h"
#include "network/RecordingServerTest.h"
#include "network/client/HalClient.h"
#include "network/client/NetworkTracker.h"
#include "network/session/Session.h"

#include <thread>

namespace Vantreel {
namespace {

using Server::EFault;
using testing::ElementsAre;

/// Notes on which thread it was read.
struct Echo {
    JSON_RECORD(Echo);

    std::string Name;
    std::thread::id ReadOn;
};

JSON_MEMBERS(Echo, json) {
    json.MEMBER(Name, "name");
    // Runs as part of reading the JSON, so the stored id is that of the thread that parsed it.
    json.AfterRead([](Echo& echo) { echo.ReadOn = std::this_thread::get_id(); });
}

class HalClientTest : public RecordingServerTest {
protected:
    HalClientTest() { SignIn(); }

    Shared<RestResponse<>> Get(const std::string& name) {
        return Client.Send(EHttpMethod::Get, "/test/" + name, Succeeds(name), Fails(name));
    }

    /// Serves `bytes` whole under "/file", and in chunks of 3000 below it.
    void Serve(const std::string& bytes) {
        GameServer.AddRoutes([&](Server::Routes& routes) {
            routes.Get("/file", [bytes](Server::Call&) { return Server::Reply::Bytes(bytes); });
            // An offset equal to the size gives an empty reply, which ends a chunked download. A
            // larger offset would make substr throw.
            routes.Get("/file/{offset}", [bytes](Server::Call& call) {
                return Server::Reply::Bytes(bytes.substr(std::stoul(call.Segment("offset")), 3000));
            });
        });
    }

    HalClient& Client = HalClient::Instance();
};

TEST_F(HalClientTest, SendsTheStatedHeaders) {
    Session::CheckGameDataVersion = true;
    AssetUpdater::GameDataPerforceRevision = 12;
    const std::string date = Clock::UtcNow().ToString("R");
    Client.Send(EHttpMethod::Put, "/test/put", nullptr, nullptr, Json::Object({{"ü", 1}}));
    Await(Client.Send(EHttpMethod::Get, "/test/get", nullptr, nullptr, nullptr, {}, false));

    const auto requests = GameServer.Received("/test");
    const HttpHeaders& put = requests.at(0).Headers;
    const HttpHeaders& get = requests.at(1).Headers;
    // The ü goes out as it is, in UTF-8, not as an escape sequence.
    EXPECT_EQ(requests[0].Body, R"({"ü":1})");
    EXPECT_EQ(put.First("Content-Type"), "application/json; charset=UTF-8");
    EXPECT_EQ(put.First("X-GameData-Version"), "12");
    EXPECT_EQ(put.First("Date"), date);
    EXPECT_EQ(put.First("Authorization"), "Bearer " + Client.Authenticator()->AuthenticationInfo().AccessToken);
    EXPECT_THAT(put.First("X-Request-Id").value_or(""),
                testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(get.First("X-Request-Id"), put.First("X-Request-Id"));
    // A request without a body still states its length.
    EXPECT_EQ(get.First("Content-Length"), "0");
    EXPECT_FALSE(get.Contains("Content-Type") || get.Contains("X-GameData-Version"));
}

TEST_F(HalClientTest, ReadsOnTheWorkerAndCallsBackOnTheMainThread) {
    std::thread::id calledOn;
    const auto response = Await(Client.Send<Echo>(EHttpMethod::Get, "/test/a", [&](const auto& answer) {
        calledOn = std::this_thread::get_id();
        // The response counts as done only after its callback, so code that waits for it can rely
        // on the callback having run.
        EXPECT_FALSE(answer->IsDone());
    }));
    EXPECT_EQ(response->Data.Name, "a");
    EXPECT_NE(response->Data.ReadOn, std::this_thread::get_id());
    EXPECT_EQ(calledOn, std::this_thread::get_id());

    Serve("not JSON");
    const auto plain = Await(Client.Send<Shared<Echo>>(EHttpMethod::Get, "/file"));
    EXPECT_TRUE(plain->IsOk());
    // Content that fills no fields still leaves a default-built Echo behind the pointer, not null.
    EXPECT_EQ(plain->Data->Name, "");
}

TEST_F(HalClientTest, KeepsOneRequestInFlightUntilAPauseSendsThemAll) {
    // The stall holds a at the server until it is resumed, so b and c have to wait in the queue.
    GameServer.AddScript({.Path = "/test/a", .Fault = EFault::Stall});
    Get("a");
    Get("b");
    const auto last = Get("c");
    StepSeconds(2);
    EXPECT_THAT(ReceivedPaths("/test"), ElementsAre("/test/a"));
    ResumeStalled();
    Await(last);
    EXPECT_THAT(TakeOutcomes(), ElementsAre("a ok", "b ok", "c ok"));
    EXPECT_FALSE(Client.IsRequestQueueBusy());

    GameServer.AddScript({.Path = "/test/d", .Fault = EFault::Stall});
    Get("d");
    const auto waiting = Get("e");
    // Sends e although d is still unanswered, so e can finish while d stalls.
    Client.ProcessAllQueuedEvents();
    EXPECT_TRUE(Await(waiting, 1)->IsOk());
    // The queue is idle, though the flushed d still waits on the server.
    EXPECT_FALSE(Client.IsRequestQueueBusy());
}

TEST_F(HalClientTest, EachKindOfFailureIsSentAndReportedAsStatedAndTheQueueMovesOn) {
    // Sends is the number of attempts that reach the server. A 409 is sent three times at most, so
    // "conflict" fails although its script would go on, while "brief" succeeds on the third.
    // Stalls are retried the same way. The other failures are final at once, and a 200 with broken
    // JSON is reported as 400.
    const struct {
        std::string Name;
        Server::Script Script;
        int Sends;
        std::string Outcome;
    } cases[] = {
        {"conflict", {.Times = 9, .Status = 409, .ErrorCode = 514}, 3, "409/514"},
        {"brief", {.Times = 2, .Status = 409}, 3, "ok"},
        {"outdated", {.Status = 417}, 1, "417/500"},
        {"banned", {.Status = 423}, 1, "423/508"},
        {"crash", {.Status = 500, .Body = "<html>"}, 1, "500/0"},
        {"empty", {.Status = 404, .Body = ""}, 1, "404/0"},
        {"garbled", {.Status = 200, .Body = "{broken"}, 1, "400/0"},
        {"slow", {.Times = 2, .Fault = EFault::Stall}, 3, "ok"},
    };
    // Copied by value, because the path is filled in for each case.
    for (auto [name, script, sends, outcome] : cases) {
        script.Path = "/test/" + name;
        GameServer.AddScript(script);
        Get(name);
        // Waits behind the case's request, so its outcome coming second shows that the failure
        // came first and freed the queue.
        Await(Get("next"), 30);
        EXPECT_EQ(SendCount(name), sends) << name;
        EXPECT_THAT(TakeOutcomes(), ElementsAre(name + " " + outcome, "next ok"));
    }
    ExpectError("Error while parsing response content");

    const auto repeats = GameServer.Received("/test/slow");
    // A resend repeats the id and date of the first attempt instead of getting new ones.
    EXPECT_EQ(repeats.front().Headers.First("X-Request-Id"), repeats.back().Headers.First("X-Request-Id"));
    EXPECT_EQ(repeats.front().Headers.First("Date"), repeats.back().Headers.First("Date"));
}

TEST_F(HalClientTest, ADroppedAnswerFreesTheQueueAndIsResentAfterTheConnectTimeOut) {
    GameServer.AddScript({.Path = "/test/a", .Fault = EFault::Drop});
    const auto dropped = Get("a");
    Get("b");
    StepSeconds(9.5f);
    // b is through while a still has no outcome, so the dropped request does not hold the queue
    // while it waits for its resend.
    EXPECT_THAT(TakeOutcomes(), ElementsAre("b ok"));
    Await(dropped, 1);
    EXPECT_THAT(TakeOutcomes(), ElementsAre("a ok"));
    // The resend is an attempt of its own.
    const Json stats = NetworkTracker::GetTrackingData().At("endpointStats").At("/test/a");
    // The two attempts count as two requests: the first is the error, the second the retry.
    EXPECT_EQ(
        std::tuple(stats.At("TotalCount").AsInt(), stats.At("RetryCount").AsInt(), stats.At("ErrorCount").AsInt()),
        std::tuple(2, 1, 1));
}

TEST_F(HalClientTest, AResendAfterTheConnectTimeOutLeavesTheQueueToTheRequestInFlight) {
    const struct {
        std::string Name;
        // Script for the attempts after the dropped one. Without it the resend is answered
        // normally; with it each one is refused, so the resend goes through its own retries too.
        std::optional<Server::Script> Resends;
        std::string Outcome;
    } cases[] = {
        {"answered", std::nullopt, "ok"},
        {"refused", Server::Script{.Times = Server::Script::Always, .Status = 409, .ErrorCode = 514}, "409/514"},
    };
    for (auto [name, resends, outcome] : cases) {
        GameServer.AddScript({.Path = "/test/" + name, .Fault = EFault::Drop});
        if (resends) {
            resends->Path = "/test/" + name;
            GameServer.AddScript(*resends);
        }
        const auto resent = Get(name);
        // The resend goes out after the connect time-out, beside the request that holds the queue then.
        StepSeconds(9);
        // Added just before the resend is due, so this stalled request is the one that holds the
        // queue when the resend goes out.
        GameServer.AddScript({.Path = "/test/held-" + name, .Fault = EFault::Stall});
        Get("held-" + name);
        const auto last = Get("next-" + name);
        Await(resent, 5);
        // Gives a request wrongly let go by the resend's outcome time to reach the server before
        // the check.
        Step(2);
        // The resend has its outcome but does not own the queue, so it must not release the next
        // request while the held one is unanswered.
        EXPECT_THAT(ReceivedPaths("/test/next-" + name), ElementsAre()) << name;

        ResumeStalled();
        Await(last);
        EXPECT_THAT(TakeOutcomes(), ElementsAre(name + " " + outcome, "held-" + name + " ok", "next-" + name + " ok"));
        EXPECT_FALSE(Client.IsRequestQueueBusy()) << name;
    }
}

TEST_F(HalClientTest, ACallbackThatThrowsBlocksNothing) {
    const auto first = Client.Send(EHttpMethod::Get, "/test/a", [](const auto&) { throw Error("caller's fault"); });
    // b can only finish if the exception thrown in the first callback did not leave the queue
    // blocked.
    Await(Get("b"));
    EXPECT_TRUE(first->IsOk());
    ExpectError("caller's fault");
}

TEST_F(HalClientTest, DropsAnswersOnceQuittingOrDestroyed) {
    // The request is still sent while quitting; only its answer is dropped, so a appears among the
    // received paths but has no outcome.
    Client.IsAppQuitting = true;
    Get("a");
    Step(5);
    Client.IsAppQuitting = false;
    Get("b");
    // Puts b on its way at once, whatever the queue is doing, so that the client is destroyed with
    // an answer outstanding.
    Client.ProcessAllQueuedEvents();
    HalClient::Destroy();
    Step(5);
    EXPECT_THAT(ReceivedPaths("/test"), ElementsAre("/test/a", "/test/b"));
    EXPECT_THAT(TakeOutcomes(), ElementsAre());
}

TEST_F(HalClientTest, AChunkedDownloadSurvivesFailedChunksBesideOrdinaryRequests) {
    std::string bytes(10'000, ' ');
    // The count wraps after 256, so the content holds every byte value, zero included, and would
    // show any treatment as text.
    std::iota(bytes.begin(), bytes.end(), 0);
    Serve(bytes);
    // A download that starts at offset 0 must discard fragments left from an earlier one, or the
    // joined bytes would not match.
    Client.downloadedFiles["file"] = {"left over"};
    GameServer.AddScript({.Path = "/file/3000", .Status = 500});
    GameServer.AddScript({.Path = "/file/6000", .Fault = EFault::Drop});
    NetworkTracker::Reset();

    int failures = 0;
    for (std::int64_t offset = 0;;) {
        const auto ordinary = Get("a");
        const auto chunk = Await(Client.DownLoadFilePartially("file", offset, 1024, nullptr));
        EXPECT_TRUE(Await(ordinary)->IsOk());
        if (chunk->IsOk() && chunk->DownloadedData == 0) {
            break;
        }
        failures += chunk->IsOk() ? 0 : 1;
        // A failed chunk must report no data, so that the same offset is asked for again. The
        // rounds run at 0, 3000 twice, 6000 twice, 9000 and 10000, where the empty reply ends the
        // loop: seven in all, as the count of /test/a confirms.
        offset += chunk->DownloadedData;
    }
    const auto& fragments = Client.downloadedFiles["file"];
    EXPECT_TRUE(std::accumulate(fragments.begin(), fragments.end(), std::string()) == bytes);
    EXPECT_EQ(failures, 2);

    const Json stats = NetworkTracker::GetTrackingData()["endpointStats"];
    EXPECT_EQ(stats["/test/a"]["TotalCount"], Json(7));
    // One frame of latency means that the chunks running beside them did not hold up the ordinary
    // requests.
    EXPECT_NEAR(stats["/test/a"]["AverageLatency"].AsDouble(), 1000 * FrameSeconds, 1);
    EXPECT_EQ(stats["file/3000/"]["TotalCount"], Json(2));
    EXPECT_EQ(stats["file/3000/"]["ErrorCount"], Json(1));
    EXPECT_EQ(stats["file/3000/"]["TotalDownloadedBytes"], Json(3000));
}

TEST_F(HalClientTest, AFileDownloadAppendsOrElseLeavesTheFileAlone) {
    const ScratchFolder folder;
    Serve("new bytes");
    File::WriteAll(folder / "file", "old ");
    const auto download = [&](const std::filesystem::path& destination) {
        Await(Client.DownloadFile("file", destination, 4, nullptr, Succeeds("file"), Fails("file")));
        // Holds after failed downloads as well as after the successful one.
        EXPECT_TRUE(HttpClient::Settings().KeepAlive);
    };

    GameServer.AddScript({.Path = "/file", .Status = 404, .ErrorCode = 501});
    GameServer.AddScript({.Path = "/file", .Fault = EFault::Drop});
    download(folder / "file");
    download(folder / "file");
    // "file" is a regular file, so nothing can be created below it. The server answers well but
    // the write fails, which is reported as a failure with status 200.
    download(folder / "file" / "below a file");
    EXPECT_EQ(File::ReadAll(folder / "file"), "old ");
    download(folder / "file");

    EXPECT_THAT(TakeOutcomes(), ElementsAre("file 404/501", "file 502/4", "file 200/0", "file ok"));
    EXPECT_EQ(File::ReadAll(folder / "file"), "old new bytes");
    // No partial or temporary file may stay behind, neither from the failures nor from the
    // success.
    EXPECT_THAT(Directory::GetFiles(folder.Path()), ElementsAre(folder / "file"));
}

TEST_F(HalClientTest, AFailedProbeKeepsHttps) {
    // Earlier requests, such as those of signing in, are already on record, so only the difference
    // counts.
    const auto requestsSoFar = ReceivedPaths().size();
    NetworkUtils::SetProtocol(std::nullopt);
    Client.Init();
    Step(10);
    // The probe gets no answer, yet the client stays on https and does not fall back to plain
    // http. The unchanged count shows that no request was sent unencrypted to the server.
    EXPECT_TRUE(Client.BaseUri().IsSecure());
    EXPECT_THAT(LinesWith("does not answer over https"), testing::SizeIs(1));
    EXPECT_THAT(ReceivedPaths(), testing::SizeIs(requestsSoFar));
}

} // namespace
} // namespace Vantreel
