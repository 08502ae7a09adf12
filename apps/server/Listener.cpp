#include "server/Listener.h"

#include "engine/http/Uri.h"
#include "engine/text/Strings.h"
#include "server/Backend.h"
#include "server/Bodies.h"
#include "server/EventStream.h"
#include "server/Limits.h"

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

} // namespace

/// What the listener's threads, connections and responders share. It outlives the listener while a responder holds
/// it, with its gate closed then.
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

    /// Runs `work` on the connection's strand, unless the listener or the connection has closed.
    void Post(const std::shared_ptr<Connection>& connection, std::function<void(Connection&)> work);

    /// False once the listener closes.
    bool Register(const std::shared_ptr<Connection>& connection) {
        const std::scoped_lock lock(Mutex);
        if (IsOpen) {
            Open.emplace(connection.get(), connection);
        }
        return IsOpen;
    }

    void Unregister(const Connection* connection) {
        const std::scoped_lock lock(Mutex);
        Open.erase(connection);
    }

    /// Whether the listener has not begun to close, on any thread.
    bool IsStillOpen() {
        const std::scoped_lock lock(Mutex);
        return IsOpen;
    }

    /// Keeps a refused connection whose answer has gone, which may close to make room for another refusal.
    void KeepRefused(const std::shared_ptr<Connection>& connection) {
        const std::scoped_lock lock(Mutex);
        if (Answered.size() >= 2 * RefusingBound) {
            // Those that have closed of themselves, so that the list stays within twice the refusals open.
            std::erase_if(Answered, [](const std::weak_ptr<Connection>& known) { return known.expired(); });
        }
        Answered.push_back(connection);
    }

    /// Makes room for one more refusal at the bound by closing the oldest refused connection whose answer has gone;
    /// false when none has, or when one is closing already, so that the refusals open exceed their bound by one at
    /// most.
    bool CloseOldestRefused();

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
    /// On a strand of its own, with its timer.
    std::optional<tcp::acceptor> Acceptor;
    std::optional<asio::steady_timer> AcceptTimer;

    std::mutex Mutex;
    bool IsOpen = true;
    std::unordered_map<const Connection*, std::weak_ptr<Connection>> Open;
    /// The refused connections whose answer has gone, oldest first.
    std::deque<std::weak_ptr<Connection>> Answered;
    /// The connections that are served, and those refused for being beyond the bound, counted by their slots.
    std::atomic<std::size_t> Serving = 0;
    std::atomic<std::size_t> Refusing = 0;
    /// The bounds of both, set as the listener starts, before any connection comes.
    std::size_t ServingBound = 0;
    std::size_t RefusingBound = 0;
};

/// A connection's place among those served, or among those refused for being beyond the bound: taken as it is
/// accepted, and given back once, as it closes or goes, whichever comes first. The one owner of both counts.
class ConnectionSlot {
public:
    explicit ConnectionSlot(std::atomic<std::size_t>& count) : _Count(&count) { ++count; }
    ~ConnectionSlot() { GiveBack(); }
    ConnectionSlot(ConnectionSlot&& other) noexcept : _Count(std::exchange(other._Count, nullptr)) {}
    ConnectionSlot& operator=(ConnectionSlot&&) = delete;
    ConnectionSlot(const ConnectionSlot&) = delete;
    ConnectionSlot& operator=(const ConnectionSlot&) = delete;

    void GiveBack() {
        if (std::atomic<std::size_t>* count = std::exchange(_Count, nullptr)) {
            --*count;
        }
    }

private:
    /// Of the listener's core, which the connection holding the slot keeps alive.
    std::atomic<std::size_t>* _Count;
};

/// A request's place among those that the routes' thread has to run, with the room that its body holds; both are kept
/// until its route has run.
class RouteTurn {
public:
    /// None when the routes' thread has as many requests waiting as it may.
    static std::optional<RouteTurn> Take(const std::shared_ptr<ListenerCore>& core, std::shared_ptr<BodyShare> body) {
        if (core->Waiting.fetch_add(1) >= MaxWaitingRequests) {
            --core->Waiting;
            return std::nullopt;
        }
        return RouteTurn(core, std::move(body));
    }

