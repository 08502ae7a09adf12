#include "server/Listener.h"

#include "engine/http/Uri.h"
#include "engine/text/Strings.h"
#include "server/Backend.h"
#include "server/Bodies.h"
#include "server/EventStream.h"
#include "server/Limits.h"

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/bind_allocator.hpp>
#include <boost/asio/bind_executor.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/buffer_body.hpp>
#include <boost/beast/http/chunk_encode.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <deque>
#include <fcntl.h>
#include <sys/resource.h>
#include <unordered_map>

namespace Server {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

namespace {

constexpr const char* Loopback = "127.0.0.1";
/// The threads that read and write every connection.
constexpr int IoThreads = 2;
/// How long accepting pauses when the process runs out of descriptors or memory.
constexpr std::chrono::milliseconds AcceptPause{100};

constexpr int StatusMethodNotAllowed = 405;
constexpr int StatusUriTooLong = 414;
constexpr int StatusUnsupportedMediaType = 415;
constexpr int StatusHeadTooLarge = 431;
constexpr int StatusNotImplemented = 501;
/// The methods that routes are added for; a request of any other is refused before its body is read.
constexpr std::array ServedMethods{"GET", "PUT", "POST"};
/// The methods whose bodies are read.
constexpr std::array BodyMethods{"PUT", "POST"};
constexpr const char* AllowedMethods = "GET, PUT, POST";
constexpr std::string_view ContinueLine = "HTTP/1.1 100 Continue\r\n\r\n";

bool IsOneOf(std::string_view text, std::span<const char* const> list) {
    return std::ranges::find(list, text) != list.end();
}

/// A refusal with the code of an invalid request, as the client's fault.
Refusal Refused(int status, const std::string& message) {
    Refusal refusal = Refusal::Malformed(message);
    refusal.Status = status;
    return refusal;
}

/// When the bodies being read hold all that they may, which is no fault of the client.
Refusal Busy() {
    return {HttpStatus::ServiceUnavailable, 0, "The server reads as many bodies as it can; send it again later."};
}

/// When the routes' thread has as many requests waiting as it may, which is no fault of the client either.
Refusal Backlogged() {
    return {HttpStatus::ServiceUnavailable, 0,
            "The server has as many requests waiting as it holds; send it again later."};
}

Refusal Crowded() {
    return {HttpStatus::ServiceUnavailable, 0,
            "The server has as many connections open as it serves; try again later."};
}

Refusal TooLarge(std::size_t bound) {
    return Refusal::TooLarge("The body is larger than the " + std::to_string(bound) +
                             " bytes that the server reads of this request's.");
}

Refusal TargetTooLong() {
    return Refused(StatusUriTooLong, "The request's target is longer than the server reads.");
}

Refusal UnclearEnd() {
    return Refusal::Malformed("The end of the body cannot be told from its transfer codings.");
}

using Head = http::request<http::buffer_body>;

/// The path of a request's target, still escaped, without the query.
std::string_view PathOf(std::string_view target) {
    return target.substr(0, std::min(target.find('?'), target.size()));
}

/// Why a request is refused by its method alone, which no route serves.
std::optional<Refusal> RefusalOfMethod(const Head& head) {
    const std::string method(head.method_string());
    if (IsOneOf(method, ServedMethods)) {
        return std::nullopt;
    }
    return Refused(StatusMethodNotAllowed, "No route serves the method " + method + ".");
}

/// What the framing lines of a head say, read in one walk over its fields.
struct Framing {
    /// The transfer codings of all its "Transfer-Encoding" lines in the order applied, in lower case.
    std::vector<std::string> Codings;
    bool HasCodings = false;
    std::optional<std::string> ContentType;
    std::optional<std::string> ContentEncoding;
    bool ExpectsContinue = false;

