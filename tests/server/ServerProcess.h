#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

namespace Server {

/// The server program, in a process of its own that a test can kill.
class ServerProcess {
public:
    /// Waits until it serves; `Url` is empty when it did not start. With `fileSizeLimit`, the process may write no file
    /// beyond that many bytes; with `descriptorLimit`, it may open no more files and sockets than that from its start.
    explicit ServerProcess(const std::filesystem::path& books, std::optional<std::size_t> fileSizeLimit = std::nullopt,
                           std::optional<std::size_t> descriptorLimit = std::nullopt);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    const std::string& Url() const { return _Url; }

    /// Lets the process map no more than `extraBytes` of memory beyond what it has mapped now.
    void LimitAddressSpace(std::size_t extraBytes) const;
    /// Whether the process has not ended, by a signal or otherwise.
    bool IsRunning() const;

    void Kill();

private:
    pid_t _Id = 0;
    std::string _Url;
};

} // namespace Server
