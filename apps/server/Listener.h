#pragma once

#include "engine/time/DateTime.h"
#include "server/Limits.h"
#include "server/Messages.h"

#include <chrono>
#include <thread>

namespace Server {

/// How a reply leaves through its socket.
struct Delivery {
    Reply Answer;
    /// Cuts the connection halfway through the body.
    bool IsCutShort = false;
};

/// The bounds that a listener keeps to, whatever its clients send.
struct ListenerOptions {
    /// 0 takes any free port.
    int Port = 0;
    /// See the limits of the same names. The descriptors that the process may still open when the listener starts can
    /// leave fewer connections than this.
    std::size_t MaxConnections = Server::MaxConnections;
    std::chrono::milliseconds HeadDeadline = Server::HeadDeadline;
    std::chrono::milliseconds BodyDeadline = Server::BodyDeadline;
};

class Connection;
class ListenerCore;
class Reception;
class StreamSession;

/// Answers one request, now or later, from any thread, one at a time. Whatever comes after the answer, or after the
/// client has left, is dropped.
class Responder {
public:
    Responder(std::shared_ptr<ListenerCore> core, std::shared_ptr<Connection> connection, int clientPort);
    /// A request left unanswered ends its connection.
    ~Responder();
    Responder(const Responder&) = delete;
    Responder& operator=(const Responder&) = delete;

    int ClientPort() const { return _ClientPort; }
    /// Whether the connection is still open.
    bool IsOpen() const;

    void Answer(Delivery delivery) const;
    /// Sends the head of `reply` and keeps the connection open for `Push`, whose texts go out in chunks as they come,
    /// until `EndStream`.
    void OpenStream(Reply head);
    void Push(std::string chunk) const;
    void EndStream() const;
    /// Ends the connection at once, whatever it still has to send.
    void Close() const;

private:
    std::shared_ptr<ListenerCore> _Core;
    /// Kept alive here until the answer opens an event stream: while a request waits for its answer, no read or write
    /// of its connection holds it.
    std::shared_ptr<Connection> _Connection;
    /// The event stream that the answer opened, which has taken over the connection's socket.
    std::shared_ptr<StreamSession> _Stream;
    int _ClientPort;
};

/// A loopback socket whose connections a few threads serve, none of its own. Requests go to the handler on one thread
/// of their own, in the order in which they are read, so that a slow handler holds up no reading. The only code that
/// knows the HTTP library.
class Listener {
public:
    /// Called once for each request that is read whole. It need not answer before it returns.
    using Handler = std::function<void(Request request, std::shared_ptr<Responder> responder)>;
    /// The most that the body of a request of `method` to `path` (still escaped, without the query) may hold, decoded,
    /// within the bound of every body. Asked on the threads that read connections as soon as a head is read, so that a
    /// body beyond it is refused with 413 before it is read, or as soon as it grows beyond it.
    using BodyBound = std::function<std::size_t(std::string_view method, std::string_view path)>;

    /// `now` gives the "Date" of every answer. Without `bodyBound`, every body has the bound of all. Throws `IoError`
    /// when the port is taken, the threads cannot start or the limit of the process's descriptors leaves no room for
    /// connections.
    Listener(const ListenerOptions& options, Handler handler, std::function<DateTime()> now, BodyBound bodyBound = {});
    /// Closes every connection and waits for the threads.
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int Port() const { return _Port; }
    /// What the large bodies hold now of the room of all bodies, from their first byte until their answers are on their
    /// way, or, once their clients have left, until their routes have run.
    std::size_t BodyBytesHeld() const;

private:
    void Close();

    std::shared_ptr<ListenerCore> _Core;
    std::shared_ptr<Reception> _Reception;
    int _Port = 0;
    std::vector<std::thread> _Threads;
};

} // namespace Server