    explicit Framing(const Head& head) {
        for (const auto& field : head) {
            switch (field.name()) {
            case http::field::transfer_encoding:
                HasCodings = true;
                for (const std::string& coding : Strings::Split(std::string(field.value()), ',')) {
                    if (const std::string name = Strings::Trim(coding.substr(0, coding.find(';'))); !name.empty()) {
                        Codings.push_back(Strings::ToLower(name));
                    }
                }
                break;
            case http::field::content_type:
                ContentType = ContentType.value_or(std::string(field.value()));
                break;
            case http::field::content_encoding:
                ContentEncoding = ContentEncoding.value_or(std::string(field.value()));
                break;
            case http::field::expect:
                ExpectsContinue = ExpectsContinue || Strings::ToLower(std::string(field.value())) == "100-continue";
                break;
            default:
                break;
            }
        }
    }
};

/// Why a request is refused by its method and framing alone, before any of its body is read.
std::optional<Refusal> RefusalOfHead(const Head& head, const Framing& framing) {
    if (std::optional<Refusal> refusal = RefusalOfMethod(head)) {
        return refusal;
    }
    if (!framing.HasCodings) {
        return std::nullopt;
    }
    // Only a body whose last coding is chunked, and only once, tells where it ends: anything else would be read until
    // the client leaves, or by a length that its codings make meaningless.
    const std::vector<std::string>& codings = framing.Codings;
    if (codings.empty() || codings.back() != "chunked" ||
        std::ranges::count(codings, std::string_view("chunked")) > 1) {
        return UnclearEnd();
    }
    if (codings.size() > 1) {
        return Refused(StatusNotImplemented, "The server decodes no transfer coding but chunked.");
    }
    return std::nullopt;
}

/// Why a body is refused by its request's head alone, before any of it is read; `bound` is the most that it may hold.
std::optional<Refusal> RefusalOfBodyHead(const http::request_parser<http::buffer_body>& parser, const Framing& framing,
                                         std::size_t bound) {
    if (framing.ContentType && framing.ContentType->starts_with("multipart/form-data")) {
        return Refused(StatusUnsupportedMediaType, "No route takes a body of several parts.");
    }
    if (parser.content_length().value_or(0) > bound) {
        return TooLarge(bound);
    }
    return std::nullopt;
}

/// Why a head that the parser gave up on is refused, from what it has read of it. The method comes first, as for a
/// head that was read whole.
Refusal RefusalOfUnreadHead(const ErrorCode& error, const Head& head) {
    if (error == http::error::header_limit || error == http::error::buffer_overflow) {
        // The parser gives the target once it has read the request line whole.
        if (head.target().empty() || head.target().size() > MaxTargetBytes) {
            return TargetTooLong();
        }
        return Refused(StatusHeadTooLarge, "The request's head is larger than the server reads.");
    }
    const bool isFraming = error == http::error::multiple_content_length || error == http::error::bad_content_length ||
                           error == http::error::bad_transfer_encoding;
    if (!isFraming) {
        return Refusal::Unread(HttpStatus::BadRequest);
    }
    if (std::optional<Refusal> refusal = RefusalOfMethod(head)) {
        return *refusal;
    }
    if (error == http::error::multiple_content_length) {
        return Refusal::Malformed("The lengths that the request gives its body disagree.");
    }
    // The parser stops at the line that it cannot take, so the head holds the lines before it: a length beside chunks
    // is refused as either comes second.
    const bool hasCodings =
        std::ranges::any_of(head, [](const auto& field) { return field.name() == http::field::transfer_encoding; });
    if (hasCodings || error == http::error::bad_transfer_encoding) {
        return UnclearEnd();
    }
    return Refusal::Malformed("The length of the body is not a number.");
}

/// A request as it waits for the routes' thread, its head in one block no larger than what came of it. Parsed, a head
/// of many short fields or query pairs holds many times the bytes that came, and those that wait may each hold no more
/// than the bound of those waiting leaves them; the routes' thread unpacks each in turn.
struct PackedRequest {
    std::string Method;
    std::string Target;
    /// Each field as its name, a colon, its value and a line break.
    std::string Fields;
    std::string Body;
};

/// None for a request with a line break in a header.
std::optional<PackedRequest> Pack(const Head& head, std::string body) {
    std::size_t size = 0;
    for (const auto& field : head) {
        if (field.name_string().find_first_of("\r\n") != std::string_view::npos ||
            field.value().find_first_of("\r\n") != std::string_view::npos) {
            return std::nullopt;
        }
        size += field.name_string().size() + field.value().size() + 2;
    }
    PackedRequest packed{std::string(head.method_string()), std::string(head.target()), {}, std::move(body)};
    packed.Fields.reserve(size);
    for (const auto& field : head) {
        packed.Fields.append(field.name_string()).append(1, ':').append(field.value()).append(1, '\n');
    }
    return packed;
}

/// The request as the routes see it.
Request Unpack(PackedRequest packed) {
    const std::string_view target = packed.Target;
    const std::string_view path = PathOf(target);
    Request request{std::move(packed.Method), std::string(path), {}, {}, std::move(packed.Body)};
    const std::string_view query = target.substr(std::min(path.size() + 1, target.size()));
    for (const std::string& pair : Strings::Split(std::string(query), '&')) {
        const std::size_t equals = std::min(pair.find('='), pair.size());
        if (equals > 0) {
            request.Query.emplace(UnescapeUrl(pair.substr(0, equals)),
                                  UnescapeUrl(pair.substr(std::min(equals + 1, pair.size()))));
        }
    }
    // A field's name holds no colon.
    for (std::string_view fields = packed.Fields; !fields.empty();) {
        const std::string_view line = fields.substr(0, fields.find('\n'));
        const std::size_t colon = line.find(':');
        request.Headers.Add(std::string(line.substr(0, colon)), std::string(line.substr(colon + 1)));
        fields.remove_prefix(line.size() + 1);
    }
    return request;
}

constexpr unsigned HttpVersion = 11;

/// Fills the head of `message` from `reply`, with the "Date" of `now`.
template <class Message>
void FillHead(Message& message, const Reply& reply, const DateTime& now) {
    message.version(HttpVersion);
    message.result(static_cast<unsigned>(reply.Status));
    for (const auto& [name, value] : reply.Headers) {
        message.insert(name, value);
    }
    if (!reply.ContentType.empty()) {
        message.set(http::field::content_type, reply.ContentType);
    }
    message.set(http::field::date, now.ToString("R"));
    // One request for each connection: an idle one would only hold up the server's stop.
    message.keep_alive(false);
}

/// Runs a step of `owner`; whatever it throws, std::bad_alloc too, ends that owner only.
template <class Owner, class Step>
void RunGuarded(Owner& owner, const Step& step) {
    try {
        step();
    } catch (...) {
        owner.Close();
    }
}

/// `step` as a completion handler that runs on the strand of `owner`, keeps it alive, and does nothing once it has
/// closed.
template <class Owner, class Step>
auto OnStrandOf(std::shared_ptr<Owner> owner, Step step) {
    const auto strand = owner->Strand();
    return asio::bind_executor(strand,
                               [owner = std::move(owner), step = std::move(step)](ErrorCode error, std::size_t bytes) {
                                   if (!owner->IsClosed()) {
                                       RunGuarded(*owner, [&] { step(error, bytes); });
                                   }
                               });
}

/// The memory of an asynchronous operation of which one at most is under way at a time, made once, so that starting
/// it needs none of its own: the wait of a pause that follows a lack of memory must not need memory to begin.
class OperationMemory {
public:
    void* Allocate(std::size_t size) {
        if (size <= _Block.size() && !_IsTaken.exchange(true)) {
            return _Block.data();
        }
        return ::operator new(size);
    }

    void Free(void* pointer) {
        if (pointer == _Block.data()) {
            _IsTaken = false;
            return;
        }
        ::operator delete(pointer);
    }

private:
    static constexpr std::size_t BlockBytes = 1024;

    alignas(std::max_align_t) std::array<std::byte, BlockBytes> _Block{};
    std::atomic<bool> _IsTaken = false;
};

/// Hands an operation the block of its memory.
template <class T>
class OperationAllocator {
public:
    using value_type = T;

    explicit OperationAllocator(OperationMemory& memory) : Memory(&memory) {}
    template <class Other>
    // NOLINTNEXTLINE(google-explicit-constructor): an allocator converts to its rebinding implicitly.
    OperationAllocator(const OperationAllocator<Other>& other) noexcept : Memory(other.Memory) {}

    T* allocate(std::size_t count) { return static_cast<T*>(Memory->Allocate(count * sizeof(T))); }
    void deallocate(T* pointer, std::size_t) { Memory->Free(pointer); }
    bool operator==(const OperationAllocator& other) const { return Memory == other.Memory; }

    OperationMemory* Memory;
};
} // namespace

/// What the listener closes as it closes: a connection, or the event stream that has taken over a connection's socket.
/// Everything of it runs on its strand.
class Session {
public:
    /// Ends it at once.
    virtual void Close() = 0;
    /// Its strand, on any thread.
    const asio::any_io_executor& Strand() const { return _Strand; }

protected:
    explicit Session(asio::any_io_executor strand) : _Strand(std::move(strand)) {}
    ~Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

private:
    const asio::any_io_executor _Strand;
};

/// What the listener's threads, its reception, connections, event streams and responders share. It outlives the
/// listener while any of them holds it, with its gate closed then.
class ListenerCore {
public:
    ListenerCore(const ListenerOptions& options, Listener::Handler handler, std::function<DateTime()> now,
                 Listener::BodyBound bodyBound)
        : Options(options), Serve(std::move(handler)), Now(std::move(now)), BodyBoundOf(std::move(bodyBound)) {}

