#include "engine/storage/DataFolders.h"
#include "server/LocalServer.h"

#include <charconv>
#include <csignal>
#include <iostream>
#include <malloc.h>
#include <sys/resource.h>

namespace {

constexpr const char* Usage =
    "Usage: harrowfen-server [--state DATABASE] [--content FOLDER] [--port NUMBER] [--development-routes]\n"
    "  --state DATABASE      the server's books; a new one takes in the JSON state of an earlier server beside it,\n"
    "                        DATABASE with the extension .json\n"
    "  --development-routes  also serves the routes that give currency and items away or act on other players,\n"
    "                        for a server that only developers and testers use\n";
constexpr int UsageExitCode = 2;
/// Blocks of this size and more get pages of their own, which go back to the system as soon as they are freed. Left to
/// itself, the allocator raises this bound to the largest block freed so far, and then keeps the bodies of requests,
/// which come and go in all sizes up to 8 MiB, in arenas that it hardly ever gives back.
constexpr int LargeBlockBytes = 128 << 10;

std::optional<Server::ServerOptions> ReadOptions(std::span<char*> arguments) {
    Server::ServerOptions options{.StateFile = "harrowfen-server.db",
                                  .Content = Engine::DataFolders::StreamingAssets()};
    while (!arguments.empty()) {
        const std::string_view name = arguments[0];
        if (name == "--development-routes") {
            options.ServesDevelopmentRoutes = true;
            arguments = arguments.subspan(1);
            continue;
        }
        if (arguments.size() < 2) {
            return std::nullopt;
        }
        const std::string_view value = arguments[1];
        arguments = arguments.subspan(2);
        std::uint16_t port = 0;
        const auto [end, error] = std::from_chars(value.begin(), value.end(), port);
        if (name == "--state") {
            options.StateFile = value;
        } else if (name == "--content") {
            options.Content = value;
        } else if (name == "--port" && error == std::errc() && end == value.end()) {
            options.Port = port;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

/// Must run before any thread starts, so that all of them leave these signals to `sigwait`.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// Each connection holds a descriptor, and the usual soft limit of 1,024 would refuse a crowd that the server can
/// serve.
void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

} // namespace

int main(int argc, char** argv) try {
    const auto options = ReadOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << Usage;
        return UsageExitCode;
    }
    const sigset_t stopSignals = BlockStopSignals();
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    RaiseDescriptorLimit();
    // Beyond a limit on the size of files, a write fails as on a full disk, and the request that made it is refused.
    std::signal(SIGXFSZ, SIG_IGN);

    Server::LocalServer server(*options);
    server.Start();
    std::cout << "Listening on " << server.Url() << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
    return EXIT_SUCCESS;
} catch (const std::exception& exception) {
    std::cerr << Engine::Describe(exception) << '\n';
    return EXIT_FAILURE;
}
