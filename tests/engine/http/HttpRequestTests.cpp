/*
 * Runs real requests against small servers inside the test, which answer on threads of their own
 * while the test steps the client. Handlers are added first, then the server is started, and then
 * a request is built, adjusted and sent. The outcome is read from the request's state, response
 * and exception. Timeouts follow the stepped clock, so tests of waiting use promises to hold a
 * server's answer back.
 */
#include "engine/http/EventStream.h"
#include "engine/http/HttpClient.h"
#include "engine/storage/File.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"
#include "support/HttpPeer.h"

#include <future>

namespace Engine {
namespace {

using testing::ElementsAre;
using Incoming = const HttpPeer::Request&;
using Outgoing = HttpPeer::Response&;

class HttpRequestTest : public EngineTest {
protected:
    // Only builds the request, so a test can still set headers, a body or limits before it is
    // sent.
    static Shared<HttpRequest> RequestFor(const std::string& url, EHttpMethod method = EHttpMethod::Get) {
        return MakeShared<HttpRequest>(Uri(url), method);
    }

    // Sends the request and steps the client until it has ended in any way, success or not. It
    // returns the same request, so that a check can follow in one expression, and it can send one
    // that has ended before.
    static Shared<HttpRequest> Fetch(Shared<HttpRequest> request) {
        request->Send();
        EXPECT_TRUE(StepUntil([&] { return !request->IsRunning(); }));
        return request;
    }

    // Answers with what arrived, as method, cookie, authorization and body with bars between them.
    // A missing part stays empty, so a bare request reads "GET|||".
    static void Echo(Incoming incoming, Outgoing outgoing) {
        outgoing.Body = incoming.Method + "|" + incoming.Header("Cookie") + "|" + incoming.Header("Authorization") +
                        "|" + incoming.Body;
    }

