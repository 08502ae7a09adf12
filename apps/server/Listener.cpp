#include "server/Listener.h"

#include "engine/text/Strings.h"
#include "server/Backend.h"

#include <charconv>
#include <future>
#include <httplib.h>
#include <list>

namespace Server {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr std::size_t MaxBodyBytes = 8 << 20;
/// What the bodies being read may hold together: a few of the largest at once.
constexpr std::size_t MaxBodiesInFlightBytes = 64 << 20;

constexpr int StatusContinue = 100;
constexpr int StatusMethodNotAllowed = 405;
constexpr int StatusUnsupportedMediaType = 415;
constexpr int StatusNotImplemented = 501;
/// The methods that routes are added for; a request of any other is refused before its body is read.
constexpr std::array ServedMethods{"GET", "PUT", "POST"};
/// The methods whose bodies are read.
constexpr std::array BodyMethods{"PUT", "POST"};
constexpr const char* AllowedMethods = "GET, PUT, POST";

/// The bytes that the bodies being read hold together, which stay within a bound.
class BodyBudget {
public:
    /// False, taking nothing, when the bound leaves no room for them.
    bool Take(std::size_t bytes) {
        std::size_t held = _Held.load();
        do {
            if (bytes > MaxBodiesInFlightBytes - held) {
                return false;
            }
        } while (!_Held.compare_exchange_weak(held, held + bytes));
        return true;
    }

    void Give(std::size_t bytes) { _Held -= bytes; }

    /// Whether `bytes` would find room now, taking nothing.
    bool HasRoom(std::size_t bytes) const { return bytes <= MaxBodiesInFlightBytes - _Held.load(); }

private:
    std::atomic<std::size_t> _Held = 0;
};

/// What one body holds of the budget, given back when it ends.
class BodyShare {
public:
    explicit BodyShare(BodyBudget& budget) : _Budget(budget) {}
    ~BodyShare() { _Budget.Give(_Bytes); }
    BodyShare(const BodyShare&) = delete;
    BodyShare& operator=(const BodyShare&) = delete;

    /// Makes the share `bytes`; false, keeping it as it was, when the budget has no room for more.
    bool Hold(std::size_t bytes) {
        if (bytes > _Bytes && !_Budget.Take(bytes - _Bytes)) {
            return false;
        }
        _Budget.Give(_Bytes - std::min(_Bytes, bytes));
        _Bytes = bytes;
        return true;
    }

private:
    BodyBudget& _Budget;
    std::size_t _Bytes = 0;
};

/// A body being read, in one block that doubles as it fills, and that its share of the budget pays for.
class BodyReader {
public:
    explicit BodyReader(BodyBudget& budget) : _Share(budget) {}

    /// Room for a body of `bytes`, before any of it is read; false when the budget has none.
    bool Expect(std::size_t bytes) { return bytes == 0 || Grow(bytes); }

    /// False when the body would go beyond the bound of one body or of all.
    bool Append(const char* data, std::size_t size) {
        if (size > MaxBodyBytes - _Body.size()) {
            _Refusal = HttpStatus::RequestEntityTooLarge;
            return false;
        }
        const std::size_t needed = _Body.size() + size;
        if (needed > _Body.capacity() && !Grow(std::clamp(2 * _Body.capacity(), needed, MaxBodyBytes))) {
            _Refusal = HttpStatus::ServiceUnavailable;
            return false;
        }
        _Body.append(data, size);
        return true;
    }

    /// The status of why the body stopped being read; 0 while it is within its bounds.
    int Refusal() const { return _Refusal; }
    std::string Take() { return std::move(_Body); }

private:
    /// A new block of exactly `capacity`, which the string's own growth would not keep to.
    bool Grow(std::size_t capacity) {
        // While both blocks are there.
        if (!_Share.Hold(HeldBytes() + capacity)) {
            return false;
        }
        std::string grown;
        grown.reserve(capacity);
        grown.append(_Body);
        _Body.swap(grown);
        grown = {};
        _Share.Hold(HeldBytes());
        return true;
    }