    /// The most that the body of the request of `head` may hold.
    std::size_t BodyBytesFor(const Head& head) const {
        return BodyBoundOf ? std::min(BodyBoundOf(head.method_string(), PathOf(head.target())), MaxBodyBytes)
                           : MaxBodyBytes;
    }

    /// Runs `work` with `target` on its strand, unless the listener or the target has closed; false when it has.
    template <class Target, class Work>
    bool Post(const std::shared_ptr<Target>& target, Work work) {
        const std::scoped_lock lock(Mutex);
        if (!IsOpen || !target->IsOpen()) {
            return false;
        }
        asio::post(target->Strand(), [target, work = std::move(work)]() mutable { work(*target); });
        return true;
    }

    /// False once the listener closes.
    bool Register(const std::shared_ptr<Session>& session) {
        const std::scoped_lock lock(Mutex);
        if (IsOpen) {
            Open.emplace(session.get(), session);
        }
        return IsOpen;
    }

    void Unregister(const Session* session) {
        const std::scoped_lock lock(Mutex);
        Open.erase(session);
    }

    /// Whether the listener has not begun to close, on any thread.
    bool IsStillOpen() {
        const std::scoped_lock lock(Mutex);
        return IsOpen;
    }

    /// Closes the gate, and gives what is open then.
    std::vector<std::shared_ptr<Session>> CloseGate() {
        std::vector<std::shared_ptr<Session>> open;
        const std::scoped_lock lock(Mutex);
        IsOpen = false;
        for (const auto& [key, session] : Open) {
            if (auto alive = session.lock()) {
                open.push_back(std::move(alive));
            }
        }
        return open;
    }

    const ListenerOptions Options;
    const Listener::Handler Serve;
    const std::function<DateTime()> Now;
    const Listener::BodyBound BodyBoundOf;
    BodyBudget Budget;
    /// The requests handed to the routes' thread that it has not finished with.
    std::atomic<std::size_t> Waiting = 0;

    asio::io_context Io{IoThreads};
    /// Runs the handler, on one thread.
    asio::io_context Work{1};
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> IoGuard{Io.get_executor()};
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> WorkGuard{Work.get_executor()};

    std::mutex Mutex;
    bool IsOpen = true;
    std::unordered_map<const Session*, std::weak_ptr<Session>> Open;
};

/// A connection's place among those served, or among those refused for being beyond the bound: taken as it is
/// accepted, and given back once, as it closes or goes, whichever comes first. The one owner of both counts; an event
/// stream takes over the place of the connection that it came from.
class ConnectionSlot {
public:
    ConnectionSlot() = default;
    /// `count` is kept alive with the slot.
    explicit ConnectionSlot(std::shared_ptr<std::atomic<std::size_t>> count) : _Count(std::move(count)) { ++*_Count; }
    ~ConnectionSlot() { GiveBack(); }
    ConnectionSlot(ConnectionSlot&& other) noexcept = default;
    ConnectionSlot& operator=(ConnectionSlot&& other) noexcept {
        GiveBack();
        _Count = std::move(other._Count);
        return *this;
    }
    ConnectionSlot(const ConnectionSlot&) = delete;
    ConnectionSlot& operator=(const ConnectionSlot&) = delete;

    void GiveBack() {
        if (const std::shared_ptr<std::atomic<std::size_t>> count = std::exchange(_Count, nullptr)) {
            --*count;
        }
    }

private:
    std::shared_ptr<std::atomic<std::size_t>> _Count;
};

/// A request's place among those that the routes' thread has to run, kept until its route has run.
class RouteTurn {
public:
    /// None when the routes' thread has as many requests waiting as it may.
    static std::optional<RouteTurn> Take(const std::shared_ptr<ListenerCore>& core) {
        if (core->Waiting.fetch_add(1) >= MaxWaitingRequests) {
            --core->Waiting;
            return std::nullopt;
        }
        return RouteTurn(core);
    }

    ~RouteTurn() { Finish(); }
    RouteTurn(RouteTurn&&) noexcept = default;
    RouteTurn& operator=(RouteTurn&&) = delete;
    RouteTurn(const RouteTurn&) = delete;
    RouteTurn& operator=(const RouteTurn&) = delete;

    /// Gives the place back, once.
    void Finish() {
        if (const std::shared_ptr<ListenerCore> core = std::exchange(_Core, nullptr)) {
            --core->Waiting;
        }
    }

private:
    explicit RouteTurn(std::shared_ptr<ListenerCore> core) : _Core(std::move(core)) {}

    std::shared_ptr<ListenerCore> _Core;
};

/// The deadline of a connection's phase, which ends the read under way once it passes. Everything runs on the strand of
/// the connection's socket. A timer of its own rather than the expiry of the library's own stream, which closes the
/// socket as it passes: a head or body that comes too late must still be answered 408 through it.
class Deadline {
public:
    explicit Deadline(tcp::socket& socket) : _Socket(socket), _Timer(socket.get_executor()) {}

    /// Arms the deadline of the phase that begins, in place of the last one's. The wait keeps `owner`, which holds
    /// this, alive.
    void Start(std::chrono::milliseconds after, std::shared_ptr<const void> owner) {
        _HasPassed = false;
        _Timer.expires_after(after);
        const auto once = [this, owner = std::move(owner), phase = ++_Phase](ErrorCode error) {
            if (!error && phase == _Phase) {
                _HasPassed = true;
                ErrorCode ignored;
                // The read under way ends, and sees that the deadline has passed.
                _Socket.cancel(ignored);
            }
        };
        _Timer.async_wait(asio::bind_executor(_Socket.get_executor(), once));
    }

    /// The deadline under way passes no more: the one function that stops it.
    void Stop() {
        ++_Phase;
        _Timer.cancel();
    }

    /// Whether the deadline of the phase under way has passed.
    bool HasPassed() const { return _HasPassed; }

private:
    tcp::socket& _Socket;
    asio::steady_timer _Timer;
    /// Counts the phases, so that a deadline that has passed in one is not taken for the next's.
    int _Phase = 0;
    bool _HasPassed = false;
};

class Connection;
class StreamSession;

/// The accept side, as the listener of Beast's examples: accepts connections on a strand of its own, serves each new
/// one or refuses it 503 once those served are at their bound, and keeps the refusals within theirs. When the process
/// lacks the descriptors or the memory for a connection, accepting pauses on a timer.
class Reception final : public std::enable_shared_from_this<Reception> {
public:
    /// Listens on `port` of the loopback address, 0 for any free one. Throws `IoError` when it cannot, or when the
    /// process's descriptors leave no room for connections.
    Reception(std::shared_ptr<ListenerCore> core, int port, std::size_t maxConnections);

    int Port() const { return _Port; }

