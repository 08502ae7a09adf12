#include "server/RawConnection.h"

#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Server {

RawConnection::RawConnection(int port, int receiveBufferBytes) : _Socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Far beyond how long the server waits for what a client holds back, so that only a server that never answers
    // runs into it.
    const timeval patience{.tv_sec = 60, .tv_usec = 0};
    setsockopt(_Socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
    setsockopt(_Socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof(patience));
    if (receiveBufferBytes > 0) {
        // Before connecting, as the window that the connection offers follows from it.
        setsockopt(_Socket, SOL_SOCKET, SO_RCVBUF, &receiveBufferBytes, sizeof(receiveBufferBytes));
    }
    EXPECT_EQ(connect(_Socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
}

RawConnection::~RawConnection() {
    close(_Socket);
}

std::size_t RawConnection::Send(std::string_view bytes) const {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t written = send(_Socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (written <= 0) {
            break;
        }
        sent += static_cast<std::size_t>(written);
    }
    return sent;
}

std::string RawConnection::Answer() const {
    std::string answer;
    std::array<char, 4096> buffer{};
    ssize_t read = 0;
    while ((read = recv(_Socket, buffer.data(), buffer.size(), 0)) > 0) {
        answer.append(buffer.data(), static_cast<std::size_t>(read));
    }
    // A reset closes it too; the client's patience ends in neither.
    _WasClosed = read == 0 || errno == ECONNRESET;
    return answer;
}

int StatusOfAnswer(const std::string& answer) {
    const std::string_view prefix = "HTTP/1.1 ";
    return answer.starts_with(prefix) ? std::stoi(answer.substr(prefix.size(), 3)) : 0;
}

Engine::Json BodyOfAnswer(const std::string& answer) {
    const std::size_t start = answer.find("\r\n\r\n");
    return start == std::string::npos ? Engine::Json()
                                      : Engine::Json::TryParse(answer.substr(start + 4)).value_or(Engine::Json());
}

int StatusOfRawRequest(int port, const std::string& request) {
    const RawConnection connection(port);
    connection.Send(request);
    return StatusOfAnswer(connection.Answer());
}

} // namespace Server