    /// None while the body is short enough to be kept within the string itself.
    std::size_t HeldBytes() const { return _Body.capacity() > std::string().capacity() ? _Body.capacity() : 0; }

    // The share outlives the body, whose memory it pays for.
    BodyShare _Share;
    std::string _Body;
    int _Refusal = 0;
};

/// Event streams and stalls hold their thread, so a pool of fixed size could run dry.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override {
        _Running.remove_if(
            [](const auto& task) { return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        _Running.push_back(std::async(std::launch::async, std::move(serve)));
    }

    void shutdown() override { _Running.clear(); }

private:
    std::list<std::future<void>> _Running;
};

/// None for a request with a line break in a header.
std::optional<Request> Convert(const httplib::Request& incoming, std::string body) try {
    Request request{incoming.method,
                    incoming.target.substr(0, incoming.target.find('?')),
                    {incoming.params.begin(), incoming.params.end()},
                    {},
                    std::move(body)};
    for (const auto& [name, value] : incoming.headers) {
        request.Headers.Add(name, value);
    }
    return request;
} catch (const ArgumentError&) {
    return std::nullopt;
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

/// The body's length as its request gives it: 0 for a body in chunks, which gives none, and none when it is not a
/// number.
std::optional<std::size_t> DeclaredLength(const httplib::Request& incoming) {
    const std::string encoding = incoming.get_header_value("Transfer-Encoding");
    const bool isChunked = std::ranges::equal(encoding, std::string_view("chunked"), [](char one, char other) {
        return std::tolower(static_cast<unsigned char>(one)) == other;
    });
    if (!incoming.has_header("Content-Length") || isChunked) {
        return 0;
    }
    const std::string text = incoming.get_header_value("Content-Length");
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (error == std::errc::result_out_of_range) {
        return std::numeric_limits<std::size_t>::max();
    }
    return error == std::errc() && end == text.data() + text.size() ? std::optional(length) : std::nullopt;
}

/// The transfer codings of a request in the order applied, in lower case, those of all its "Transfer-Encoding" lines.
std::vector<std::string> TransferCodings(const httplib::Request& incoming) {
    std::vector<std::string> codings;
    for (std::size_t index = 0; index < incoming.get_header_value_count("Transfer-Encoding"); ++index) {
        for (const std::string& coding : Strings::Split(incoming.get_header_value("Transfer-Encoding", index), ',')) {
            if (const std::string name = Strings::Trim(coding.substr(0, coding.find(';'))); !name.empty()) {
                codings.push_back(Strings::ToLower(name));
            }
        }
    }
    return codings;
}

/// Why a request is refused by its method and framing alone, before any of its body is read.
std::optional<Refusal> RefusalOfHead(const httplib::Request& incoming) {
    if (std::ranges::find(ServedMethods, incoming.method) == ServedMethods.end()) {
        return Refused(StatusMethodNotAllowed, "No route serves the method " + incoming.method + ".");
    }
    // The library reads a body by the first of its lengths: one whose lengths disagree has no end that can be told.
    for (std::size_t index = 1; index < incoming.get_header_value_count("Content-Length"); ++index) {
        if (incoming.get_header_value("Content-Length", index) != incoming.get_header_value("Content-Length")) {
            return Refusal::Malformed("The lengths that the request gives its body disagree.");
        }
    }
    if (!incoming.has_header("Transfer-Encoding")) {
        return std::nullopt;
    }
    // Only a body whose last coding is chunked, and only once, tells where it ends: anything else would be read until
    // the client leaves, or by a length that its codings make meaningless.
    const std::vector<std::string> codings = TransferCodings(incoming);
    if (codings.empty() || codings.back() != "chunked" ||
        std::ranges::count(codings, std::string_view("chunked")) > 1) {
        return Refusal::Malformed("The end of the body cannot be told from its transfer codings.");
    }
    if (codings.size() > 1) {
        return Refused(StatusNotImplemented, "The server decodes no transfer coding but chunked.");
    }
    return std::nullopt;
}

/// Why a body is refused by its request's head alone, before any of it is read.
std::optional<Refusal> RefusalOfBodyHead(const httplib::Request& incoming) {
    if (incoming.is_multipart_form_data()) {
        // The library reads such a body only for a handler of its parts, which no route is.
        return Refused(StatusUnsupportedMediaType, "No route takes a body of several parts.");
    }
    const std::optional<std::size_t> length = DeclaredLength(incoming);
    if (!length) {
        return Refusal::Malformed("The length of the body is not a number.");
    }
    if (*length > MaxBodyBytes) {
        return Refusal::TooLarge("The body is larger than the server reads.");
    }
    return std::nullopt;
}

/// Every answer goes out whole: the library would cut any of them to the ranges that a request asks for, an error's
/// JSON body too, which no client could read then. The request is the library's own, which it hands on as const.
void AnswerWhole(const httplib::Request& incoming) {
    const_cast<httplib::Request&>(incoming).ranges.clear();
}

void Deliver(Delivery delivery, httplib::Response& outgoing) {
    Reply& reply = delivery.Answer;
    outgoing.status = reply.Status;
    for (const auto& [name, value] : reply.Headers) {
        outgoing.set_header(name, value);
    }

    if (delivery.IsCutShort) {
        const auto writeHalf = [body = reply.Body](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size() / 2);
            return false;
        };
        outgoing.set_content_provider(reply.Body.size() + 1, reply.ContentType, writeHalf);
    } else if (delivery.NextChunk) {
        const auto writeChunk = [next = std::move(delivery.NextChunk)](std::size_t, httplib::DataSink& sink) {
            const auto chunk = next();
            if (!chunk) {
                sink.done();
                return true;
            }
            return chunk->empty() ? sink.is_writable() : sink.write(chunk->data(), chunk->size());
        };
        outgoing.set_chunked_content_provider(reply.ContentType, writeChunk);
    } else if (!reply.ContentType.empty()) {
        outgoing.set_content(reply.Body, reply.ContentType);
    }
}

} // namespace