    void Start() { Accept(); }
    /// Stops accepting, on its strand.
    void Close();
    /// Stops accepting on this thread, once no other runs.
    void CloseNow() {
        ErrorCode ignored;
        _Acceptor.close(ignored);
    }

    /// Keeps a refused connection whose answer has gone, which may close to make room for another refusal.
    void KeepRefused(const std::shared_ptr<Connection>& connection);

private:
    void Accept();
    /// Throws when the accept cannot start.
    void StartAccepting();
    void OnAccept(ErrorCode error, tcp::socket socket);
    /// Accepts again after a pause, for when the process lacks what a connection needs; connections that end give it
    /// back.
    void Pause();
    /// Serves the new connection, or refuses it when the connections open are at their bound.
    void Welcome(tcp::socket socket);
    /// Makes room for one more refusal at the bound by closing the oldest refused connection whose answer has gone;
    /// false when none has, or when one is closing already, so that the refusals open exceed their bound by one at
    /// most.
    bool CloseOldestRefused();

    std::shared_ptr<ListenerCore> _Core;
    tcp::acceptor _Acceptor;
    asio::steady_timer _PauseTimer;
    OperationMemory _AcceptMemory;
    OperationMemory _PauseMemory;
    int _Port = 0;
    /// The connections that are served, and those refused for being beyond the bound, counted by their slots, which
    /// keep the counts alive.
    std::shared_ptr<std::atomic<std::size_t>> _Serving;
    std::shared_ptr<std::atomic<std::size_t>> _Refusing;
    /// The bounds of both, set as it starts.
    std::size_t _ServingBound = 0;
    std::size_t _RefusingBound = 0;

    std::mutex _Mutex;
    /// The refused connections whose answer has gone, oldest first.
    std::deque<std::weak_ptr<Connection>> _Answered;
};

/// What a connection's reader comes to: the request whole, or the refusal that answers it; neither when there is no one
/// to answer.
struct ReadRequest {
    std::optional<PackedRequest> Whole;
    std::optional<Refusal> Refused;
    /// The method and path of the request as far as they were read, which a refusal's body gives.
    Request Asked;
};

/// Reads one request's head and body within their bounds and deadlines, over its connection's socket, read buffer and
/// deadline, and answers 100 Continue to a client that waits for it. The body's bytes count against the room of its
/// connection.
class RequestReader {
public:
    RequestReader(Connection& connection, const ListenerCore& core, tcp::socket& socket,
                  boost::beast::flat_buffer& buffer, Deadline& deadline, BodyShare& room)
        : _Connection(connection), _Core(core), _Socket(socket), _Buffer(buffer), _Deadline(deadline), _Room(room) {}

    /// Reads the request, and tells its connection what came of it.
    void Read();
    /// Lets go of what it holds of the request: the parser, the body's block, piece and decoder.
    void Drop();

private:
    void OnHead(ErrorCode error);
    void ReadBody();
    void OnBody(ErrorCode error);
    void Refuse(Refusal refusal);
    /// The request whole, with `body`.
    void HandOn(std::string body);
    /// Tells the connection what came of the request, the last that the reader does.
    void Finish(ReadRequest read);

    Connection& _Connection;
    const ListenerCore& _Core;
    tcp::socket& _Socket;
    boost::beast::flat_buffer& _Buffer;
    Deadline& _Deadline;
    BodyShare& _Room;
    std::optional<http::request_parser<http::buffer_body>> _Parser;
    std::vector<char> _Piece;
    std::optional<BodyReader> _Body;
    std::unique_ptr<BodyDecoder> _Decoder;
};

/// Writes a connection's one answer, or the half of it that a cut-short delivery asks for, within the deadline of a
/// write, over its socket, read buffer and deadline; and then drops what the client still sends for a while, so that
/// the answer is not cut off by a reset.
class AnswerWriter {
public:
    AnswerWriter(Connection& connection, tcp::socket& socket, boost::beast::flat_buffer& buffer, Deadline& deadline)
        : _Connection(connection), _Socket(socket), _Buffer(buffer), _Deadline(deadline) {}

    /// Closes the connection once the answer is written and the client has had its time.
    void Write(const Delivery& delivery, const DateTime& now);

private:
    /// Says that nothing more comes, and drops what the client still sends until it closes.
    void Linger();
    void DropWhatComes();

    Connection& _Connection;
    tcp::socket& _Socket;
    boost::beast::flat_buffer& _Buffer;
    Deadline& _Deadline;
    std::optional<http::response<http::string_body>> _Answer;
    std::size_t _Lingered = 0;
};

/// One connection, as a session of Beast's examples: reads one request through its reader, hands it on to the routes'
/// thread, and writes its answer through its writer, or hands its socket to the event stream that the answer opens.
/// Everything runs on its strand.
class Connection final : public std::enable_shared_from_this<Connection>, public Session {
public:
    Connection(std::shared_ptr<ListenerCore> core, std::shared_ptr<Reception> reception, tcp::socket socket,
               bool isRefused, ConnectionSlot slot)
        : Session(socket.get_executor()),
          _Core(std::move(core)),
          _Reception(std::move(reception)),
          _Slot(std::move(slot)),
          _Socket(std::move(socket)),
          _Deadline(_Socket),
          _Room(_Core->Budget),
          _IsRefused(isRefused) {}

    ~Connection() { _Core->Unregister(this); }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Start() {
        if (IsClosed()) {
            // The listener closed it first.
            return;
        }
        RunGuarded(*this, [this] {
            ErrorCode ignored;
            _Socket.set_option(tcp::no_delay(true), ignored);
            const tcp::endpoint remote = _Socket.remote_endpoint(ignored);
            _ClientPort = remote.port();
            if (_IsRefused) {
                Refuse(Crowded(), {});
                return;
            }
            _Reader.Read();
        });
    }

    /// Ends the connection at once.
    void Close() override {
        if (_State == EState::Closed) {
            return;
        }
        _State = EState::Closed;
        _IsOpen = false;
        ErrorCode ignored;
        _Deadline.Stop();
        _Socket.close(ignored);
        // A responder may hold the closed connection for long, as that of a stalled request does until it is answered.
        _Slot.GiveBack();
    }

    void Answer(const Delivery& delivery) {
        if (_State != EState::Waiting) {
            return;
        }
        Write(delivery);
    }

    /// Gives its socket and its slot to `stream`, which writes `head` and the events that follow through it.
    void HandOver(const std::shared_ptr<StreamSession>& stream, const Reply& head);

    /// Closes a connection whose request nobody will answer.
    void Abandon() {
        if (_State == EState::Waiting) {
            Close();
        }
    }