    ~RouteTurn() { Finish(); }
    RouteTurn(RouteTurn&&) noexcept = default;
    RouteTurn& operator=(RouteTurn&&) = delete;
    RouteTurn(const RouteTurn&) = delete;
    RouteTurn& operator=(const RouteTurn&) = delete;

    /// Gives the place and the room back, once.
    void Finish() {
        // Before the core that holds the budget.
        _Body.reset();
        if (const std::shared_ptr<ListenerCore> core = std::exchange(_Core, nullptr)) {
            --core->Waiting;
        }
    }

private:
    RouteTurn(std::shared_ptr<ListenerCore> core, std::shared_ptr<BodyShare> body)
        : _Core(std::move(core)), _Body(std::move(body)) {}

    std::shared_ptr<ListenerCore> _Core;
    std::shared_ptr<BodyShare> _Body;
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

/// One connection: reads one request within its bounds and deadlines, hands it on, and writes its answer. Everything
/// runs on its strand.
class Connection final : public std::enable_shared_from_this<Connection>, private StreamLine {
    /// Runs a step of the connection; whatever it throws, std::bad_alloc too, ends this connection only.
    template <class Step>
    void Guard(const Step& step) {
        try {
            step();
        } catch (...) {
            Close();
        }
    }

    /// `step` as a completion handler that runs on the connection's strand, keeps the connection alive, and does
    /// nothing once it has closed.
    template <class Step>
    auto OnStrand(Step step) {
        return asio::bind_executor(_Socket.get_executor(), [self = shared_from_this(), step = std::move(step)](
                                                               ErrorCode error, std::size_t bytes) {
            if (!self->IsClosed()) {
                self->Guard([&] { step(error, bytes); });
            }
        });
    }

public:
    Connection(std::shared_ptr<ListenerCore> core, tcp::socket socket, bool isRefused, ConnectionSlot slot)
        : _Core(std::move(core)),
          _Slot(std::move(slot)),
          _Socket(std::move(socket)),
          _Deadline(_Socket),
          _IsRefused(isRefused) {}

