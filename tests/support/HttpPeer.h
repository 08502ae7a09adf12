#pragma once

#include <filesystem>
#include <httplib.h>
#include <thread>

namespace Engine {

/// A server of the test's own making on a loopback port.
class HttpPeer {
public:
    explicit HttpPeer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : _Server(std::move(server)), _Port(_Server->bind_to_any_port("127.0.0.1")) {
        _Server->set_keep_alive_max_count(1);
    }

    ~HttpPeer() {
        _Server->stop();
        if (_Thread.joinable()) {
            _Thread.join();
        }
    }

    httplib::Server* operator->() const { return _Server.get(); }

    std::string Url(std::string_view path, std::string_view origin = "http://127.0.0.1") const {
        return std::string(origin) + ":" + std::to_string(_Port) + std::string(path);
    }

    void Start() {
        _Thread = std::thread([this] { _Server->listen_after_bind(); });
        while (!_Server->is_running()) {
            std::this_thread::yield();
        }
    }

private:
    std::unique_ptr<httplib::Server> _Server;
    int _Port;
    std::thread _Thread;
};

/// A TLS server whose certificate names "localhost" and is signed by itself. The certificate is written to `pemFile`.
std::unique_ptr<httplib::Server> SelfSignedServer(const std::filesystem::path& pemFile);

} // namespace Engine
