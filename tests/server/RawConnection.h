#pragma once

#include "engine/json/Json.h"

#include <string>
#include <string_view>

namespace Server {

/// A connection of its own to the server on `port`, which sends what it is given and reads what comes back.
class RawConnection {
public:
    /// `receiveBufferBytes`, when set, is what the system may hold of what comes before the test reads it.
    explicit RawConnection(int port, int receiveBufferBytes = 0);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    int Socket() const { return _Socket; }

    /// Writes the bytes for as long as the server reads them, and gives how many it took.
    std::size_t Send(std::string_view bytes) const;
    /// All that comes until the server closes the connection.
    std::string Answer() const;
    /// Whether the last `Answer` ended as the server closed the connection, rather than as the client gave up waiting.
    bool WasClosed() const { return _WasClosed; }

private:
    int _Socket;
    mutable bool _WasClosed = false;
};

/// The code of an answer in its bytes, or 0 when there was none.
int StatusOfAnswer(const std::string& answer);
/// The body of an answer in its bytes, read as JSON; null when it is none.
Engine::Json BodyOfAnswer(const std::string& answer);
/// Writes the bytes of a request to the server on `port` for as long as it reads them, and gives the code of its
/// answer, or 0 when none came.
int StatusOfRawRequest(int port, const std::string& request);

} // namespace Server