    /// What came of its reading.
    void OnRead(ReadRequest read) {
        if (read.Refused) {
            Refuse(*read.Refused, read.Asked);
        } else if (read.Whole) {
            HandOn(std::move(*read.Whole), read.Asked);
        } else {
            Close();
        }
    }

    /// Once its answer has gone, while it lingers.
    void OnAnswered() {
        if (_IsRefused) {
            _Reception->KeepRefused(shared_from_this());
        }
    }

    bool IsClosed() const { return _State == EState::Closed; }
    /// Whether it has not closed yet, nor given its socket to an event stream, on any thread.
    bool IsOpen() const { return _IsOpen; }

private:
    /// Reading its request's head and body; waiting for the answer; writing the answer and lingering after it; its
    /// socket handed to an event stream.
    enum class EState : std::uint8_t { Reading, Waiting, Answering, Streaming, Closed };

    /// Gives the request to the handler, on its own thread.
    void HandOn(PackedRequest request, const Request& asked) {
        std::optional<RouteTurn> turn = RouteTurn::Take(_Core);
        if (!turn) {
            Refuse(Backlogged(), asked);
            return;
        }
        _State = EState::Waiting;
        auto responder = std::make_shared<Responder>(_Core, shared_from_this(), _ClientPort);
        // Once the listener closes, the thread of the handler may have ended, and would never run what comes.
        const std::scoped_lock lock(_Core->Mutex);
        if (!_Core->IsOpen) {
            Close();
            return;
        }
        asio::post(_Core->Work, [core = _Core, request = std::move(request), responder,
                                 turn = std::move(*turn)]() mutable {
            Request asked;
            try {
                Request unpacked = Unpack(std::move(request));
                asked.Method = unpacked.Method;
                asked.Path = unpacked.Path;
                core->Serve(std::move(unpacked), responder);
            } catch (const std::exception& exception) {
                responder->Answer(
                    {Backend::Refuse({HttpStatus::InternalServerError, 0, Describe(exception)}, asked, core->Now())});
            }
            turn.Finish();
        });
    }

    /// Answers with the error body of every other refusal.
    void Refuse(const Refusal& refusal, const Request& asked) {
        Delivery delivery{Backend::Refuse(refusal, asked, _Core->Now())};
        if (refusal.Status == StatusMethodNotAllowed) {
            delivery.Answer.Headers.Add("Allow", AllowedMethods);
        }
        Write(delivery);
    }

    void Write(const Delivery& delivery) {
        // What was read of a body is of no more use.
        _Reader.Drop();
        _Room.GiveBack();
        _State = EState::Answering;
        _Writer.Write(delivery, _Core->Now());
    }

    std::shared_ptr<ListenerCore> _Core;
    std::shared_ptr<Reception> _Reception;
    /// After the reception, whose count it holds a place of.
    ConnectionSlot _Slot;
    tcp::socket _Socket;
    Deadline _Deadline;
    boost::beast::flat_buffer _Buffer{MaxHeadBytes};
    /// What its body holds of the room of all bodies, from the body's first byte until its answer is on its way: given
    /// back as the answer or the event stream starts to be written, or else as the connection goes, once nothing can
    /// answer it any more, so that a request whose client has left keeps it until its route has run.
    BodyShare _Room;
    /// After the room, which the decoder of a body gives back to as it goes.
    RequestReader _Reader{*this, *_Core, _Socket, _Buffer, _Deadline, _Room};
    AnswerWriter _Writer{*this, _Socket, _Buffer, _Deadline};
    const bool _IsRefused;
    EState _State = EState::Reading;
    std::atomic<bool> _IsOpen = true;
    int _ClientPort = 0;
};

/// An event stream, as the long-lived session of Beast's examples: once its connection has handed it the socket, owns
/// it, writes the stream's head and then its events through it, and reads only to see when the client leaves.
/// Everything runs on the strand of the connection that it came from.
class StreamSession final : public std::enable_shared_from_this<StreamSession>, public Session, private StreamLine {
public:
    StreamSession(std::shared_ptr<ListenerCore> core, const asio::any_io_executor& strand)
        : Session(strand), _Core(std::move(core)), _Socket(strand), _Deadline(_Socket) {}

    ~StreamSession() { _Core->Unregister(this); }

    StreamSession(const StreamSession&) = delete;
    StreamSession& operator=(const StreamSession&) = delete;

    /// Takes over the socket and the slot of its connection, and opens the stream with `head`.
    void Open(tcp::socket socket, ConnectionSlot slot, const Reply& head) {
        _Socket = std::move(socket);
        _Slot = std::move(slot);
        if (!_Core->Register(shared_from_this())) {
            Close();
            return;
        }
        // What the system holds of a stream for a client that does not read stays small, beside what the stream holds.
        ErrorCode ignored;
        _Socket.set_option(asio::socket_base::send_buffer_size(StreamSendBufferBytes), ignored);
        _Stream.Open(head);
        WatchForLeaving();
    }

    void Push(const std::string& chunk) {
        if (!IsClosed()) {
            _Stream.Push(chunk);
        }
    }

    void End() {
        if (!IsClosed()) {
            _Stream.End();
        }
    }

    /// Ends the stream at once.
    void Close() override {
        if (_IsClosed) {
            return;
        }
        _IsClosed = true;
        _IsOpen = false;
        ErrorCode ignored;
        _Deadline.Stop();
        _Socket.close(ignored);
        _Stream.Drop();
        // A responder holds the closed stream until the next push.
        _Slot.GiveBack();
    }

    bool IsClosed() const { return _IsClosed; }
    /// Whether it has not closed yet, on any thread.
    bool IsOpen() const { return _IsOpen; }

private:
    template <class Step>
    auto OnStrand(Step step) {
        return OnStrandOf(shared_from_this(), std::move(step));
    }

    /// Reads what a client sends beside its event stream only to see when it leaves.
    void WatchForLeaving() {
        _Buffer.clear();
        _Socket.async_read_some(_Buffer.prepare(MaxHeadBytes), OnStrand([this](ErrorCode error, std::size_t) {
                                    if (error) {
                                        Close();
                                        return;
                                    }
                                    WatchForLeaving();
                                }));
    }

    /// Each write of a stream has the deadline of an answer's, so that a client that stops reading it lets go of its
    /// connection; none runs while the stream waits for events.
    auto StreamWritten(Done done) {
        return [this, done = std::move(done)](ErrorCode error, std::size_t) {
            _Deadline.Stop();
            done(!error && !_Deadline.HasPassed());
        };
    }

    void WriteHead(const Reply& reply, Done done) override {
        _Head.emplace(http::status::ok, HttpVersion);
        FillHead(*_Head, reply, _Core->Now());
        _Head->chunked(true);
        _HeadWriter.emplace(*_Head);
        _Deadline.Start(WriteDeadline, shared_from_this());
        http::async_write_header(_Socket, *_HeadWriter, OnStrand(StreamWritten(std::move(done))));
    }

