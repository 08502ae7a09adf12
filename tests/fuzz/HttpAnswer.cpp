// The bytes of a whole HTTP answer, as a peer on loopback writes them, read by the engine's request: head, body in one
// piece or in fragments, and the body limit. The first byte says whether the body is taken in fragments and how large
// they are. The peer closes the connection after the last byte, so every answer ends.

#include "engine/http/HttpClient.h"
#include "engine/http/HttpRequest.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdint>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace Engine;

constexpr std::int64_t BodyLimit = 4096;
constexpr auto MaxAnswerTime = std::chrono::seconds(5);

/// A listening socket on a free loopback port, for the life of the process.
struct Listener {
    Listener() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(Socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
        listen(Socket, 1);
        socklen_t length = sizeof(address);
        getsockname(Socket, reinterpret_cast<sockaddr*>(&address), &length);
        Port = ntohs(address.sin_port);
    }

    /// Takes one connection, reads the request's head and writes `answer` in its place.
    void Answer(const std::string& answer) const {
        const int connection = accept(Socket, nullptr, nullptr);
        if (connection < 0) {
            return;
        }
        std::string head;
        char byte = 0;
        while (!head.ends_with("\r\n\r\n") && recv(connection, &byte, 1, 0) == 1) {
            head += byte;
        }
        for (std::size_t sent = 0; sent < answer.size();) {
            const auto written = send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
            if (written <= 0) {
                break;
            }
            sent += static_cast<std::size_t>(written);
        }
        shutdown(connection, SHUT_RDWR);
        close(connection);
    }

    const int Socket = socket(AF_INET, SOCK_STREAM, 0);
    int Port = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static const Listener listener;
    HttpClient::Settings().MaxBodySize = BodyLimit;
    HttpClient::Settings().KeepAlive = false;

    const auto request =
        std::make_shared<HttpRequest>(Uri("http://127.0.0.1:" + std::to_string(listener.Port) + "/answer"));
    if (data[0] % 2 == 1) {
        request->MaxFragmentSize = data[0] / 2 + 1;
    }
    std::int64_t streamed = 0;
    request->Completed.push_back([&streamed](HttpRequest& news) {
        for (const std::string& fragment : news.TakeFragments()) {
            streamed += std::ssize(fragment);
        }
    });

    std::thread peer(
        [answer = std::string(reinterpret_cast<const char*>(data) + 1, size - 1)] { listener.Answer(answer); });
    request->Send();
    const auto giveUp = std::chrono::steady_clock::now() + MaxAnswerTime;
    while (request->IsRunning() && std::chrono::steady_clock::now() < giveUp) {
        HttpClient::WaitForNews(std::chrono::milliseconds(10));
        HttpClient::Update();
    }
    request->Abort();
    peer.join();
    if (const auto response = request->Response(); response && std::ssize(response->Body) > BodyLimit) {
        __builtin_trap();
    }
    return 0;
}
