#pragma once

#include "engine/time/DateTime.h"
#include "server/Messages.h"

#include <thread>

namespace httplib {
class Server;
}

namespace Server {

/// How a reply leaves through its socket.
struct Delivery {
    Reply Answer;
    /// Cuts the connection halfway through the body.
    bool IsCutShort = false;
    /// When set, the body is whatever this gives, call after call, until it gives none or the client leaves.
    std::function<std::optional<std::string>()> NextChunk{};
};

/// A loopback socket that serves every connection on a thread of its own. The only code that knows the HTTP library.
class Listener {
public:
    using Handler = std::function<Delivery(const Request& request, int clientPort)>;

    /// Port 0 takes any free one. `now` gives the "Date" of every answer. Throws `IoError` when the port is taken.
    Listener(int port, Handler handler, std::function<DateTime()> now);
    /// Waits for the running handlers.
    ~Listener();

    int Port() const { return _Port; }

private:
    std::unique_ptr<httplib::Server> _Server;
    int _Port;
    std::thread _Thread;
};

} // namespace Server