    void WriteChunk(std::shared_ptr<const std::string> text, Done done) override {
        _Deadline.Start(WriteDeadline, shared_from_this());
        const auto buffer = asio::buffer(*text);
        // The handler keeps the text for as long as the write may read it.
        asio::async_write(_Socket, http::make_chunk(buffer),
                          OnStrand([text = std::move(text), written = StreamWritten(std::move(done))](
                                       ErrorCode error, std::size_t bytes) { written(error, bytes); }));
    }

    void WriteLastChunk(Done done) override {
        _Deadline.Start(WriteDeadline, shared_from_this());
        asio::async_write(_Socket, http::make_chunk_last(), OnStrand(StreamWritten(std::move(done))));
    }

    std::shared_ptr<ListenerCore> _Core;
    ConnectionSlot _Slot;
    tcp::socket _Socket;
    Deadline _Deadline;
    boost::beast::flat_buffer _Buffer;
    std::optional<http::response<http::empty_body>> _Head;
    std::optional<http::response_serializer<http::empty_body>> _HeadWriter;
    EventStream _Stream{static_cast<StreamLine&>(*this)};
    bool _IsClosed = false;
    std::atomic<bool> _IsOpen = true;
};

void Connection::HandOver(const std::shared_ptr<StreamSession>& stream, const Reply& head) {
    if (_State != EState::Waiting) {
        stream->Close();
        return;
    }
    _State = EState::Streaming;
    _IsOpen = false;
    _Room.GiveBack();
    stream->Open(std::move(_Socket), std::move(_Slot), head);
}

void RequestReader::Read() {
    _Parser.emplace();
    _Parser->header_limit(MaxHeadBytes);
    _Parser->body_limit(boost::none);
    _Deadline.Start(_Core.Options.HeadDeadline, _Connection.shared_from_this());
    http::async_read_header(
        _Socket, _Buffer, *_Parser,
        OnStrandOf(_Connection.shared_from_this(), [this](ErrorCode error, std::size_t) { OnHead(error); }));
}

void RequestReader::Drop() {
    _Parser.reset();
    // Before the room that it gives back to.
    _Decoder.reset();
    _Body.reset();
    _Piece = {};
}

void RequestReader::OnHead(ErrorCode error) {
    if (_Deadline.HasPassed() && (_Parser->got_some() || _Buffer.size() > 0)) {
        Refuse(Refused(HttpStatus::RequestTimeout, "The head did not come within the time that the server waits."));
        return;
    }
    if (_Deadline.HasPassed() || error == http::error::end_of_stream || error == asio::error::eof ||
        error == http::error::partial_message || error == asio::error::operation_aborted) {
        // A client that sent nothing, or left before its head came whole: there is no one to answer.
        Finish({});
        return;
    }
    const Head& head = _Parser->get();
    if (error) {
        if (error.category() != http::make_error_code(http::error::bad_method).category()) {
            // The socket failed.
            Finish({});
            return;
        }
        Refuse(RefusalOfUnreadHead(error, head));
        return;
    }
    _Deadline.Stop();
    if (head.target().size() > MaxTargetBytes) {
        Refuse(TargetTooLong());
        return;
    }
    const Framing framing(head);
    if (std::optional<Refusal> refusal = RefusalOfHead(head, framing)) {
        Refuse(std::move(*refusal));
        return;
    }
    const bool readsBody = IsOneOf(std::string(head.method_string()), BodyMethods) && !_Parser->is_done();
    if (!readsBody) {
        // A request without a length or chunks has no body, and one of a method without bodies is served as it
        // stands.
        HandOn({});
        return;
    }
    const std::size_t bound = _Core.BodyBytesFor(head);
    std::optional<Refusal> refusal = RefusalOfBodyHead(*_Parser, framing, bound);
    const std::size_t declared = _Parser->content_length().value_or(0);
    if (!refusal && framing.ExpectsContinue && declared > SmallBodyBytes && !_Core.Budget.HasRoom(declared)) {
        refusal = Busy();
    }
    if (refusal) {
        Refuse(std::move(*refusal));
        return;
    }
    // The chunks count against the bound of a body as their size lines come, so that one that names more than
    // the bound is refused at once, as a length beyond it is. A coded body is bounded so both as it comes and as
    // it is decoded.
    _Parser->body_limit(bound);
    _Decoder = DecoderOf(framing.ContentEncoding.value_or(""));
    _Body.emplace(_Room, _Decoder ? 0 : declared, bound);
    _Piece.resize(BodyPieceBytes);
    _Deadline.Start(_Core.Options.BodyDeadline, _Connection.shared_from_this());
    if (!framing.ExpectsContinue) {
        ReadBody();
        return;
    }
    // A client that waits to be told to send its body has been refused above for whatever its head tells.
    asio::async_write(_Socket, asio::buffer(ContinueLine),
                      OnStrandOf(_Connection.shared_from_this(), [this](ErrorCode error, std::size_t) {
                          if (error) {
                              Finish({});
                              return;
                          }
                          ReadBody();
                      }));
}

void RequestReader::ReadBody() {
    auto& body = _Parser->get().body();
    body.data = _Piece.data();
    body.size = _Piece.size();
    http::async_read_some(
        _Socket, _Buffer, *_Parser,
        OnStrandOf(_Connection.shared_from_this(), [this](ErrorCode error, std::size_t) { OnBody(error); }));
}

void RequestReader::OnBody(ErrorCode error) {
    if (error == http::error::need_buffer) {
        error = {};
    }
    if (_Deadline.HasPassed()) {
        Refuse(Refused(HttpStatus::RequestTimeout, "The body did not come within the time that the server waits."));
        return;
    }
    if (error == http::error::body_limit) {
        Refuse(TooLarge(_Body->Limit()));
        return;
    }
    if (error) {
        const bool isMalformed = error.category() == http::make_error_code(http::error::bad_chunk).category() &&
                                 error != http::error::end_of_stream && error != http::error::partial_message;
        if (isMalformed) {
            Refuse(Refusal::Unread(HttpStatus::BadRequest));
        } else {
            Finish({});
        }
        return;
    }
    const std::size_t arrived = _Piece.size() - _Parser->get().body().size;
    const bool isTaken =
        _Decoder ? _Decoder->Decode(_Piece.data(), arrived, *_Body) : _Body->Append(_Piece.data(), arrived);
    if (!isTaken) {
        if (_Body->Refusal() == HttpStatus::RequestEntityTooLarge) {
            Refuse(TooLarge(_Body->Limit()));
        } else if (_Body->Refusal() == HttpStatus::ServiceUnavailable) {
            Refuse(Busy());
        } else {
            Refuse(Refusal::Malformed("The body cannot be decoded."));
        }
        return;
    }
    if (!_Parser->is_done()) {
        ReadBody();
        return;
    }
    _Deadline.Stop();
    HandOn(_Body->Take());
}

void RequestReader::Refuse(Refusal refusal) {
    Finish({.Refused = std::move(refusal)});
}

void RequestReader::HandOn(std::string body) {
    std::optional<PackedRequest> request = Pack(_Parser->get(), std::move(body));
    if (!request) {
        Refuse(Refusal::Unread(HttpStatus::BadRequest));
        return;
    }
    // While it waits, the request holds its packed head and no parsed one, nor what came after it, which is dropped
    // with whatever the client sends after its request.
    _Buffer.clear();
    _Buffer.shrink_to_fit();
    Finish({.Whole = std::move(*request)});
}

void RequestReader::Finish(ReadRequest read) {
    if (_Parser) {
        read.Asked.Method = std::string(_Parser->get().method_string());
        read.Asked.Path = std::string(PathOf(_Parser->get().target()));
    }
    Drop();
    _Connection.OnRead(std::move(read));
}

void AnswerWriter::Write(const Delivery& delivery, const DateTime& now) {
    _Deadline.Start(WriteDeadline, _Connection.shared_from_this());
    const Reply& reply = delivery.Answer;
    _Answer.emplace();
    FillHead(*_Answer, reply, now);
    const std::string& body = reply.ContentType.empty() && !delivery.IsCutShort ? std::string() : reply.Body;
    if (delivery.IsCutShort) {
        // The length of the whole, of which only half comes.
        _Answer->content_length(body.size() + 1);
        _Answer->body() = body.substr(0, body.size() / 2);
    } else {
        _Answer->body() = body;
        _Answer->prepare_payload();
    }
    http::async_write(_Socket, *_Answer,
                      OnStrandOf(_Connection.shared_from_this(),
                                 [this, isCutShort = delivery.IsCutShort](ErrorCode error, std::size_t) {
                                     if (error || isCutShort) {
                                         _Connection.Close();
                                         return;
                                     }
                                     Linger();
                                 }));
}

void AnswerWriter::Linger() {
    _Answer.reset();
    ErrorCode ignored;
    _Socket.shutdown(tcp::socket::shutdown_send, ignored);
    _Deadline.Start(LingerTime, _Connection.shared_from_this());
    DropWhatComes();
    _Connection.OnAnswered();
}

void AnswerWriter::DropWhatComes() {
    _Buffer.clear();
    _Socket.async_read_some(_Buffer.prepare(MaxHeadBytes),
                            OnStrandOf(_Connection.shared_from_this(), [this](ErrorCode error, std::size_t bytes) {
                                _Lingered += bytes;
                                if (error || _Deadline.HasPassed() || _Lingered > MaxLingerBytes) {
                                    _Connection.Close();
                                    return;
                                }
                                DropWhatComes();
                            }));
}

namespace {

bool IsLackOfResources(const ErrorCode& error) {
    return error == asio::error::no_descriptors || error == asio::error::no_memory ||
           error == asio::error::no_buffer_space || error.value() == ENFILE;
}

/// The descriptors that the process holds.
std::size_t OpenDescriptors(rlim_t limit) {
    std::error_code error;
    std::size_t count = 0;
    for (std::filesystem::directory_iterator entry("/proc/self/fd", error), end; !error && entry != end;
         entry.increment(error)) {
        ++count;
    }
    if (!error && count > 0) {
        // Less the listing's own.
        return count - 1;
    }
    // Without the listing, such as when no descriptor is left for it, each is asked for.
    count = 0;
    for (rlim_t descriptor = 0; descriptor < std::min<rlim_t>(limit, 1 << 16); ++descriptor) {
        count += ::fcntl(static_cast<int>(descriptor), F_GETFD) != -1 ? 1 : 0;
    }
    return count;
}

/// The bounds of the connections served and of those refused, within what the process's descriptors leave beside
/// those that it holds now and a spare few: a connection holds one. Throws `IoError` when they leave too few.
std::pair<std::size_t, std::size_t> ConnectionBounds(std::size_t maxConnections) {
    std::size_t room = std::numeric_limits<std::size_t>::max();
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        const std::size_t held = OpenDescriptors(limit.rlim_cur) + SpareDescriptors;
        room = limit.rlim_cur > held ? limit.rlim_cur - held : 0;
    }
    // A refusal beyond the bound may wait for one that closes to make room for it.
    constexpr std::size_t ClosingRefusals = 1;
    // Refusals take up to a quarter of the room, so that most of it serves.
    const std::size_t refusing = std::min(MaxRefusing, room / 4);
    if (refusing == 0 || room - refusing - ClosingRefusals == 0) {
        throw IoError("The limit of " + std::to_string(limit.rlim_cur) +
                      " open files leaves the local server no room for connections.");
    }
    return {std::min(maxConnections, room - refusing - ClosingRefusals), refusing};
}

/// Runs the context until it has nothing left to do, whatever a handler throws.
void RunToEnd(asio::io_context& context) {
    for (;;) {
        try {
            context.run();
            return;
        } catch (...) {
            // Every step of a connection catches its own; this keeps the thread in any case.
        }
    }
}

} // namespace