    ~Connection() { _Core->Unregister(this); }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Start() {
        if (IsClosed()) {
            // The listener closed it first.
            return;
        }
        Guard([this] {
            ErrorCode ignored;
            _Socket.set_option(tcp::no_delay(true), ignored);
            const tcp::endpoint remote = _Socket.remote_endpoint(ignored);
            _ClientPort = remote.port();
            if (_IsRefused) {
                Refuse(Crowded());
                return;
            }
            _Parser.emplace();
            _Parser->header_limit(MaxHeadBytes);
            _Parser->body_limit(boost::none);
            _Deadline.Start(_Core->Options.HeadDeadline, shared_from_this());
            http::async_read_header(_Socket, _Buffer, *_Parser,
                                    OnStrand([this](ErrorCode error, std::size_t) { OnHead(error); }));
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
        if (_Stream) {
            _Stream->Drop();
        }
        _WaitingBody.reset();
        // A responder may hold the closed connection for long, as that of an event stream does until the next push.
        _Slot.GiveBack();
    }

    void Answer(Delivery delivery) {
        if (_State != EState::Waiting) {
            return;
        }
        Write(std::move(delivery));
    }

    void OpenStream(Reply reply) {
        if (_State != EState::Waiting) {
            return;
        }
        _State = EState::Streaming;
        _WaitingBody.reset();
        // What the system holds of a stream for a client that does not read stays small, beside what the stream holds.
        ErrorCode ignored;
        _Socket.set_option(asio::socket_base::send_buffer_size(StreamSendBufferBytes), ignored);
        _Stream.emplace(static_cast<StreamLine&>(*this));
        _Stream->Open(reply);
        WatchForLeaving();
    }

    void Push(const std::string& chunk) {
        if (_State == EState::Streaming) {
            _Stream->Push(chunk);
        }
    }

    void EndStream() {
        if (_State == EState::Streaming) {
            _Stream->End();
        }
    }

    /// Closes a connection whose request nobody will answer.
    void Abandon() {
        if (_State == EState::Waiting) {
            Close();
        }
    }

    bool IsClosed() const { return _State == EState::Closed; }
    /// Whether it has not closed yet, on any thread.
    bool IsOpen() const { return _IsOpen; }
    auto Executor() { return _Socket.get_executor(); }

private:
    /// Reading its request's head and body; waiting for the answer; writing the answer and lingering after it; writing
    /// an event stream.
    enum class EState : std::uint8_t { Reading, Waiting, Answering, Streaming, Closed };

    static constexpr unsigned HttpVersion = 11;

    void OnHead(ErrorCode error) {
        if (_Deadline.HasPassed() && (_Parser->got_some() || _Buffer.size() > 0)) {
            Refuse(Refused(HttpStatus::RequestTimeout, "The head did not come within the time that the server waits."));
            return;
        }
        if (_Deadline.HasPassed() || error == http::error::end_of_stream || error == asio::error::eof ||
            error == http::error::partial_message || error == asio::error::operation_aborted) {
            // A client that sent nothing, or left before its head came whole: there is no one to answer.
            Close();
            return;
        }
        const Head& head = _Parser->get();
        if (error) {
            if (error.category() != http::make_error_code(http::error::bad_method).category()) {
                // The socket failed.
                Close();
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
        if (const std::optional<Refusal> refusal = RefusalOfHead(head, framing)) {
            Refuse(*refusal);
            return;
        }
        const bool readsBody = IsOneOf(std::string(head.method_string()), BodyMethods) && !_Parser->is_done();
        if (!readsBody) {
            // A request without a length or chunks has no body, and one of a method without bodies is served as it
            // stands.
            HandOn({});
            return;
        }
        const std::size_t bound = _Core->BodyBytesFor(head);
        std::optional<Refusal> refusal = RefusalOfBodyHead(*_Parser, framing, bound);
        const std::size_t declared = _Parser->content_length().value_or(0);
        if (!refusal && framing.ExpectsContinue && declared > SmallBodyBytes && !_Core->Budget.HasRoom(declared)) {
            refusal = Busy();
        }
        if (refusal) {
            Refuse(*refusal);
            return;
        }
        // The chunks count against the bound of a body as their size lines come, so that one that names more than
        // the bound is refused at once, as a length beyond it is. A coded body is bounded so both as it comes and as
        // it is decoded.
        _Parser->body_limit(bound);
        _Decoder = DecoderOf(framing.ContentEncoding.value_or(""));
        _Reader.emplace(_Core->Budget, _Decoder ? 0 : declared, bound);
        _Piece.resize(BodyPieceBytes);
        _Deadline.Start(_Core->Options.BodyDeadline, shared_from_this());
        if (!framing.ExpectsContinue) {
            ReadBody();
            return;
        }
        // A client that waits to be told to send its body has been refused above for whatever its head tells.
        asio::async_write(_Socket, asio::buffer(ContinueLine), OnStrand([this](ErrorCode error, std::size_t) {
                              if (error) {
                                  Close();
                                  return;
                              }
                              ReadBody();
                          }));
    }

    void ReadBody() {
        auto& body = _Parser->get().body();
        body.data = _Piece.data();
        body.size = _Piece.size();
        http::async_read_some(_Socket, _Buffer, *_Parser,
                              OnStrand([this](ErrorCode error, std::size_t) { OnBody(error); }));
    }

    void OnBody(ErrorCode error) {
        if (error == http::error::need_buffer) {
            error = {};
        }
        if (_Deadline.HasPassed()) {
            Refuse(Refused(HttpStatus::RequestTimeout, "The body did not come within the time that the server waits."));
            return;
        }
        if (error == http::error::body_limit) {
            Refuse(TooLarge(_Reader->Limit()));
            return;
        }
        if (error) {
            const bool isMalformed = error.category() == http::make_error_code(http::error::bad_chunk).category() &&
                                     error != http::error::end_of_stream && error != http::error::partial_message;
            if (isMalformed) {
                Refuse(Refusal::Unread(HttpStatus::BadRequest));
            } else {
                Close();
            }
            return;
        }
        const std::size_t arrived = _Piece.size() - _Parser->get().body().size;
        const bool isTaken =
            _Decoder ? _Decoder->Decode(_Piece.data(), arrived, *_Reader) : _Reader->Append(_Piece.data(), arrived);
        if (!isTaken) {
            if (_Reader->Refusal() == HttpStatus::RequestEntityTooLarge) {
                Refuse(TooLarge(_Reader->Limit()));
            } else if (_Reader->Refusal() == HttpStatus::ServiceUnavailable) {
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
        std::string whole = _Reader->Take();
        std::shared_ptr<BodyShare> share = _Reader->Share();
        _Reader.reset();
        _Decoder.reset();
        _Piece = {};
        HandOn(std::move(whole), std::move(share));
    }

    /// Gives the request to the handler, on its own thread. The room that its body holds is kept until its route has
    /// run and its answer is on its way.
    void HandOn(std::string body, std::shared_ptr<BodyShare> share = nullptr) {
        std::optional<PackedRequest> request = Pack(_Parser->get(), std::move(body));
        if (!request) {
            Refuse(Refusal::Unread(HttpStatus::BadRequest));
            return;
        }
        std::optional<RouteTurn> turn = RouteTurn::Take(_Core, share);
        if (!turn) {
            Refuse(Backlogged());
            return;
        }
        // While it waits, the request holds its packed head and no parsed one, nor what came after it, which is
        // dropped with whatever the client sends after its request.
        _Parser.reset();
        _Buffer.clear();
        _Buffer.shrink_to_fit();
        _WaitingBody = std::move(share);
        _State = EState::Waiting;
        auto responder = std::make_shared<Responder>(_Core, shared_from_this(), _ClientPort);
        // Once the listener closes, the thread of the handler may have ended, and would never run what comes.
        const std::scoped_lock lock(_Core->Mutex);
        if (!_Core->IsOpen) {
            Close();
            return;
        }
        asio::post(_Core->Work, [core = _Core, request = std::move(*request), responder,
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
            // The body is gone with the request, unless the route keeps it for its answer.
            turn.Finish();
        });
    }

    /// Answers with the error body of every other refusal.
    void Refuse(const Refusal& refusal) {
        Request request;
        if (_Parser) {
            request.Method = std::string(_Parser->get().method_string());
            request.Path = std::string(PathOf(_Parser->get().target()));
        }
        Delivery delivery{Backend::Refuse(refusal, request, _Core->Now())};
        if (refusal.Status == StatusMethodNotAllowed) {
            delivery.Answer.Headers.Add("Allow", AllowedMethods);
        }
        Write(std::move(delivery));
    }

    template <class Message>
    void FillHead(Message& message, const Reply& reply) const {
        message.version(HttpVersion);
        message.result(static_cast<unsigned>(reply.Status));
        for (const auto& [name, value] : reply.Headers) {
            message.insert(name, value);
        }
        if (!reply.ContentType.empty()) {
            message.set(http::field::content_type, reply.ContentType);
        }
        message.set(http::field::date, _Core->Now().ToString("R"));
        // One request for each connection: an idle one would only hold up the server's stop.
        message.keep_alive(false);
    }

    /// Writes the whole answer, or the half of it that a cut-short delivery asks for, and then closes.
    void Write(Delivery delivery) {
        // What was read of a body is of no more use, and leaves the room of the bodies to others.
        _Reader.reset();
        _WaitingBody.reset();
        _Decoder.reset();
        _Piece = {};
        _Deadline.Start(WriteDeadline, shared_from_this());
        _State = EState::Answering;
        const Reply& reply = delivery.Answer;
        _Answer.emplace();
        FillHead(*_Answer, reply);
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
                          OnStrand([this, isCutShort = delivery.IsCutShort](ErrorCode error, std::size_t) {
                              if (error || isCutShort) {
                                  Close();
                                  return;
                              }
                              Linger();
                          }));
    }

    /// Says that nothing more comes, and drops what the client still sends until it closes, so that its answer is not
    /// cut off by a reset.
    void Linger() {
        _Answer.reset();
        ErrorCode ignored;
        _Socket.shutdown(tcp::socket::shutdown_send, ignored);
        _Deadline.Start(LingerTime, shared_from_this());
        DropWhatComes();
        if (_IsRefused) {
            _Core->KeepRefused(shared_from_this());
        }
    }

    void DropWhatComes() {
        _Buffer.clear();
        _Socket.async_read_some(_Buffer.prepare(MaxHeadBytes), OnStrand([this](ErrorCode error, std::size_t bytes) {
                                    _Lingered += bytes;
                                    if (error || _Deadline.HasPassed() || _Lingered > MaxLingerBytes) {
                                        Close();
                                        return;
                                    }
                                    DropWhatComes();
                                }));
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
        _StreamHead.emplace(http::status::ok, HttpVersion);
        FillHead(*_StreamHead, reply);
        _StreamHead->chunked(true);
        _StreamSerializer.emplace(*_StreamHead);
        _Deadline.Start(WriteDeadline, shared_from_this());
        http::async_write_header(_Socket, *_StreamSerializer, OnStrand(StreamWritten(std::move(done))));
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
    /// After the core, whose count it holds a place of.
    ConnectionSlot _Slot;
    tcp::socket _Socket;
    Deadline _Deadline;
    const bool _IsRefused;
    EState _State = EState::Reading;
    std::atomic<bool> _IsOpen = true;
    int _ClientPort = 0;

    boost::beast::flat_buffer _Buffer{MaxHeadBytes};
    std::optional<http::request_parser<http::buffer_body>> _Parser;
    std::vector<char> _Piece;
    std::optional<BodyReader> _Reader;
    std::unique_ptr<BodyDecoder> _Decoder;
    /// The room that the body handed on holds, until its answer is on its way.
    std::shared_ptr<BodyShare> _WaitingBody;

    std::optional<http::response<http::string_body>> _Answer;
    std::size_t _Lingered = 0;

    std::optional<http::response<http::empty_body>> _StreamHead;
    std::optional<http::response_serializer<http::empty_body>> _StreamSerializer;
    std::optional<EventStream> _Stream;
};

bool ListenerCore::CloseOldestRefused() {
    if (Refusing > RefusingBound) {
        return false;
    }
    std::shared_ptr<Connection> oldest;
    {
        const std::scoped_lock lock(Mutex);
        while (!oldest && !Answered.empty()) {
            oldest = Answered.front().lock();
            Answered.pop_front();
        }
    }
    if (!oldest) {
        return false;
    }
    asio::post(oldest->Executor(), [oldest] { oldest->Close(); });
    return true;
}

void ListenerCore::Post(const std::shared_ptr<Connection>& connection, std::function<void(Connection&)> work) {
    const std::scoped_lock lock(Mutex);
    if (!IsOpen || !connection->IsOpen()) {
        return;
    }
    asio::post(connection->Executor(), [connection, work = std::move(work)] { work(*connection); });
}

Responder::Responder(std::shared_ptr<ListenerCore> core, std::shared_ptr<Connection> connection, int clientPort)
    : _Core(std::move(core)), _Connection(std::move(connection)), _ClientPort(clientPort) {}

Responder::~Responder() {
    try {
        _Core->Post(_Connection, [](Connection& connection) { connection.Abandon(); });
    } catch (...) {
        // The connection is closed with the listener in any case.
    }
}

bool Responder::IsOpen() const {
    return _Connection->IsOpen();
}

void Responder::Answer(Delivery delivery) const {
    _Core->Post(_Connection, [delivery = std::move(delivery)](Connection& connection) mutable {
        connection.Answer(std::move(delivery));
    });
}

void Responder::OpenStream(Reply head) const {
    _Core->Post(_Connection,
                [head = std::move(head)](Connection& connection) mutable { connection.OpenStream(std::move(head)); });
}

void Responder::Push(std::string chunk) const {
    _Core->Post(_Connection,
                [chunk = std::move(chunk)](Connection& connection) mutable { connection.Push(std::move(chunk)); });
}

void Responder::EndStream() const {
    _Core->Post(_Connection, [](Connection& connection) { connection.EndStream(); });
}

void Responder::Close() const {
    _Core->Post(_Connection, [](Connection& connection) { connection.Close(); });
}

namespace {

bool IsLackOfResources(const ErrorCode& error) {
    return error == asio::error::no_descriptors || error == asio::error::no_memory ||
           error == asio::error::no_buffer_space || error.value() == ENFILE;
}

void Accept(const std::shared_ptr<ListenerCore>& core);

/// Accepts again after a pause, for when the process lacks what a connection needs; connections that end give it back.
void AcceptLater(const std::shared_ptr<ListenerCore>& core) {
    for (;;) {
        try {
            if (core->Options.WhenAcceptPauses) {
                core->Options.WhenAcceptPauses();
            }
            core->AcceptTimer->expires_after(AcceptPause);
            core->AcceptTimer->async_wait([core](ErrorCode waited) {
                if (!waited) {
                    Accept(core);
                }
            });
            return;
        } catch (...) {
            // Without the memory for the wait, this thread pauses in its place and tries again, so that accepting
            // never stops while the listener is open.
            if (!core->IsStillOpen()) {
                return;
            }
            std::this_thread::sleep_for(AcceptPause);
        }
    }
}

/// Serves the new connection, or refuses it when the connections open are at their bound.
void Welcome(const std::shared_ptr<ListenerCore>& core, tcp::socket socket) {
    const bool isRefused = core->Serving >= core->ServingBound;
    if (isRefused && core->Refusing >= core->RefusingBound && !core->CloseOldestRefused()) {
        // Closed unanswered as it goes.
        return;
    }
    ConnectionSlot slot(isRefused ? core->Refusing : core->Serving);
    const auto connection = std::make_shared<Connection>(core, std::move(socket), isRefused, std::move(slot));
    if (core->Register(connection)) {
        asio::post(connection->Executor(), [connection] { connection->Start(); });
    }
}

void Accept(const std::shared_ptr<ListenerCore>& core) {
    try {
        core->Acceptor->async_accept(asio::make_strand(core->Io), [core](ErrorCode error, tcp::socket socket) {
            if (error == asio::error::operation_aborted || !core->Acceptor->is_open()) {
                return;
            }
            if (IsLackOfResources(error)) {
                AcceptLater(core);
                return;
            }
            if (!error) {
                try {
                    Welcome(core, std::move(socket));
                } catch (...) {
                    // The connection is dropped, which is all that a lack of memory leaves to do.
                }
            }
            Accept(core);
        });
    } catch (...) {
        AcceptLater(core);
    }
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

Listener::Listener(const ListenerOptions& options, Handler handler, std::function<DateTime()> now, BodyBound bodyBound)
    : _Core(std::make_shared<ListenerCore>(options, std::move(handler), std::move(now), std::move(bodyBound))) {
    ListenerCore& core = *_Core;
    ErrorCode error;
    core.Acceptor.emplace(asio::make_strand(core.Io));
    const tcp::endpoint endpoint(asio::ip::make_address(Loopback), static_cast<std::uint16_t>(options.Port));
    core.Acceptor->open(endpoint.protocol(), error);
    if (!error) {
        core.Acceptor->set_option(tcp::acceptor::reuse_address(true), error);
    }
    if (!error) {
        core.Acceptor->bind(endpoint, error);
    }
    if (!error) {
        core.Acceptor->listen(asio::socket_base::max_listen_connections, error);
    }
    if (error) {
        throw IoError("The local server cannot listen on port " + std::to_string(options.Port) + ".");
    }
    _Port = core.Acceptor->local_endpoint().port();
    std::tie(core.ServingBound, core.RefusingBound) = ConnectionBounds(options.MaxConnections);
    core.AcceptTimer.emplace(core.Acceptor->get_executor());
    Accept(_Core);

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

std::size_t Listener::ConnectionsServed() const {
    return _Core->Serving;
}

Listener::~Listener() {
    Close();
}

void Listener::Close() {
    std::vector<std::shared_ptr<Connection>> open;
    {
        const std::scoped_lock lock(_Core->Mutex);
        _Core->IsOpen = false;
        for (const auto& [key, connection] : _Core->Open) {
            if (auto alive = connection.lock()) {
                open.push_back(std::move(alive));
            }
        }
    }
    asio::post(_Core->Acceptor->get_executor(), [core = _Core] {
        ErrorCode ignored;
        core->Acceptor->close(ignored);
        core->AcceptTimer->cancel();
    });
    // Behind what the connections were asked to do before, such as ending an event stream.
    for (const auto& connection : open) {
        asio::post(connection->Executor(), [connection] { connection->Close(); });
    }
    open.clear();
    // The threads end once nothing is left to do: the requests handed on are served, their answers dropped.
    _Core->WorkGuard.reset();
    _Core->IoGuard.reset();
    for (std::thread& thread : _Threads) {
        thread.join();
    }
    // Already closed, unless no thread came to run the close.
    ErrorCode ignored;
    _Core->Acceptor->close(ignored);
    // When no thread started to read connections, what it would have run is run here, which hands no request on: the
    // close, and the accept under way, whose handler holds the core that holds it.
    _Core->Io.restart();
    RunToEnd(_Core->Io);
}

} // namespace Server
