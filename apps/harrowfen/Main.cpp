#include <csignal>
#include <iostream>

#include "harrowfen/Runner.h"

namespace {

constexpr int ExitWithErrors = 1;
constexpr int ExitCannotStart = 2;

} // namespace

int main(int argumentCount, char** arguments) {
    // Beyond a limit on the size of files, a write fails as on a full disk, and the game or its server reports it.
    std::signal(SIGXFSZ, SIG_IGN);
    std::optional<Host::Runner> runner;
    try {
        const std::vector<std::string_view> words(arguments + 1, arguments + argumentCount);
        Host::Options options = Host::Options::Parse(words);
        if (options.ShowsHelp) {
            std::cout << Host::Options::Usage();
            return EXIT_SUCCESS;
        }
        runner.emplace(std::move(options));
    } catch (const std::exception& error) {
        std::cerr << "harrowfen: " << error.what() << '\n';
        return ExitCannotStart;
    }

    try {
        return runner->Run() ? EXIT_SUCCESS : ExitWithErrors;
    } catch (const std::exception& error) {
        std::cerr << "harrowfen: " << error.what() << '\n';
        return ExitWithErrors;
    }
}