Listener::Listener(int port, Handler handler, std::function<DateTime()> now)
    : _Server(std::make_unique<httplib::Server>()), _Port(port) {
    const auto serve = [handler = std::move(handler)](const httplib::Request& incoming, std::string body,
                                                      httplib::Response& outgoing) {
        if (const auto request = Convert(incoming, std::move(body))) {
            Deliver(handler(*request, incoming.remote_port), outgoing);
        } else {
            outgoing.status = HttpStatus::BadRequest;
        }
    };
    const auto refuse = [now](const httplib::Request& incoming, const Refusal& refusal, httplib::Response& outgoing) {
        Request request;
        request.Method = incoming.method;
        request.Path = incoming.target.substr(0, incoming.target.find('?'));
        Deliver({Backend::Refuse(refusal, request, now())}, outgoing);
        if (refusal.Status == StatusMethodNotAllowed) {
            outgoing.set_header("Allow", AllowedMethods);
        }
    };
    const auto serveAsRead = [serve](const httplib::Request& incoming, httplib::Response& outgoing) {
        serve(incoming, incoming.body, outgoing);
    };
    // The library bounds a body by its length only when the request gives one, and reads it into a string of its own
    // that grows as it comes, so the body is read here, within the bound of one body and that of all bodies being
    // read: a body in chunks, or one whose decoding grows it, stops being read at the bound as well.
    const auto budget = std::make_shared<BodyBudget>();
    const auto serveWithBody = [serve, refuse, budget](const httplib::Request& incoming, httplib::Response& outgoing,
                                                       const httplib::ContentReader& read) {
        if (!incoming.has_header("Content-Length") && !incoming.has_header("Transfer-Encoding")) {
            // A request without either has no body, and the library would wait for one until the client leaves.
            serve(incoming, {}, outgoing);
            return;
        }
        if (const std::optional<Refusal> refusal = RefusalOfBodyHead(incoming)) {
            refuse(incoming, *refusal, outgoing);
            return;
        }
        BodyReader reader(*budget);
        if (!reader.Expect(DeclaredLength(incoming).value_or(0))) {
            refuse(incoming, Busy(), outgoing);
            return;
        }
        const bool isWhole = read([&](const char* data, std::size_t size) { return reader.Append(data, size); });
        if (reader.Refusal() == HttpStatus::RequestEntityTooLarge) {
            refuse(incoming, Refusal::TooLarge("The body is larger than the server reads."), outgoing);
        } else if (reader.Refusal() == HttpStatus::ServiceUnavailable) {
            refuse(incoming, Busy(), outgoing);
        } else if (!isWhole) {
            // The library has set the status of what it refused, a body cut short or not decodable among them.
            outgoing.status = outgoing.status > 0 ? outgoing.status : HttpStatus::BadRequest;
        } else {
            serve(incoming, reader.Take(), outgoing);
        }
    };
    const std::string any = R"([\s\S]*)";
    _Server->Put(any, serveWithBody).Post(any, serveWithBody);
    // For the requests that the library expects no body of.
    _Server->Get(any, serveAsRead).Put(any, serveAsRead).Post(any, serveAsRead);
    // The library reads the body of a request that no handler takes, without any bound, before it answers.
    _Server->set_pre_routing_handler([refuse](const httplib::Request& incoming, httplib::Response& outgoing) {
        AnswerWhole(incoming);
        const std::optional<Refusal> refusal = RefusalOfHead(incoming);
        if (!refusal) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        refuse(incoming, *refusal, outgoing);
        return httplib::Server::HandlerResponse::Handled;
    });
    // A client that waits to be told to send its body is refused before it sends any of it, for whatever can be told
    // from the head; the answer that the library then writes is the one given here.
    _Server->set_expect_100_continue_handler(
        [refuse, budget](const httplib::Request& incoming, httplib::Response& outgoing) {
            AnswerWhole(incoming);
            std::optional<Refusal> refusal = RefusalOfHead(incoming);
            if (!refusal && std::ranges::find(BodyMethods, incoming.method) != BodyMethods.end()) {
                refusal = RefusalOfBodyHead(incoming);
                if (!refusal && !budget->HasRoom(DeclaredLength(incoming).value_or(0))) {
                    refusal = Busy();
                }
            }
            if (!refusal) {
                return StatusContinue;
            }
            refuse(incoming, *refusal, outgoing);
            // The library gives the length only to the answers of handlers.
            outgoing.set_header("Content-Length", std::to_string(outgoing.body.size()));
            return outgoing.status;
        });
    // The library answers some requests by itself, such as one that it cannot parse, and so does this file a body that
    // the library could not read: they get the error body of every other refusal. What a handler delivers always has
    // its type.
    const httplib::Server::HandlerWithResponse giveErrorBody = [refuse](const httplib::Request& incoming,
                                                                        httplib::Response& outgoing) {
        if (!outgoing.body.empty() || outgoing.has_header("Content-Type")) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        refuse(incoming, Refusal::Unread(outgoing.status), outgoing);
        return httplib::Server::HandlerResponse::Handled;
    };
    _Server->set_error_handler(giveErrorBody);
    _Server->set_post_routing_handler([now](const httplib::Request&, httplib::Response& outgoing) {
        outgoing.set_header("Date", now().ToString("R"));
    });

    _Server->new_task_queue = [] { return new ThreadPerConnection; };
    _Server->set_payload_max_length(MaxBodyBytes);
    _Server->set_tcp_nodelay(true);
    // An idle connection would hold up the server's stop, and a new one costs next to nothing on loopback.
    _Server->set_keep_alive_max_count(1);
    // The library's default lets a second server share the port.
    _Server->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    });

    if (port == 0) {
        _Port = _Server->bind_to_any_port(Loopback);
    }
    if (_Port < 0 || (port != 0 && !_Server->bind_to_port(Loopback, port))) {
        throw IoError("The local server cannot listen on port " + std::to_string(port) + ".");
    }

    _Thread = std::thread([this] { _Server->listen_after_bind(); });
    // A stop is only heard once the loop runs.
    while (!_Server->is_running()) {
        std::this_thread::yield();
    }
}

Listener::~Listener() {
    _Server->stop();
    _Thread.join();
}

} // namespace Server