Reception::Reception(std::shared_ptr<ListenerCore> core, int port, std::size_t maxConnections)
    : _Core(std::move(core)),
      _Acceptor(asio::make_strand(_Core->Io)),
      _PauseTimer(_Acceptor.get_executor()),
      _Serving(std::make_shared<std::atomic<std::size_t>>(0)),
      _Refusing(std::make_shared<std::atomic<std::size_t>>(0)) {
    ErrorCode error;
    const tcp::endpoint endpoint(asio::ip::make_address(Loopback), static_cast<std::uint16_t>(port));
    _Acceptor.open(endpoint.protocol(), error);
    if (!error) {
        _Acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    }
    if (!error) {
        _Acceptor.bind(endpoint, error);
    }
    if (!error) {
        _Acceptor.listen(asio::socket_base::max_listen_connections, error);
    }
    if (error) {
        throw IoError("The local server cannot listen on port " + std::to_string(port) + ".");
    }
    _Port = _Acceptor.local_endpoint().port();
    std::tie(_ServingBound, _RefusingBound) = ConnectionBounds(maxConnections);
}

void Reception::Close() {
    asio::post(_Acceptor.get_executor(), [self = shared_from_this()] {
        self->CloseNow();
        self->_PauseTimer.cancel();
    });
}

void Reception::Accept() {
    try {
        StartAccepting();
    } catch (...) {
        Pause();
    }
}

