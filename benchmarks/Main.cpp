#include <benchmark/benchmark.h>

#include "FightBenchmarks.h"
#include "HeadlessGame.h"
#include "ScaleReport.h"

// The benchmarks that play the game come first, as the sample fight is the host's only in a fresh process, and the game
// stays once it has started. The others follow once it has shut down. A filter given on the command line is run as it
// stands, in the order of registration. The fight's figures of scale follow the report.
int main(int argumentCount, char** arguments) {
    benchmark::Initialize(&argumentCount, arguments);
    if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments)) {
        return 1;
    }
    Vantreel::RegisterFightBenchmarks();
    const std::string filter = benchmark::GetBenchmarkFilter();
    if (filter.empty() || filter == "." || filter == "all") {
        benchmark::ConsoleReporter console(benchmark::ConsoleReporter::OO_None);
        Vantreel::ScaleReport report(console);
        benchmark::RunSpecifiedBenchmarks(&report, std::string(Vantreel::FightBenchmarkFilter));
        Vantreel::HeadlessGame::Stop();
        benchmark::RunSpecifiedBenchmarks(&report, "-" + std::string(Vantreel::FightBenchmarkFilter));
        report.PrintFigures();
    } else {
        Vantreel::ScaleReport report(*benchmark::CreateDefaultDisplayReporter());
        benchmark::RunSpecifiedBenchmarks(&report);
        Vantreel::HeadlessGame::Stop();
        report.PrintFigures();
    }
    benchmark::Shutdown();
    return 0;
}
