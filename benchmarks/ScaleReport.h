#pragma once

#include <map>

#include <benchmark/benchmark.h>

namespace Vantreel {

/// Shows the benchmarks' report as `shown` does, and keeps the figures of `Fight/N` and `CrowdYardstick/N` from it,
/// so that `PrintFigures` can give the fight's cost against the horde's size as ratios within this one run: each size
/// a zombie against `Fight/50` a zombie, and the fight against the yardstick of the same size, with the allocations
/// of a frame beside them. With repetitions, the medians of the repetitions count.
class ScaleReport : public benchmark::BenchmarkReporter {
public:
    explicit ScaleReport(benchmark::BenchmarkReporter& shown);

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    /// After the report, or to the standard error when the report is not for reading on a console; nothing when
    /// neither a fight nor the yardstick ran.
    void PrintFigures() const;

private:
    struct Figure {
        double FrameMicroseconds = 0;
        double Allocations = 0;
    };

    benchmark::BenchmarkReporter& _Shown;
    std::map<int, Figure> _Fights;
    std::map<int, Figure> _Yardsticks;
};

} // namespace Vantreel