void Reception::StartAccepting() {
    _Acceptor.async_accept(asio::make_strand(_Core->Io),
                           asio::bind_allocator(OperationAllocator<int>(_AcceptMemory),
                                                [self = shared_from_this()](ErrorCode error, tcp::socket socket) {
                                                    self->OnAccept(error, std::move(socket));
                                                }));
}

void Reception::OnAccept(ErrorCode error, tcp::socket socket) {
    if (error == asio::error::operation_aborted || !_Acceptor.is_open()) {
        return;
    }
    if (IsLackOfResources(error)) {
        Pause();
        return;
    }
    if (!error) {
        try {
            Welcome(std::move(socket));
        } catch (...) {
            // The connection is dropped, which is all that a lack of memory leaves to do.
        }
    }
    Accept();
}

void Reception::Pause() {
    for (;;) {
        try {
            _PauseTimer.expires_after(AcceptPause);
            _PauseTimer.async_wait(asio::bind_allocator(OperationAllocator<int>(_PauseMemory),
                                                        [self = shared_from_this()](ErrorCode waited) {
                                                            if (!waited) {
                                                                self->Accept();
                                                            }
                                                        }));
            return;
        } catch (...) {
            // The wait needs no memory of its own, so that it fails only when the queue of the timers cannot grow:
            // accepting is tried again at once then, rather than ever stopping while the listener is open.
        }
        try {
            StartAccepting();
            return;
        } catch (...) {
            // Neither can start until some memory comes back.
        }
    }
}

void Reception::Welcome(tcp::socket socket) {
    const bool isRefused = *_Serving >= _ServingBound;
    if (isRefused && *_Refusing >= _RefusingBound && !CloseOldestRefused()) {
        // Closed unanswered as it goes.
        return;
    }
    ConnectionSlot slot(isRefused ? _Refusing : _Serving);
    const auto connection =
        std::make_shared<Connection>(_Core, shared_from_this(), std::move(socket), isRefused, std::move(slot));
    if (_Core->Register(connection)) {
        asio::post(connection->Strand(), [connection] { connection->Start(); });
    }
}

void Reception::KeepRefused(const std::shared_ptr<Connection>& connection) {
    const std::scoped_lock lock(_Mutex);
    if (_Answered.size() >= 2 * _RefusingBound) {
        // Those that have closed of themselves, so that the list stays within twice the refusals open.
        std::erase_if(_Answered, [](const std::weak_ptr<Connection>& known) { return known.expired(); });
    }
    _Answered.push_back(connection);
}

bool Reception::CloseOldestRefused() {
    if (*_Refusing > _RefusingBound) {
        return false;
    }
    std::shared_ptr<Connection> oldest;
    {
        const std::scoped_lock lock(_Mutex);
        while (!oldest && !_Answered.empty()) {
            oldest = _Answered.front().lock();
            _Answered.pop_front();
        }
    }
    if (!oldest) {
        return false;
    }
    asio::post(oldest->Strand(), [oldest] { oldest->Close(); });
    return true;
}

Responder::Responder(std::shared_ptr<ListenerCore> core, std::shared_ptr<Connection> connection, int clientPort)
    : _Core(std::move(core)), _Connection(std::move(connection)), _ClientPort(clientPort) {}

Responder::~Responder() {
    try {
        if (_Connection) {
            _Core->Post(_Connection, [](Connection& connection) { connection.Abandon(); });
        }
    } catch (...) {
        // The connection is closed with the listener in any case.
    }
}

bool Responder::IsOpen() const {
    return _Stream ? _Stream->IsOpen() : _Connection->IsOpen();
}

void Responder::Answer(Delivery delivery) const {
    if (_Connection) {
        _Core->Post(_Connection,
                    [delivery = std::move(delivery)](Connection& connection) { connection.Answer(delivery); });
    }
}

void Responder::OpenStream(Reply head) {
    if (!_Connection) {
        return;
    }
    auto stream = std::make_shared<StreamSession>(_Core, _Connection->Strand());
    const bool isPosted = _Core->Post(
        _Connection, [stream, head = std::move(head)](Connection& connection) { connection.HandOver(stream, head); });
    if (!isPosted) {
        // It has no socket yet, nor anything else that runs it.
        stream->Close();
    }
    _Stream = std::move(stream);
    // The stream holds what the client is still answered through.
    _Connection.reset();
}

void Responder::Push(std::string chunk) const {
    if (_Stream) {
        _Core->Post(_Stream, [chunk = std::move(chunk)](StreamSession& stream) { stream.Push(chunk); });
    }
}

void Responder::EndStream() const {
    if (_Stream) {
        _Core->Post(_Stream, [](StreamSession& stream) { stream.End(); });
    }
}

void Responder::Close() const {
    if (_Stream) {
        _Core->Post(_Stream, [](StreamSession& stream) { stream.Close(); });
    } else {
        _Core->Post(_Connection, [](Connection& connection) { connection.Close(); });
    }
}

Listener::Listener(const ListenerOptions& options, Handler handler, std::function<DateTime()> now, BodyBound bodyBound)
    : _Core(std::make_shared<ListenerCore>(options, std::move(handler), std::move(now), std::move(bodyBound))),
      _Reception(std::make_shared<Reception>(_Core, options.Port, options.MaxConnections)),
      _Port(_Reception->Port()) {
    _Reception->Start();
    try {
        // The handler's first, so that no request is handed on to a thread that does not start.
        _Threads.emplace_back([core = _Core] { RunToEnd(core->Work); });
        for (int index = 0; index < IoThreads; ++index) {
            _Threads.emplace_back([core = _Core] { RunToEnd(core->Io); });
        }
    } catch (...) {
        // A thread that the system does not give, or the memory for one: those started end before the listener is
        // given up, as a thread left running would end the process.
        Close();
        throw IoError("The local server cannot start the threads that serve its connections.");
    }
}

std::size_t Listener::BodyBytesHeld() const {
    return _Core->Budget.Held();
}

Listener::~Listener() {
    Close();
}

void Listener::Close() {
    std::vector<std::shared_ptr<Session>> open = _Core->CloseGate();
    _Reception->Close();
    // Behind what the connections were asked to do before, such as ending an event stream.
    for (const std::shared_ptr<Session>& session : open) {
        asio::post(session->Strand(), [session] { session->Close(); });
    }
    open.clear();
    // The threads end once nothing is left to do: the requests handed on are served, their answers dropped.
    _Core->WorkGuard.reset();
    _Core->IoGuard.reset();
    for (std::thread& thread : _Threads) {
        thread.join();
    }
    // Already closed, unless no thread came to run the close.
    _Reception->CloseNow();
    // When no thread started to read connections, what it would have run is run here, which hands no request on: the
    // close, and the accept under way, whose handler holds the reception that holds it.
    _Core->Io.restart();
    RunToEnd(_Core->Io);
}

} // namespace Server
