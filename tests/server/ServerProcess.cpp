#include "server/ServerProcess.h"

#include "engine/storage/DataFolders.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Server {

ServerProcess::ServerProcess(const std::filesystem::path& books, std::optional<std::size_t> fileSizeLimit,
                             std::optional<std::size_t> descriptorLimit) {
    int output[2];
    EXPECT_EQ(::pipe(output), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const std::string content = Engine::DataFolders::StreamingAssets().string();
    const std::string state = books.string();
    std::vector<std::string> arguments{SERVER_PROGRAM, "--state", state, "--content", content};
    std::string program = SERVER_PROGRAM;
    if (descriptorLimit) {
        // The limit binds from the start, as one that its shell sets, and the program cannot raise it again.
        const std::string shell = "ulimit -n " + std::to_string(*descriptorLimit) + " && exec \"$0\" \"$@\"";
        arguments.insert(arguments.begin(), {"/bin/sh", "-c", shell});
        program = "/bin/sh";
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    // The program starts with the signals that this process ignores ignored, so that a runner which ignores the signal
    // of a file beyond its limit would hide whether the server itself does.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t byDefault;
    sigemptyset(&byDefault);
    sigaddset(&byDefault, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &byDefault);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    EXPECT_EQ(posix_spawn(&_Id, program.c_str(), &actions, &attributes, argv.data(), environ), 0);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    if (fileSizeLimit) {
        // The limit may come after the first writes, which are far smaller than any limit that a test sets.
        const rlimit limit{.rlim_cur = *fileSizeLimit, .rlim_max = *fileSizeLimit};
        EXPECT_EQ(::prlimit(_Id, RLIMIT_FSIZE, &limit, nullptr), 0);
    }
    // It says "Listening on URL" once it serves.
    std::string line;
    for (char next = 0; ::read(output[0], &next, 1) == 1 && next != '\n';) {
        line += next;
    }
    ::close(output[0]);
    _Url = line.substr(line.find("http://") == std::string::npos ? line.size() : line.find("http://"));
}

void ServerProcess::LimitAddressSpace(std::size_t extraBytes) const {
    std::ifstream status("/proc/" + std::to_string(_Id) + "/status");
    std::size_t mappedKibibytes = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmSize:")) {
            mappedKibibytes = std::stoull(line.substr(line.find_first_of("0123456789")));
        }
    }
    ASSERT_GT(mappedKibibytes, 0U);
    const rlim_t bytes = mappedKibibytes * 1024 + extraBytes;
    const rlimit limit{.rlim_cur = bytes, .rlim_max = bytes};
    EXPECT_EQ(::prlimit(_Id, RLIMIT_AS, &limit, nullptr), 0);
}

bool ServerProcess::IsRunning() const {
    int status = 0;
    return _Id > 0 && ::waitpid(_Id, &status, WNOHANG) == 0;
}

ServerProcess::~ServerProcess() {
    Kill();
}

void ServerProcess::Kill() {
    if (_Id > 0) {
        ::kill(_Id, SIGKILL);
        int status = 0;
        ::waitpid(_Id, &status, 0);
        _Id = 0;
    }
}

} // namespace Server
