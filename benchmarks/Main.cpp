#include <benchmark/benchmark.h>

#include "FightBenchmarks.h"
#include "HeadlessGame.h"

int main(int argumentCount, char** arguments) {
    benchmark::Initialize(&argumentCount, arguments);
    if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments)) {
        return 1;
    }
    Vantreel::RegisterFightBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Vantreel::HeadlessGame::Stop();
    return 0;
}