    HttpPeer Web;
};

TEST_F(HttpRequestTest, FollowsARedirectAndKeepsItsFragmentAndCookie) {
    Web->Post("/login", [](Incoming, Outgoing outgoing) {
        outgoing.SetHeader("Set-Cookie", "id=7");
        outgoing.Redirect("/home#token=abc");
    });
    Web->Get("/home", Echo);
    Web.Start();

    const auto login = RequestFor(Web.Url("/login?secret=1"), EHttpMethod::Post);
    login->Headers.Set("Authorization", "Bearer t");
    login->AddFormField("a", "b c");
    Fetch(login);
    // The new address takes its fragment from the redirect and keeps nothing of the old query.
    EXPECT_EQ(login->CurrentUri().ToString(), Web.Url("/home#token=abc"));
    // After the redirect the POST goes on as a GET without its form. The cookie set on the way is
    // sent along, and the authorization stays because the origin is the same.
    EXPECT_EQ(login->Response()->Body, "GET|id=7|Bearer t|");

    // Cookies are shared between requests, so without this the next one would send id=7 too.
    HttpClient::ClearCookies();
    EXPECT_EQ(Fetch(RequestFor(Web.Url("/home")))->Response()->Body, "GET|||");
}

TEST_F(HttpRequestTest, KeepsTheBodyButNotTheAuthorizationOnTheWayToAnotherOrigin) {
    // A second server has its own port, which is enough to make it another origin.
    HttpPeer other;
    other->Put("/there", Echo);
    other.Start();
    // Status 307 asks for the same method and body again, unlike the redirect after the login
    // above.
    Web->Put("/here", [&](Incoming, Outgoing outgoing) { outgoing.Redirect(other.Url("/there"), 307); });
    Web->Get("/loop", [](Incoming, Outgoing outgoing) { outgoing.Redirect("/loop"); });
    Web.Start();

    const auto request = RequestFor(Web.Url("/here"), EHttpMethod::Put);
    request->Headers.Set("Authorization", "Bearer t");
    request->Body = "data";
    EXPECT_EQ(Fetch(request)->Response()->Body, "PUT|||data");
    // A redirect to itself has to end in an error at some point instead of running for ever.
    EXPECT_EQ(Fetch(RequestFor(Web.Url("/loop")))->State(), EHttpState::Error);
}

TEST_F(HttpRequestTest, TimesOutByTheDrivenClockAndCanBeSentAgain) {
    std::promise<void> release;
    std::atomic<int> arrivals = 0;
    // Only the first arrival is held back, so the second sending gets its answer at once. The
    // shared future can be copied along with the handler.
    Web->Get("/slow", [&arrivals, released = release.get_future().share()](Incoming incoming, Outgoing outgoing) {
        if (++arrivals == 1) {
            HttpClient::StopAwaiting(incoming.RemotePort);
            released.wait();
        }
        outgoing.Body = "late";
    });
    Web.Start();
    HttpClient::Settings().RequestTimeout = TimeSpan::FromSeconds(5);

    std::vector<EHttpState> endings;
    const auto request = RequestFor(Web.Url("/slow"));
    request->Completed.push_back([&](HttpRequest& ended) { endings.push_back(ended.State()); });
    request->Send();
    StepSeconds(4.8f);
    // Counted after the request is under way, so that only the frames of mere waiting are
    // measured.
    const std::size_t allocations = AllocationCount();
    Step(2);
    EXPECT_EQ(AllocationCount(), allocations) << "waiting costs nothing";
    EXPECT_EQ(request->State(), EHttpState::Processing);
    // With the 4.8 seconds and two frames already gone, these 0.2 bring the clock to the limit of
    // 5.
    StepSeconds(0.2f);
    EXPECT_EQ(request->Response(), nullptr);

    // Frees the server's thread from the first arrival, which would otherwise wait on.
    release.set_value();
    EXPECT_EQ(Fetch(request)->Response()->Body, "late");
    // The same callback hears both endings, one for each sending, so a second Send keeps the list
    // of callbacks.
    EXPECT_THAT(endings, ElementsAre(EHttpState::TimedOut, EHttpState::Finished));
}

TEST_F(HttpRequestTest, StreamsABodyInFragmentsAndReportsProgress) {
    std::string body(250'000, ' ');
    // Runs through all 256 values of a char again and again, zero bytes included, so a lost,
    // doubled or swapped fragment shows.
    std::iota(body.begin(), body.end(), 0);
    // The server's thread is stopped after the test's locals are gone, so the handler keeps its own copy.
    Web->Get("/file", [body](Incoming, Outgoing outgoing) { outgoing.Body = body; });
    Web.Start();

    std::string received;
    std::pair<std::int64_t, std::int64_t> progress;
    const auto request = RequestFor(Web.Url("/file"));
    request->MaxFragmentSize = 1000;
    request->OnProgress = [&](std::int64_t downloaded, std::int64_t length) { progress = {downloaded, length}; };
    // Appends whatever is ready, so it works whether the callback comes once with all fragments or
    // several times with a few.
    request->Completed.push_back([&](HttpRequest& streaming) {
        for (const std::string& fragment : streaming.TakeFragments()) {
            EXPECT_LE(fragment.size(), 1000u);
            received += fragment;
        }
    });
    Fetch(request);

    // Compared inside EXPECT_TRUE, so a failure does not print 250,000 bytes twice.
    EXPECT_TRUE(received == body);
    EXPECT_THAT(progress, testing::Pair(250'000, 250'000));
}

TEST_F(HttpRequestTest, AnAnswerThatGrowsPastTheBodyLimitFailsTheRequest) {
    constexpr std::int64_t limit = 100'000;
    // 16 << 20 bytes in pieces of 4096 make 4096 pieces, about 160 times the limit of 100,000.
    constexpr std::size_t piece = 4096;
    // Far past the limit, but with an end, so that an unbounded client finishes as well.
    constexpr std::size_t endless = 16 << 20;
    Web->Get("/endless", [](Incoming, Outgoing outgoing) {
        // A chunked answer does not announce its length, so the client can notice the excess only
        // while it reads.
        outgoing.SetChunks("application/json", [](HttpPeer::ChunkWriter& writer) {
            for (std::size_t offset = 0; offset < endless; offset += piece) {
                // A failed write means that the client has gone, and the server then stops early.
                if (!writer.Write(std::string(piece, ' '))) {
                    return false;
                }
            }
            return true;
        });
    });
    Web->Get("/exact", [](Incoming, Outgoing outgoing) { outgoing.Body = std::string(limit, 'x'); });
    Web->Get("/streamed", [](Incoming, Outgoing outgoing) { outgoing.Body = std::string(2 * limit, 'x'); });
    Web.Start();
    HttpClient::Settings().MaxBodySize = limit;

    const auto endlessRequest = Fetch(RequestFor(Web.Url("/endless")));
    EXPECT_EQ(endlessRequest->State(), EHttpState::Error);
    EXPECT_THAT(Describe(endlessRequest->Exception()), testing::HasSubstr("grew past 100000 bytes"));
    EXPECT_EQ(endlessRequest->Response(), nullptr);
    // A body of exactly the limit still passes; only a longer one fails.
    EXPECT_EQ(Fetch(RequestFor(Web.Url("/exact")))->Response()->Body.size(), limit);

    // Whoever takes the fragments bounds them.
    const auto streamed = RequestFor(Web.Url("/streamed"));
    streamed->MaxFragmentSize = 1000;
    // The body has 200,000 bytes, twice the limit, and still finishes because it is taken in
    // fragments.
    EXPECT_EQ(Fetch(streamed)->State(), EHttpState::Finished);
}

TEST_F(HttpRequestTest, TellsSocketFailuresApartAndTakes102AsFinal) {
    Web->Get("/busy", [](Incoming, Outgoing outgoing) { outgoing.Status = 102; });
    Web.Start();
    // Statuses from 100 to 199 usually announce a later answer. Here none follows, so a client
    // that waited for one would not finish.
    EXPECT_EQ(Fetch(RequestFor(Web.Url("/busy")))->Response()->StatusCode, 102);

    // Counts on nothing listening at port 1 of this machine, so the connection itself is refused.
    const auto refused = Fetch(RequestFor("http://127.0.0.1:1/"));
    EXPECT_EQ(refused->State(), EHttpState::Error);
    EXPECT_TRUE(Holds<SocketError>(refused->Exception()));
    // The line break would end this header and start another, so the value is refused when it is
    // added and not first when it is sent.
    EXPECT_THROW(refused->Headers.Add("X", "a\r\nInjected: 1"), ArgumentError);
}

TEST_F(HttpRequestTest, GoesThroughTheProxy) {
    // A proxy is sent the whole address as its target, not only the path. The name under .invalid
    // never resolves, so the answer can come from nowhere but the proxy.
    Web->Get(".*", [](Incoming incoming, Outgoing outgoing) { outgoing.Body = incoming.Target; });
    Web.Start();
    HttpClient::Settings().Proxy = Web.Url("");
    EXPECT_EQ(Fetch(RequestFor("http://game.invalid/a"))->Response()->Body, "http://game.invalid/a");
}

TEST_F(HttpRequestTest, VerifiesCertificateAndHostNameAndNeverStepsDownToHttp) {
    const ScratchFolder folder;
    HttpPeer secure(SelfSignedServer(folder / "certificate.pem"));
    secure->Get("/", Echo);
    secure->Get("/down", [&](Incoming, Outgoing outgoing) { outgoing.Redirect(Web.Url("/")); });
    secure.Start();
    Web->Get("/", Echo);
    Web.Start();

    // No authority is set yet that vouches for the server's own certificate. The connection
    // stands, so the failure must not pass for a socket error.
    const auto untrusted = Fetch(RequestFor(secure.Url("/", "https://localhost")));
    EXPECT_EQ(untrusted->State(), EHttpState::Error);
    EXPECT_FALSE(Holds<SocketError>(untrusted->Exception()));

    HttpClient::Settings().CertificateAuthorities = folder / "certificate.pem";
    EXPECT_EQ(Fetch(RequestFor(secure.Url("/", "https://localhost")))->State(), EHttpState::Finished);
    EXPECT_EQ(Fetch(RequestFor(secure.Url("/", "https://127.0.0.1")))->State(), EHttpState::Error);
    EXPECT_THAT(Describe(Fetch(RequestFor(secure.Url("/down", "https://localhost")))->Exception()),
                testing::HasSubstr("Refused a redirect"));
}

TEST_F(HttpRequestTest, AnEventStreamDeliversMessagesRetriesOnceWhenItBreaksAndThenCloses) {
    // Keeps the server from breaking the stream before the test has heard the first messages and
    // let time pass.
    std::promise<void> cut;
    std::atomic<int> arrivals = 0;
    Web->Get("/events", [&](Incoming, Outgoing outgoing) {
        // The first connection streams and breaks. The retry gets a 500, after which the stream
        // has to close instead of trying again.
        if (++arrivals > 1) {
            outgoing.Status = 500;
            return;
        }
        outgoing.SetChunks("text/event-stream", [&](HttpPeer::ChunkWriter& writer) {
            // The pieces part in the middle of the name "Greeting", which the client has to join.
            // The data "cut" gets no blank line and must never be heard.
            writer.Write(": comment\r\nevent: Gre");
            writer.Write("eting\r\ndata: a\r\ndata:b\r\n\r\ndata: c\n\ndata: cut");
            cut.get_future().wait();
            return false;
        });
    });
    Web.Start();

    std::vector<std::string> heard;
    EventStream stream(Uri(Web.Url("/events")));
    stream.OnOpened = [&] { heard.emplace_back("opened"); };
    stream.OnMessage = [&](const EventStream::Message& message) {
        heard.push_back(message.Event + "=" + message.Data);
    };
    stream.OnError = [&](const std::string&) { heard.emplace_back("error"); };
    // The new entry is never empty, so this notes the call and returns true in one expression,
    // which permits the retry.
    stream.OnRetry = [&] { return !heard.emplace_back("retry").empty(); };
    stream.OnClosed = [&] { heard.emplace_back("closed"); };
    // Steps until enough has been heard, or gives up when no news comes for ten seconds, so a
    // failing test ends too.
    const auto hear = [&](std::size_t count) {
        while (heard.size() < count && HttpClient::WaitForNews(std::chrono::seconds(10))) {
            Step();
        }
    };

    stream.Open();
    // Three entries: the opening and the two complete messages.
    hear(3);
    // Two frames of 100 seconds each pass without a byte from the server.
    Step(2, 100);
    EXPECT_TRUE(stream.IsOpen()) << "a silent stream must not time out";
    cut.set_value();
    hear(7);
    EXPECT_THAT(heard, ElementsAre("opened", "Greeting=a\nb", "message=c", "error", "retry", "error", "closed"));
}

} // namespace
} // namespace Engine
