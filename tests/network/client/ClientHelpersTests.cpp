/*
 * Tests the small helpers around the HTTP client one at a time: address building, retry back-off,
 * clock offset, callback worker, server choice and request tracking. Server choice and tracking
 * are reached through static calls, so those tests set up and change shared state as they go, and
 * the order of their steps matters. The worker test uses a real second thread held still by
 * promises, while the clock test moves the engine's clock by hand.
 */
#include "engine/http/HttpClient.h"
#include "engine/time/Clock.h"
#include "network/client/NetworkTracker.h"
#include "network/client/NetworkUtils.h"
#include "network/client/ResponseWorker.h"
#include "network/client/TimeSynchronizer.h"
#include "network/client/UriBuilder.h"
#include "network/rest/RestResponse.h"
#include "network/rest/RetryHandler.h"
#include "support/FrameworkTest.h"

#include <future>

namespace Vantreel {
namespace {

using ClientHelpersTest = FrameworkTest;

RequestParameter Segment(std::string name, ParameterValue value) {
    return {std::move(name), std::move(value), ParameterType::UrlSegment};
}

TEST_F(ClientHelpersTest, BuildsAddressesInWhichNoValueActsAsSyntax) {
    // Expected leaves out the host. Row one: the first of two values for a name wins. Row two: an
    // encoded %7Bid%7D is a placeholder too. Row three: the "{b}" inside a's value is encoded, so
    // b's value cannot land there, a bare ".." becomes %2e%2e, and c has no placeholder and is
    // dropped. Row four: an empty optional is left out. Row five: a header parameter stays out of
    // the address.
    const struct {
        std::string Path;
        RequestParameters Parameters;
        std::string Expected;
    } cases[] = {
        {"/users/{id}", {Segment("id", "a b"), Segment("id", "later")}, "/api/users/a+b"},
        {"users/%7Bid%7D/x", {Segment("id", 7)}, "/api/users/7/x"},
        {"/{a}/{b}",
         {Segment("a", "../x?y#{b}"), Segment("b", ".."), Segment("c", 1)},
         "/api/..%2fx%3fy%23%7bb%7d/%2e%2e"},
        {"/list?x=1", {{"y", "a&b"}, {"skipped", std::optional<int>()}, {"z", true}}, "/api/list?x=1&y=a%26b&z=True"},
        {"", {{"y", 2}, {"header", 1, ParameterType::HttpHeader}}, "/api?y=2"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(BuildUri(Uri("https://a.invalid/api"), each.Path, each.Parameters).ToString(),
                  "https://a.invalid" + each.Expected);
    }
    EXPECT_THROW(BuildUri(std::nullopt, "/users", {}), FormatError);
}

TEST_F(ClientHelpersTest, BacksOffWithinBoundsThatGrowUpToTheCap) {
    // Each pair is a retry number and an exclusive upper bound. Retry 0 with bound 501 can only
    // yield 500; retries 3 and 99 share 2500, so a huge retry number must neither overflow nor
    // pass the cap.
    for (const auto& [retry, limit] : {std::pair(0, 501), {1, 1000}, {2, 2000}, {3, 2500}, {99, 2500}}) {
        std::set<int> offsets;
        for (int draw = 0; draw < 300; ++draw) {
            offsets.insert(ExponentialJitterBackoff::GetOffset(retry));
        }
        EXPECT_GE(*offsets.begin(), 500);
        // The highest of 300 draws must also come near the bound, which a constant offset would
        // fail for later retries: for retry 2 it lies between 1800 and 2000.
        EXPECT_THAT(*offsets.rbegin(), testing::AllOf(testing::Lt(limit), testing::Gt(limit * 9 / 10)));
    }
}

TEST_F(ClientHelpersTest, TrustsTheQuickestOfTheLastThreeExchanges) {
    TimeSynchronizer synchronizer;
    // Plays one exchange: the request is dated, the clock moves on by the turnaround, and the
    // server's date is set relative to the moment of arrival. Without serverAhead the date is
    // unreadable.
    const auto offsetAfter = [&](int turnaround, std::optional<int> serverAhead) {
        RestResponse<> response(MakeShared<HttpRequest>(Uri("http://a.invalid")));
        response.Request->Headers.Add("Date", Clock::UtcNow().ToString("R"));
        Clock::Advance(TimeSpan::FromSeconds(turnaround));
        const auto answer = MakeShared<HttpResponse>();
        answer->Headers.Add("Date", serverAhead ? Clock::UtcNow().AddSeconds(*serverAhead).ToString("R") : "soon");
        response.SetResponse(answer);
        synchronizer.SynchronizeTime(response);
        return synchronizer.ServerTimeOffset().TotalSeconds();
    };
    EXPECT_EQ(offsetAfter(3, 30), 30);
    EXPECT_EQ(offsetAfter(1, 10), 10);
    EXPECT_EQ(offsetAfter(2, 20), 10);
    // An exchange without any turnaround is ignored, as is the unreadable date after it. Neither
    // takes a place among the last three.
    EXPECT_EQ(offsetAfter(0, 99), 10);
    EXPECT_EQ(offsetAfter(1, std::nullopt), 10);
    EXPECT_EQ(offsetAfter(4, 40), 10);
    // The last three are now those of 2, 4 and 5 seconds. The one of 1 second has dropped out, so
    // the 2-second one decides and the offset becomes 20.
    EXPECT_EQ(offsetAfter(5, 50), 20);
}

TEST_F(ClientHelpersTest, TheWorkerSurvivesAFailureAndTakesTheNewestAfterTheFirst) {
    std::promise<void> started;
    std::promise<void> release;
    std::string order;
    ResponseWorker worker;
    worker.AddCallback([&] {
        started.set_value();
        release.get_future().wait();
        throw Error("broken");
    });
    // The worker must be inside the first callback before more are added; otherwise the three
    // could be queued before it starts and the order would be left to chance.
    started.get_future().wait();
    for (const char name : {'1', '2', '3'}) {
        worker.AddCallback([&order, name] { order += name; });
    }
    release.set_value();
    worker.WaitUntilIdle();
    // Of the waiting callbacks the oldest runs first, then the newest, 3, and then 2. The
    // exception thrown before them does not end the thread.
    EXPECT_EQ(order, "132");
    ExpectError("broken");
}

TEST_F(ClientHelpersTest, ChoosesTheServerByOptionThenByStoredSetting) {
    using NetworkUtils::Server;
    NetworkUtils::SetServerUrl("httpd.invalid");
    EXPECT_EQ(NetworkUtils::ServerUrl(), "https://httpd.invalid");
    EXPECT_FALSE(NetworkUtils::Protocol());
    EXPECT_FALSE(NetworkUtils::SelectServer(Server::None));

    NetworkUtils::SaveServerUrl(Server::DevMachine1);
    NetworkUtils::InitServerUrlConfig();
    // The stored choice supplies the address, yet the current server is reported as Override and
    // not as DevMachine1.
    EXPECT_EQ(NetworkUtils::ServerUrl(), NetworkUtils::ServerList().at(Server::DevMachine1));
    EXPECT_EQ(NetworkUtils::CurrentServer(), Server::Override);

    // The setting saved above is still stored, so this shows that the option outranks it.
    SetCommandLine("-ServerUrl https://given.invalid -NetworkProxy http://proxy.invalid:1");
    NetworkUtils::InitServerUrlConfig();
    EXPECT_EQ(NetworkUtils::GetServerEnumForUrl(NetworkUtils::ServerUrl()), Server::Override);
    EXPECT_EQ(NetworkUtils::Host(), "given.invalid");
    EXPECT_EQ(HttpClient::Settings().Proxy, "http://proxy.invalid:1");
}

TEST_F(ClientHelpersTest, TheTrackerCountsUnsentRequestsWithoutLatencyAndGivesUpForgottenOnes) {
    NetworkTracker::Track(MakeShared<HttpRequest>(Uri("http://127.0.0.1:1/refused")))->Send();
    // Tracked but not sent, so no answer can complete it. It is counted under the name given here,
    // not under the path /x.
    const auto forgotten = NetworkTracker::Track(MakeShared<HttpRequest>(Uri("http://a.invalid/x")), "/forgotten");
    Step(1, 61);

    const Json stats = NetworkTracker::GetTrackingData()["endpointStats"];
    EXPECT_EQ(stats["/refused"]["ErrorCount"], Json(1));
    // The refused request counts as an error but adds no time, so it cannot distort the latency.
    EXPECT_EQ(stats["/refused"]["TotalTime"], Json(0));
    EXPECT_EQ(stats["/forgotten"]["TrackingIssueCount"], Json(1));
    NetworkTracker::Reset();
    EXPECT_EQ(NetworkTracker::GetTrackingData()["totalRequestCount"], Json(0));
}

} // namespace
} // namespace Vantreel
