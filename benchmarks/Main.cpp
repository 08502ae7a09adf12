#include <benchmark/benchmark.h>

#include "FightBenchmarks.h"
#include "HeadlessGame.h"

// The benchmarks that play the game come first, as the sample fight is the host's only in a fresh process, and the game
// stays once it has started. The others follow once it has shut down. A filter given on the command line is run as it
// stands, in the order of registration.
int main(int argumentCount, char** arguments) {
    benchmark::Initialize(&argumentCount, arguments);
    if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments)) {
        return 1;
    }
    Vantreel::RegisterFightBenchmarks();
    const std::string filter = benchmark::GetBenchmarkFilter();
    if (filter.empty() || filter == "." || filter == "all") {
        benchmark::ConsoleReporter reporter(benchmark::ConsoleReporter::OO_None);
        benchmark::RunSpecifiedBenchmarks(&reporter, std::string(Vantreel::FightBenchmarkFilter));
        Vantreel::HeadlessGame::Stop();
        benchmark::RunSpecifiedBenchmarks(&reporter, "-" + std::string(Vantreel::FightBenchmarkFilter));
    } else {
        benchmark::RunSpecifiedBenchmarks();
        Vantreel::HeadlessGame::Stop();
    }
    benchmark::Shutdown();
    return 0;
}
