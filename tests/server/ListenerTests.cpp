// What the server's listener bounds, whatever a client sends it, over sockets of their own.

#include "engine/http/HttpRequest.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"
#include "engine/time/Clock.h"
#include "server/AccountTest.h"
#include "server/Bodies.h"
#include "server/EventStream.h"
#include "server/Listener.h"
#include "server/LocalServer.h"
#include "server/RawConnection.h"
#include "support/EngineTest.h"

#include <charconv>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <gmock/gmock.h>
#include <malloc.h>
#include <poll.h>
#include <set>
#include <sstream>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <zlib.h>

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace Server {
namespace {

/// The most that a client sends of a line that never ends: far more than the server reads of one, and than the system
/// buffers between the two.
constexpr std::size_t EndlessLineBytes = 64 << 20;
constexpr std::string_view Event = R"({"eventName":"Log"})";
/// The head of a request to the route that `AddLargeRoute` adds, without its length.
constexpr std::string_view LargeHead = "PUT /large HTTP/1.1\r\nHost: 127.0.0.1\r\n";

/// Adds a route that takes bodies of the largest length that the server reads, as no route of the game does.
void AddLargeRoute(LocalServer& game) {
    game.AddRoutes(
        [](Routes& routes) { routes.Put("/large", [](Call&) { return Reply(); }, EAccess::Public, MaxBodyBytes); });
}

class ListenerTest : public EngineTest {
protected:
    explicit ListenerTest(ServerOptions options = {}) : Game(std::move(options)) { Game.Start(); }

    int Port() const { return Uri(Game.Url()).Port(); }

    LocalServer Game;
};

TEST_F(ListenerTest, StopsReadingALineAtItsBoundAndRefusesIt) {
    const std::string put = "PUT /sendClientEvent HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
    const struct {
        std::string Line;
        std::string Start;
        int Status;
    } cases[] = {
        {"the request line", "GET /", 414},
        {"a header's value", "GET /nothing HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Note: ", 431},
        {"a chunk's size line with an extension", put + "Transfer-Encoding: chunked\r\n\r\n2;note=", 400},
        {"a trailer", put + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\nX-Note: ", 400},
    };
    const std::string endless(EndlessLineBytes, 'a');
    for (const auto& [line, start, status] : cases) {
        const RawConnection connection(Port());
        const std::size_t sent = connection.Send(start + endless);
        const std::string answer = connection.Answer();
        EXPECT_EQ(StatusOfAnswer(answer), status) << line;
        EXPECT_EQ(BodyOfAnswer(answer)["status"], Json(status)) << line;
        EXPECT_LT(sent, start.size() + endless.size()) << line << ": the server stopped reading it";
    }
    EXPECT_EQ(Game.Memory().Get("clientEvents"), Json());
}

TEST_F(ListenerTest, RefusesAHeadOfManyLinesBeyondItsBoundAndReadsOneWithinIt) {
    const std::string head = "PUT /sendClientEvent HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
    const auto repeated = [](const std::string& line, std::size_t times) {
        std::string lines;
        lines.reserve(line.size() * times);
        for (std::size_t index = 0; index < times; ++index) {
            lines += line;
        }
        return lines;
    };
    const std::string note = "X-Note: " + std::string(4086, 'n') + "\r\n";
    const struct {
        std::string Lines;
        int Status;
    } cases[] = {
        {repeated(note, EndlessLineBytes / note.size()), 431},
        {repeated("Content-Length: 2\r\n", 40'000), 431},
        {repeated("Transfer-Encoding: gzip\r\n", 40'000), 431},
        {repeated("X-Note: " + std::string(90, 'n') + "\r\n", 100) + "Content-Length: " + std::to_string(Event.size()) +
             "\r\n",
         200},
    };
    for (const auto& [lines, status] : cases) {
        const RawConnection connection(Port());
        // A head beyond the bound never ends, so that only a server that refuses it before reading it whole answers
        // 431: one that waits for its end answers 408 at the deadline, or never.
        const std::string request = head + lines + (status == 200 ? "\r\n" + std::string(Event) : "");
        connection.Send(request);
        const std::string answer = connection.Answer();
        EXPECT_EQ(StatusOfAnswer(answer), status) << lines.substr(0, 30);
        if (status != 200) {
            EXPECT_EQ(BodyOfAnswer(answer)["status"], Json(status)) << lines.substr(0, 30);
        }
    }
    EXPECT_EQ(Game.Memory().Get("clientEvents"), Json::Array({Json::Parse(Event)})) << "only the head within the bound";
}

TEST_F(ListenerTest, AnswersWholeWhateverRangesTheRequestAsksFor) {
    for (const std::string ranges : {"bytes=0-1,5-3", "bytes=0-1", "bytes=5-"}) {
        const RawConnection connection(Port());
        connection.Send("GET /nothing HTTP/1.1\r\nHost: 127.0.0.1\r\nRange: " + ranges + "\r\n\r\n");
        const std::string answer = connection.Answer();
        EXPECT_EQ(StatusOfAnswer(answer), 404) << ranges;
        EXPECT_EQ(BodyOfAnswer(answer)["path"], Json("/nothing")) << ranges << ": " << answer;
    }
}

/// `note` coded by zlib with `windowBits`, which say the wrapping: 15 and more for a zlib stream, 16 more for gzip.
std::string Deflated(const std::string& note, int windowBits) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::string coded(deflateBound(&stream, note.size()), '\0');
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): zlib reads the input without writing it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(note.data()));
    stream.avail_in = static_cast<uInt>(note.size());
    stream.next_out = reinterpret_cast<Bytef*>(coded.data());
    stream.avail_out = static_cast<uInt>(coded.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    coded.resize(stream.total_out);
    deflateEnd(&stream);
    return coded;
}

TEST_F(ListenerTest, DecodesABodyInEachCodingThatItTakesWhateverItDecodesTo) {
    // Many times the pieces in which a body is read, from a few bytes.
    const std::string note = R"({"eventName":"Log","note":")" + std::string(100'000, 'x') + R"("})";
    // The note in brotli, as its encoder gives it at quality 11.
    const std::string brotli("\x5b\xbc\x86\x01\xc4\x91\x60\xc7\x4e\xb8\x71\x0c\xee\x8c\x50\xe9\x2d\x72\xf6\xb6\xb7\x98"
                             "\xf0\x8a\xa5\x0f\x1c\x72\xc0\xfc\x1d\xac\xc8\x22\x92\xaa\xc1\x49\x07\xa6\xd5\x6b\xbd\xd8"
                             "\x59\x16\x3e\x78\x96\x5f\x40\x11",
                             52);
    const struct {
        std::string Coding;
        std::string Body;
        int Status;
    } cases[] = {
        {"gzip", Deflated(note, MAX_WBITS + 16), 200},
        {"deflate", Deflated(note, MAX_WBITS), 200},
        {"br", brotli, 200},
        {"br", brotli.substr(0, 20) + "cut", 400},
        // Taken by its exact name only: a coding of another name is read as it stands.
        {"x-brand", note, 200},
    };
    for (const auto& [coding, body, status] : cases) {
        EXPECT_EQ(StatusOfRawRequest(Port(), "PUT /sendClientEvent HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                             "Content-Type: application/json\r\nContent-Encoding: " +
                                                 coding + "\r\nContent-Length: " + std::to_string(body.size()) +
                                                 "\r\n\r\n" + body),
                  status)
            << coding;
    }
    const Json event = Json::Parse(note);
    EXPECT_EQ(Game.Memory().Get("clientEvents"), Json::Array({event, event, event, event}));
}

/// A server that holds as many connections as a test can count.
class CrowdedListenerTest : public ListenerTest {
protected:
    static constexpr std::size_t MaxConnections = 3;

    // The connections that the test holds open stay within their deadlines for as long as it runs.
    CrowdedListenerTest()
        : ListenerTest({.MaxConnections = MaxConnections,
                        .HeadDeadline = std::chrono::minutes(10),
                        .BodyDeadline = std::chrono::minutes(10)}) {
        Game.AddRoutes(
            [](Routes& routes) { routes.Get("/stream", [](Call&) { return Reply::EventStream(); }, EAccess::Public); });
    }
};

TEST_F(CrowdedListenerTest, AnswersTheNewestConnectionBeyondTheBound503AndServesAgainOnceOneCloses) {
    std::vector<std::unique_ptr<RawConnection>> held;
    held.push_back(std::make_unique<RawConnection>(Port()));
    held.back()->Send("GET /stream HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    std::array<char, 4096> streamHead{};
    ASSERT_GT(recv(held.back()->Socket(), streamHead.data(), streamHead.size(), 0), 0) << "the event stream is open";
    while (held.size() < MaxConnections) {
        held.push_back(std::make_unique<RawConnection>(Port()));
        held.back()->Send("GET /nothing HTTP/1.1\r\n");
    }

    const RawConnection beyond(Port());
    beyond.Send("GET /nothing HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    const std::string answer = beyond.Answer();
    EXPECT_EQ(StatusOfAnswer(answer), 503);
    EXPECT_EQ(BodyOfAnswer(answer)["status"], Json(503));

    held.pop_back();
    // The server sees the connection close once it reads from it, after the client has let go.
    int status = 503;
    for (int attempt = 0; attempt < 1000 && status == 503; ++attempt) {
        status = StatusOfRawRequest(Port(), "GET /nothing HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    }
    EXPECT_EQ(status, 404) << "served once a connection has closed";
}

TEST_F(CrowdedListenerTest, GivesBackTheSlotOfEveryEventStreamWhoseClientHasLeft) {
    {
        std::vector<std::unique_ptr<RawConnection>> streams;
        while (streams.size() < MaxConnections) {
            streams.push_back(std::make_unique<RawConnection>(Port()));
            streams.back()->Send("GET /stream HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
            std::array<char, 4096> streamHead{};
            ASSERT_GT(recv(streams.back()->Socket(), streamHead.data(), streamHead.size(), 0), 0)
                << "the stream is open";
        }
    }
    // Nothing is pushed and no stream opens meanwhile, which would otherwise be the only times that the server looks
    // at its closed streams.
    int status = 503;
    for (int attempt = 0; attempt < 1000 && status == 503; ++attempt) {
        status = StatusOfRawRequest(Port(), "GET /nothing HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    }
    EXPECT_EQ(status, 404) << "served once the streams have closed";
}

/// A server whose deadlines pass soon after a client holds back what it owes.
class ImpatientListenerTest : public ListenerTest {
protected:
    ImpatientListenerTest()
        : ListenerTest({.HeadDeadline = std::chrono::seconds(1), .BodyDeadline = std::chrono::seconds(1)}) {}
};

TEST_F(ImpatientListenerTest, RefusesAHeadOrBodyThatDoesNotComeInTimeAndDropsAConnectionThatSendsNothing) {
    const std::string put = "PUT /sendClientEvent HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
    const struct {
        std::string Sent;
        int Status;
    } cases[] = {
        {put + "Content-Length: 100\r\n\r\n{", 408},
        {put + "Transfer-Encoding: chunked\r\n\r\n10\r\n{", 408},
        {put + "Content-Length: 100\r\n", 408},
        {"", 0},
    };
    for (const auto& [sent, status] : cases) {
        // The connection stays open, so that only a server that keeps to its deadlines answers, or closes it long
        // before the client gives up waiting.
        const RawConnection connection(Port());
        connection.Send(sent);
        const std::string answer = connection.Answer();
        EXPECT_TRUE(connection.WasClosed()) << sent;
        EXPECT_EQ(StatusOfAnswer(answer), status) << sent;
        if (status != 0) {
            EXPECT_EQ(BodyOfAnswer(answer)["status"], Json(status)) << sent;
        }
    }
    EXPECT_EQ(StatusOfRawRequest(Port(), put + "Content-Length: " + std::to_string(Event.size()) + "\r\n\r\n" +
                                             std::string(Event)),
              200)
        << "a body sent with its head";
}

TEST_F(ListenerTest, ReadsASmallBodyInSmallChunksWhileLargeBodiesHoldAllTheirRoom) {
    AddLargeRoute(Game);
    const std::string put = "PUT /sendClientEvent HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
    // Each large body has come but for its last byte, and holds a block of the largest length.
    const std::string large = std::string(LargeHead) + "Content-Length: " + std::to_string(MaxBodyBytes) + "\r\n\r\n" +
                              std::string(MaxBodyBytes - 1, ' ');
    std::vector<std::unique_ptr<RawConnection>> largeBodies;
    for (std::size_t index = 0; index < MaxBodiesInFlightBytes / MaxBodyBytes; ++index) {
        largeBodies.push_back(std::make_unique<RawConnection>(Port()));
        ASSERT_EQ(largeBodies.back()->Send(large), large.size());
    }
    // Asked until the server has read the large bodies: a body just beyond the small ones that asks to be told to come
    // is refused once they hold all the room.
    const std::string asksRoom =
        put + "Expect: 100-continue\r\nContent-Length: " + std::to_string(SmallBodyBytes + 1) + "\r\n\r\n";
    int status = 100;
    for (int attempt = 0; attempt < 10000 && status == 100; ++attempt) {
        const RawConnection probe(Port());
        probe.Send(asksRoom);
        std::array<char, 4096> buffer{};
        const ssize_t read = recv(probe.Socket(), buffer.data(), buffer.size(), 0);
        status = StatusOfAnswer(std::string(buffer.data(), static_cast<std::size_t>(std::max<ssize_t>(read, 0))));
    }
    ASSERT_EQ(status, 503) << "the large bodies hold all the room";

    // Within the length of a small body, in chunks far smaller than the pieces in which it is read.
    const std::string note = R"({"eventName":"Log","note":")" + std::string(65'000, 'x') + R"("})";
    constexpr std::size_t ChunkBytes = 650;
    std::string chunked = put + "Transfer-Encoding: chunked\r\n\r\n";
    for (std::size_t start = 0; start < note.size(); start += ChunkBytes) {
        const std::string chunk = note.substr(start, ChunkBytes);
        std::array<char, 16> size{};
        const auto end = std::to_chars(size.data(), size.data() + size.size(), chunk.size(), 16).ptr;
        chunked += std::string(size.data(), end) + "\r\n" + chunk + "\r\n";
    }
    chunked += "0\r\n\r\n";
    EXPECT_EQ(StatusOfRawRequest(Port(), chunked), 200);
    EXPECT_EQ(Game.Memory().Get("clientEvents"), Json::Array({Json::Parse(note)}));
}

/// How long a client waits for any of its connections to be answered: far beyond the deadlines that the server keeps
/// in these tests, so that only a server that does not answer runs into it.
constexpr int PatienceMilliseconds = 60'000;

/// The first of `connections` that the server answers or closes; none when it does neither within the patience.
std::optional<std::size_t> FirstAnswered(const std::vector<std::unique_ptr<RawConnection>>& connections) {
    std::vector<pollfd> polled;
    for (const auto& connection : connections) {
        polled.push_back({.fd = connection->Socket(), .events = POLLIN, .revents = 0});
    }
    if (poll(polled.data(), polled.size(), PatienceMilliseconds) <= 0) {
        return std::nullopt;
    }
    return std::ranges::find_if(polled, [](const pollfd& one) { return one.revents != 0; }) - polled.begin();
}

/// A listener whose deadlines no test runs into, with one route that keeps the routes' thread busy until the test lets
/// it go; every other request is answered 200 once its route runs.
class BusyRoutesTest : public EngineTest {
protected:
    BusyRoutesTest()
        : Door(
              {.HeadDeadline = std::chrono::minutes(10), .BodyDeadline = std::chrono::minutes(10)},
              [this](const Request& request, const std::shared_ptr<Responder>& responder) {
                  if (request.Path == "/hold") {
                      _Holding.set_value();
                      _Released.wait();
                  }
                  responder->Answer({Reply()});
              },
              [] { return DateTime::UnixEpoch(); }) {}

    ~BusyRoutesTest() override { LetGo(); }
    BusyRoutesTest(const BusyRoutesTest&) = delete;
    BusyRoutesTest& operator=(const BusyRoutesTest&) = delete;

    /// Returns once the routes' thread runs the route that holds it.
    void Hold() {
        _Holding = {};
        _Release = {};
        _Released = _Release.get_future().share();
        _IsHeld = true;
        _Held = std::make_unique<RawConnection>(Door.Port());
        _Held->Send("GET /hold HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        _Holding.get_future().wait();
    }

    void LetGo() {
        if (std::exchange(_IsHeld, false)) {
            _Release.set_value();
            EXPECT_EQ(StatusOfAnswer(_Held->Answer()), 200);
        }
    }

    /// Whether the room that the bodies hold grows to `bytes`, as it should soon.
    bool ComesToHold(std::size_t bytes) const {
        for (int look = 0; look < 100'000 && Door.BodyBytesHeld() < bytes; ++look) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return Door.BodyBytesHeld() >= bytes;
    }

private:
    std::promise<void> _Holding;
    std::promise<void> _Release;
    std::shared_future<void> _Released;
    bool _IsHeld = false;
    std::unique_ptr<RawConnection> _Held;

protected:
    // Last, so that its threads end before what its route waits for goes.
    Listener Door;
};

TEST_F(BusyRoutesTest, RefusesTheNewestRequestBeyondTheRoomOrTheBoundOfThoseWaitingAndGivesTheRoomBackOnceServed) {
    const std::string put = "PUT /sendClientEvent HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
    const std::string start = R"({"eventName":"Log","note":")";
    const std::string note = start + std::string(MaxBodyBytes - start.size() - 2, 'x') + R"("})";
    const std::string coded = Deflated(note, MAX_WBITS + 16);
    const std::size_t roomBodies = MaxBodiesInFlightBytes / MaxBodyBytes;
    const struct {
        std::string Name;
        std::string Request;
        /// Beside the request that holds the routes' thread.
        std::size_t Count;
        /// What the room holds while they wait.
        std::size_t HeldBytes;
    } cases[] = {
        {"whole bodies of the largest length",
         put + "Content-Length: " + std::to_string(note.size()) + "\r\n\r\n" + note, roomBodies + 1,
         MaxBodiesInFlightBytes},
        {"bodies of a few KiB in gzip, each of which decodes to the largest length",
         put + "Content-Encoding: gzip\r\nContent-Length: " + std::to_string(coded.size()) + "\r\n\r\n" + coded,
         roomBodies + 1, MaxBodiesInFlightBytes},
        {"requests without a body", "GET /version HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", MaxWaitingRequests, 0},
    };
    ASSERT_LT(coded.size(), 16U << 10);
    for (const auto& [name, request, count, heldBytes] : cases) {
        Hold();
        std::vector<std::unique_ptr<RawConnection>> waiting;
        while (waiting.size() < count) {
            waiting.push_back(std::make_unique<RawConnection>(Door.Port()));
            ASSERT_EQ(waiting.back()->Send(request), request.size()) << name;
            // Each large body holds its room before the next comes, so that only the newest finds none.
            ASSERT_TRUE(ComesToHold(std::min(heldBytes, waiting.size() * MaxBodyBytes))) << name;
        }
        const std::optional<std::size_t> first = FirstAnswered(waiting);
        ASSERT_TRUE(first) << name << ": one is answered while the routes' thread is busy";
        const std::string refused = waiting[*first]->Answer();
        EXPECT_EQ(StatusOfAnswer(refused), 503) << name;
        EXPECT_EQ(BodyOfAnswer(refused)["status"], Json(503)) << name;
        if (heldBytes > 0) {
            EXPECT_EQ(*first, count - 1) << name << ": the newest";
        }
        EXPECT_EQ(Door.BodyBytesHeld(), heldBytes) << name;

        LetGo();
        for (std::size_t index = 0; index < waiting.size(); ++index) {
            if (index != *first) {
                EXPECT_EQ(StatusOfAnswer(waiting[index]->Answer()), 200) << name << ": served once the thread is free";
            }
        }
        // Its route runs after all of theirs.
        EXPECT_EQ(StatusOfRawRequest(Door.Port(), "GET /version HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"), 200);
        EXPECT_EQ(Door.BodyBytesHeld(), 0) << name << ": the room is given back";
    }
}

TEST_F(BusyRoutesTest, RefusesChunksBeyondTheBoundOfABodyAsSoonAsTheSizeLineComes) {
    const std::string put = "PUT /sendClientEvent HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                            "Transfer-Encoding: chunked\r\n\r\n";
    std::array<char, 16> size{};
    const std::string largest(size.data(), std::to_chars(size.data(), size.data() + size.size(), MaxBodyBytes, 16).ptr);
    const std::string beyond(size.data(),
                             std::to_chars(size.data(), size.data() + size.size(), MaxBodyBytes + 1, 16).ptr);
    const struct {
        std::string Name;
        std::string Sent;
    } cases[] = {
        {"one chunk", put + beyond + "\r\n"},
        {"a chunk after one of the largest length",
         put + largest + "\r\n" + std::string(MaxBodyBytes, ' ') + "\r\n1\r\n"},
    };
    for (const auto& [name, sent] : cases) {
        // Nothing of the chunk comes, and the connection stays open far within the deadline of its body.
        const RawConnection connection(Door.Port());
        ASSERT_EQ(connection.Send(sent), sent.size()) << name;
        const std::string answer = connection.Answer();
        EXPECT_EQ(StatusOfAnswer(answer), 413) << name;
        EXPECT_EQ(BodyOfAnswer(answer)["status"], Json(413)) << name;
    }
}

/// Every descriptor that the process may still open, taken under a limit lowered to a few hundred, as a crowd of other
/// connections would take them; given back with the limit as it goes.
class TakenDescriptors {
public:
    TakenDescriptors() {
        EXPECT_EQ(getrlimit(RLIMIT_NOFILE, &_Limit), 0);
        rlimit lowered = _Limit;
        lowered.rlim_cur = std::min<rlim_t>(_Limit.rlim_cur, 512);
        EXPECT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
        for (int taken = 0; (taken = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
            _Taken.push_back(taken);
        }
        EXPECT_EQ(errno, EMFILE);
    }
    ~TakenDescriptors() {
        GiveBack(_Taken.size());
        setrlimit(RLIMIT_NOFILE, &_Limit);
    }
    TakenDescriptors(const TakenDescriptors&) = delete;
    TakenDescriptors& operator=(const TakenDescriptors&) = delete;

    void GiveBack(std::size_t count) {
        for (; count > 0 && !_Taken.empty(); --count) {
            close(_Taken.back());
            _Taken.pop_back();
        }
    }

private:
    rlimit _Limit{};
    std::vector<int> _Taken;
};

class ListenerDescriptorsTest : public EngineTest {
protected:
    void SetUp() override {
#if __has_feature(address_sanitizer)
        GTEST_SKIP() << "The undefined-behaviour sanitizer checks a virtual call through a pipe of its own, for which "
                        "these tests leave no descriptor.";
#endif
    }

    /// The request for the revision of the design package, from a new account of the server at `url`.
    std::string RevisionRequest(const std::string& url) {
        const auto login = MakeShared<HttpRequest>(Uri(url + "/auth/anonymous"), EHttpMethod::Post);
        login->Body = "";
        login->Send();
        EXPECT_TRUE(StepUntil([&] { return !login->IsRunning(); }));
        return "GET /gamedata/version/v2 HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
               BearerTokenOf(*login) + "\r\n\r\n";
    }
};

TEST_F(ListenerDescriptorsTest, AnswersARouteThatCannotOpenItsFile503AndNoErrorNamesTheServersFolders) {
    const ScratchFolder books;
    const std::filesystem::path content = DataFolders::StreamingAssets();
    LocalServer game({.StateFile = books / "books.db", .Content = content});
    game.Start();
    const int port = Uri(game.Url()).Port();
    const std::string revision = RevisionRequest(game.Url());
    ASSERT_EQ(StatusOfRawRequest(port, revision), 200);

    std::string lacking;
    {
        TakenDescriptors taken;
        // One for the client's end of its connection and one for the server's: none for the route's file.
        taken.GiveBack(2);
        const RawConnection connection(port);
        connection.Send(revision);
        lacking = connection.Answer();
    }
    EXPECT_EQ(StatusOfAnswer(lacking), 503) << lacking;
    EXPECT_EQ(BodyOfAnswer(lacking)["status"], Json(503)) << lacking;
    EXPECT_EQ(StatusOfRawRequest(port, revision), 200) << "served once the descriptors are free";

    // A folder of content without the package.
    const ScratchFolder empty;
    LocalServer bare({.StateFile = empty / "books.db", .Content = empty.Path()});
    bare.Start();
    const RawConnection connection(Uri(bare.Url()).Port());
    connection.Send(RevisionRequest(bare.Url()));
    const std::string missing = connection.Answer();
    EXPECT_EQ(StatusOfAnswer(missing), 500) << missing;
    EXPECT_THAT(BodyOfAnswer(missing)["message"].AsString(), testing::HasSubstr("gamedesign.zip"))
        << "names what is missing";

    for (const std::string& answer : {lacking, missing}) {
        for (const std::filesystem::path& folder : {content, books.Path(), empty.Path()}) {
            EXPECT_THAT(answer, testing::Not(testing::HasSubstr(folder.string()))) << "names no folder of the server's";
            EXPECT_THAT(answer, testing::Not(testing::HasSubstr(std::filesystem::weakly_canonical(folder).string())));
        }
    }
}

TEST_F(ListenerDescriptorsTest, AcceptsAgainAfterPausingForWantOfDescriptors) {
    const Listener listener(
        {}, [](Request, const std::shared_ptr<Responder>& responder) { responder->Answer({Json::Object()}); },
        [] { return Clock::UtcNow(); });

    std::unique_ptr<RawConnection> connection;
    {
        TakenDescriptors taken;
        // One for the client's end of its connection, and none for the server's.
        taken.GiveBack(1);
        connection = std::make_unique<RawConnection>(listener.Port());
        connection->Send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        // Unanswered while the server has no descriptor for it, and pauses between its tries.
        pollfd answer{.fd = connection->Socket(), .events = POLLIN, .revents = 0};
        ASSERT_EQ(poll(&answer, 1, 500), 0) << "the server found a descriptor for the connection";
    }
    EXPECT_EQ(StatusOfAnswer(connection->Answer()), 200) << "accepted once the descriptors are free";
}

TEST_F(BusyRoutesTest, CountsTheWindowOfABodyInBrotliAgainstTheRoomAndGivesItBackOnceItsClientLeaves) {
    // The start of a stream in brotli with the largest window and a first part, not its last, of 16 MiB as they stand,
    // of which one byte comes: its decoder makes its whole window as the part begins, and fills it as the part comes.
    constexpr std::size_t Window = 16 << 20;
    const std::string sent =
        "PUT /sendClientEvent HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Encoding: br\r\nContent-Length: " +
        std::to_string(MaxBodyBytes) + "\r\n\r\n" + std::string("\xcf\xff\xff\xff[", 5);
    std::vector<std::unique_ptr<RawConnection>> bodies;
    while (Door.BodyBytesHeld() + Window <= MaxBodiesInFlightBytes) {
        bodies.push_back(std::make_unique<RawConnection>(Door.Port()));
        ASSERT_EQ(bodies.back()->Send(sent), sent.size());
        ASSERT_TRUE(ComesToHold(bodies.size() * Window)) << "the window of body " << bodies.size() << " is counted";
    }
    const RawConnection newest(Door.Port());
    ASSERT_EQ(newest.Send(sent), sent.size());
    const std::string refused = newest.Answer();
    EXPECT_EQ(StatusOfAnswer(refused), 503);
    EXPECT_EQ(BodyOfAnswer(refused)["status"], Json(503));

    bodies.clear();
    for (int look = 0; look < 100'000 && Door.BodyBytesHeld() > 0; ++look) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    EXPECT_EQ(Door.BodyBytesHeld(), 0);
}

/// The bytes that the process's allocator has handed out and not had back.
std::size_t AllocatedBytes() {
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

TEST_F(BusyRoutesTest, KeepsWhatWaitsForTheRoutesThreadWithinTheRoomHoweverManyShortFieldsItsHeadsHold) {
    const auto filled = [](std::string head, const std::string& line, std::size_t bytes) {
        while (head.size() + line.size() <= bytes) {
            head += line;
        }
        return head;
    };
    // Each within the bound of a head, and of a small body.
    const std::string body(SmallBodyBytes, ' ');
    std::string target = "/version?";
    for (int pair = 0; target.size() < 8000; ++pair) {
        target += std::to_string(pair) + "=&";
    }
    const struct {
        std::string Name;
        std::string Request;
    } cases[] = {
        {"fields of a few bytes and a small body",
         filled("PUT /sendClientEvent HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) + "\r\n", "a:b\r\n",
                (16 << 10) - 2) +
             "\r\n" + body},
        {"a target of many query pairs", filled("GET " + target + " HTTP/1.1\r\n", "a:b\r\n", (16 << 10) - 2) + "\r\n"},
    };
    for (const auto& [name, request] : cases) {
        Hold();
        const std::size_t before = AllocatedBytes();
        // One more than the bound leaves room for beside the one that holds the routes' thread: once one is refused,
        // all the others wait.
        std::vector<std::unique_ptr<RawConnection>> waiting;
        while (waiting.size() < MaxWaitingRequests) {
            waiting.push_back(std::make_unique<RawConnection>(Door.Port()));
            ASSERT_EQ(waiting.back()->Send(request), request.size()) << name;
        }
        const std::optional<std::size_t> first = FirstAnswered(waiting);
        ASSERT_TRUE(first) << name;
        const std::string refused = waiting[*first]->Answer();
        EXPECT_EQ(StatusOfAnswer(refused), 503) << name;
        const std::size_t held = AllocatedBytes() - std::min(before, AllocatedBytes());
        EXPECT_LT(held, MaxBodiesInFlightBytes) << name << ": what waits holds " << (held >> 20) << " MiB";

        LetGo();
        for (std::size_t index = 0; index < waiting.size(); ++index) {
            if (index != *first) {
                EXPECT_EQ(StatusOfAnswer(waiting[index]->Answer()), 200) << name;
            }
        }
    }
}

class TrickledBodiesTest : public AccountTest {};

TEST_F(TrickledBodiesTest, APlayersSmallWritesAreServedBesideLargeBodiesThatTrickle) {
    StartAndLogIn();
    AddLargeRoute(Game);
    // As many bodies of the largest length as the room of all bodies holds, each of which is told to come and sends one
    // byte.
    const std::string head =
        std::string(LargeHead) + "Expect: 100-continue\r\nContent-Length: " + std::to_string(MaxBodyBytes) + "\r\n\r\n";
    std::vector<std::unique_ptr<RawConnection>> trickling;
    for (std::size_t index = 0; index < MaxBodiesInFlightBytes / MaxBodyBytes; ++index) {
        trickling.push_back(std::make_unique<RawConnection>(Uri(Game.Url()).Port()));
        trickling.back()->Send(head);
        std::array<char, 4096> buffer{};
        const ssize_t read = recv(trickling.back()->Socket(), buffer.data(), buffer.size(), 0);
        ASSERT_EQ(std::string(buffer.data(), static_cast<std::size_t>(std::max<ssize_t>(read, 0))),
                  "HTTP/1.1 100 Continue\r\n\r\n");
        trickling.back()->Send("{");
    }

    const auto renamed = Send(EHttpMethod::Put, "/playerProfiles/changeMyName", Json::Object({{"name", "Trickle"}}));
    EXPECT_EQ(renamed->Response()->StatusCode, 200) << renamed->Response()->Body;
    const auto registered =
        Send(EHttpMethod::Put, "/playerProfiles/pnTokenRegistration",
             Json::Object({{"token", std::string(4000, 't')}, {"languageCode", "en-US"}, {"deviceType", 1}}));
    EXPECT_EQ(registered->Response()->StatusCode, 200) << registered->Response()->Body;
}

/// The head of an answer, read alone, as the body of a stream that has just opened has not come yet.
std::string HeadOf(const RawConnection& connection) {
    std::string head;
    std::array<char, 1> byte{};
    while (!head.ends_with("\r\n\r\n") && recv(connection.Socket(), byte.data(), byte.size(), 0) == 1) {
        head += byte[0];
    }
    return head;
}

/// Whether the server has closed the connection, once all that it sent has been read.
bool IsClosedByServer(const RawConnection& connection) {
    std::array<char, 1> byte{};
    return recv(connection.Socket(), byte.data(), byte.size(), MSG_DONTWAIT) == 0;
}

constexpr std::string_view LastChunk = "0\r\n\r\n";

/// A server with a public event stream, on which every pushed event goes.
class StreamListenerTest : public ListenerTest {
protected:
    StreamListenerTest() {
        Game.AddRoutes(
            [](Routes& routes) { routes.Get("/stream", [](Call&) { return Reply::EventStream(); }, EAccess::Public); });
    }
};

TEST_F(StreamListenerTest, AStreamThatItsClientDoesNotReadIsClosedOnceWhatItHoldsPassesItsBound) {
    // Notices far shorter than what a string of their own would take beside them.
    const PushedEvent note{"Note", "1"};
    const std::string text = "event: Note\ndata: 1\n\n";
    // Little of what the client does not read waits in its side of the connection.
    constexpr int ReceiveBufferBytes = 4096;
    const struct {
        std::size_t PushedBytes;
        bool IsKept;
    } cases[] = {
        {MaxStreamHeldBytes / 2, true},
        // Beyond what the stream and the system may hold together, and far within what its text alone would be let to.
        {4 * MaxStreamHeldBytes, false},
    };
    for (const auto& [pushedBytes, isKept] : cases) {
        const RawConnection stream(Port(), ReceiveBufferBytes);
        stream.Send("GET /stream HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        ASSERT_EQ(StatusOfAnswer(HeadOf(stream)), 200);
        const std::size_t pushed = pushedBytes / text.size();
        for (std::size_t index = 0; index < pushed; ++index) {
            Game.Push(note);
        }
        // Ends a stream that is still open once all that it holds has gone.
        Game.CloseEventStreams();
        const std::string body = stream.Answer();
        std::size_t arrived = 0;
        for (std::size_t at = body.find(text); at != std::string::npos; at = body.find(text, at + text.size())) {
            ++arrived;
        }
        EXPECT_TRUE(IsClosedByServer(stream)) << pushedBytes;
        EXPECT_EQ(body.ends_with(LastChunk), isKept) << pushedBytes << ": the stream ended as it was asked to";
        if (isKept) {
            EXPECT_EQ(arrived, pushed);
        } else {
            EXPECT_LT(arrived, pushed);
        }
    }
}

/// The connections that the server on `port`, in this process, holds open: the sockets of the process whose own end is
/// that port, but the one that listens on it.
std::size_t ServedConnections(int port) {
    constexpr std::string_view Listening = "0A";
    std::set<std::string> inodes;
    std::ifstream table("/proc/self/net/tcp");
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot;
        std::string local;
        std::string remote;
        std::string state;
        std::string queues;
        std::string timer;
        std::string retransmits;
        std::string user;
        std::string timeout;
        std::string inode;
        fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> user >> timeout >> inode;
        const std::size_t colon = local.find(':');
        if (colon != std::string::npos && std::stoi(local.substr(colon + 1), nullptr, 16) == port &&
            state != Listening) {
            inodes.insert("socket:[" + inode + "]");
        }
    }
    std::size_t count = 0;
    for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(descriptor.path(), error);
        count += !error && inodes.contains(target.string()) ? 1 : 0;
    }
    return count;
}

/// A server with room for the streams of one account and one more connection.
class StreamsOfOneAccountTest : public AccountTest {
protected:
    StreamsOfOneAccountTest()
        : AccountTest(ServerOptions{.ServesDevelopmentRoutes = true, .MaxConnections = MaxStreamsPerAccount + 1}) {}

    /// The token of another new account.
    std::string SignInAnother() const {
        const auto login = MakeShared<HttpRequest>(Uri(Game.Url() + "/auth/anonymous"), EHttpMethod::Post);
        login->Body = "";
        login->Send();
        EXPECT_TRUE(StepUntil([&] { return !login->IsRunning(); }));
        return BearerTokenOf(*login);
    }

    /// What buys the coin bag with the gems that it costs, for the account of the test.
    Json CoinBagPurchase() {
        std::string gemsId;
        Game.EditDesign([&](Json& design) {
            for (auto& [guid, offer] : design["shopItems"].Members()) {
                if (offer.At("productId") == Json("coins_bag")) {
                    gemsId = offer.At("purchaseRequirements").At(0).At("itemConfigId").AsString();
                }
            }
        });
        int gems = 0;
        const Json profile = Ask(EHttpMethod::Get, "/playerProfiles/my");
        for (const Json& item : profile.At("inventoryItems").Items()) {
            if (item.At("configId") == Json(gemsId)) {
                gems = item.At("amount").AsInt();
            }
        }
        return Json::Object({{"productId", "coins_bag"},
                             {"currentRequirementAmounts", Json::Object({{gemsId, gems}})},
                             {"maxPremiumCurrencyForMissingResources", 0}});
    }

    /// Whether the connections that the server serves come to `count`. One whose answer the client has read is still
    /// served until the server reads that the client has closed it too.
    [[nodiscard]] bool ComesToServe(std::size_t count) const {
        const int port = Uri(Game.Url()).Port();
        for (int look = 0; look < 100'000 && ServedConnections(port) != count; ++look) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return ServedConnections(port) == count;
    }
};

TEST_F(StreamsOfOneAccountTest, AnAccountsNewestStreamBeyondItsBoundClosesItsOldestAndLeavesOtherPlayersServed) {
    StartAndLogIn();
    const std::string token = SignInAnother();
    const Json purchase = CoinBagPurchase();
    ASSERT_TRUE(ComesToServe(0)) << "the requests so far have let go of their connections";
    std::vector<std::unique_ptr<RawConnection>> streams;
    while (streams.size() <= MaxStreamsPerAccount) {
        streams.push_back(std::make_unique<RawConnection>(Uri(Game.Url()).Port()));
        streams.back()->Send("GET /playerProfiles/registerForServerSentEvents HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                             "Authorization: Bearer " +
                             token + "\r\n\r\n");
        ASSERT_EQ(StatusOfAnswer(HeadOf(*streams.back())), 200) << streams.size();
    }
    const std::string oldest = streams.front()->Answer();
    EXPECT_TRUE(IsClosedByServer(*streams.front())) << "the oldest stream is closed";
    EXPECT_FALSE(oldest.ends_with(LastChunk));
    EXPECT_TRUE(ComesToServe(MaxStreamsPerAccount)) << "the account holds no more streams than its bound";

    // The one connection left of the bound serves another player.
    const Shared<HttpRequest> bought = Send(EHttpMethod::Post, "/playerProfiles/startBundlePurchase", purchase);
    EXPECT_EQ(bought->Response()->StatusCode, 200) << bought->Response()->Body;

    Game.CloseEventStreams();
    for (std::size_t index = 1; index < streams.size(); ++index) {
        EXPECT_TRUE(streams[index]->Answer().ends_with(LastChunk)) << index << ": open until the server ended it";
    }
}

} // namespace
} // namespace Server
