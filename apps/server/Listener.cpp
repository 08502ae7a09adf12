#include "server/Listener.h"

#include <future>
#include <httplib.h>
#include <list>

namespace Server {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr std::size_t MaxBodyBytes = 8 << 20;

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

Listener::Listener(int port, Handler handler, std::function<std::string()> date)
    : _Server(std::make_unique<httplib::Server>()), _Port(port) {
    const auto serve = [handler = std::move(handler)](const httplib::Request& incoming, std::string body,
                                                      httplib::Response& outgoing) {
        if (const auto request = Convert(incoming, std::move(body))) {
            Deliver(handler(*request, incoming.remote_port), outgoing);
        } else {
            outgoing.status = HttpStatus::BadRequest;
        }
    };
    const auto serveAsRead = [serve](const httplib::Request& incoming, httplib::Response& outgoing) {
        serve(incoming, incoming.body, outgoing);
    };
    // The library bounds a body by its length only when the request gives one, so the body is read here: a body in
    // chunks, or one whose decoding grows it, stops being read at the bound as well.
    const auto serveWithBody = [serve](const httplib::Request& incoming, httplib::Response& outgoing,
                                       const httplib::ContentReader& read) {
        std::string body;
        bool isTooLarge = false;
        const bool isWhole = read([&](const char* data, std::size_t size) {
            isTooLarge = size > MaxBodyBytes - body.size();
            if (!isTooLarge) {
                body.append(data, size);
            }
            return !isTooLarge;
        });
        if (isTooLarge) {
            outgoing.status = HttpStatus::RequestEntityTooLarge;
        } else if (!isWhole) {
            // The library has set the status of what it refused, a length above the bound among them.
            outgoing.status = outgoing.status > 0 ? outgoing.status : HttpStatus::BadRequest;
        } else {
            serve(incoming, std::move(body), outgoing);
        }
    };
    const std::string any = R"([\s\S]*)";
    _Server->Put(any, serveWithBody).Post(any, serveWithBody).Patch(any, serveWithBody).Delete(any, serveWithBody);
    // For the requests that the library expects no body of.
    _Server->Get(any, serveAsRead).Put(any, serveAsRead).Post(any, serveAsRead).Patch(any, serveAsRead);
    _Server->Delete(any, serveAsRead);
    _Server->set_post_routing_handler([date = std::move(date)](const httplib::Request&, httplib::Response& outgoing) {
        outgoing.set_header("Date", date());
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
