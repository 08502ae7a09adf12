// The host program in a process of its own, under the limits that its system may set it.

#include "engine/storage/DataFolders.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Host {
namespace {

struct Ending {
    int Status = 0;
    /// What it wrote to its standard output and error, in the order written.
    std::string Output;
};

/// Runs the host with these arguments until it ends, and may write no file beyond `fileSizeLimit` bytes. It starts
/// with the default action for a file grown beyond that, whatever the test's own process does.
Ending RunHost(std::vector<std::string> arguments, rlim_t fileSizeLimit) {
    arguments.insert(arguments.begin(), HOST_PROGRAM);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    int output[2];
    if (::pipe(output) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t id = ::fork();
    if (id == 0) {
        // Between the fork and the new program, only calls that are safe in a signal handler.
        const rlimit limit{.rlim_cur = fileSizeLimit, .rlim_max = fileSizeLimit};
        struct sigaction byDefault = {};
        byDefault.sa_handler = SIG_DFL;
        if (::setrlimit(RLIMIT_FSIZE, &limit) == 0 && ::sigaction(SIGXFSZ, &byDefault, nullptr) == 0 &&
            ::dup2(output[1], STDOUT_FILENO) >= 0 && ::dup2(output[1], STDERR_FILENO) >= 0) {
            ::close(output[0]);
            ::close(output[1]);
            ::execv(HOST_PROGRAM, argv.data());
        }
        ::_exit(127);
    }
    ::close(output[1]);
    if (id < 0) {
        ::close(output[0]);
        ADD_FAILURE() << "no process";
        return {};
    }
    Ending ending;
    char buffer[4096];
    for (ssize_t count = 0; (count = ::read(output[0], buffer, sizeof buffer)) > 0;) {
        ending.Output.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(output[0]);
    EXPECT_EQ(::waitpid(id, &ending.Status, 0), id);
    return ending;
}

TEST(HostProgram, AWriteBeyondTheFileSizeLimitFailsAsOnAFullDiskAndTheHostEndsWithAnError) {
    struct Case {
        const char* Writer;
        rlim_t Limit;
        int ExitCode;
        /// Shows that a write did meet the limit.
        const char* Said;
    };
    // The server within the host writes its books at the start, and the game the design that it fetches from there.
    for (const Case& run : {Case{"the server's books", 16 << 10, 2, "server.db"},
                            Case{"the fetched design", 64 << 10, 1, "File too large"}}) {
        const Ending ending = RunHost(
            {"--headless", "--offline", "--frames", "30", "--content", Engine::DataFolders::StreamingAssets().string()},
            run.Limit);
        if (WIFSIGNALED(ending.Status)) {
            ADD_FAILURE() << run.Writer << ": killed by " << ::strsignal(WTERMSIG(ending.Status)) << '\n'
                          << ending.Output;
            continue;
        }
        EXPECT_EQ(WEXITSTATUS(ending.Status), run.ExitCode) << run.Writer << '\n' << ending.Output;
        EXPECT_THAT(ending.Output, testing::HasSubstr(run.Said)) << run.Writer;
    }
}

} // namespace
} // namespace Host
