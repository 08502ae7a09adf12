/*
 * Passes each report on to another reporter and picks the frame times and allocations of two
 * benchmarks out of it, keyed by the horde's size. `ReportRuns` fills the two maps as results come
 * in; `PrintFigures` only reads them, so it has to follow the runs. It derives costs a head and
 * their ratios, prints them as a table with a column for each size, and then judges them against
 * the targets.
 */
#include "ScaleReport.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <optional>
#include <set>
#include <string>

namespace Vantreel {
namespace {

/// The sizes that the targets name.
constexpr int SmallHorde = 50;
constexpr int YardstickHorde = 200;
constexpr int LargeHorde = 500;
/// `Fight/200` against `CrowdYardstick/200`, and `Fight/500` a zombie against `Fight/50` a zombie, at most.
constexpr double YardstickTarget = 1.2;
constexpr double ScaleTarget = 1.3;

constexpr std::string_view FightName = "Fight";
constexpr std::string_view YardstickName = "CrowdYardstick";

/// The run that stands for its benchmark: the only one, or the median of its repetitions.
bool Counts(const benchmark::BenchmarkReporter::Run& run) {
    if (run.error_occurred) {
        return false;
    }
    // With five repetitions, the library reports the five runs, each with `repetitions` at 5, and
    // then aggregates such as mean and median. Only the median passes here, and the single runs
    // fail the test below.
    if (run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate) {
        return run.aggregate_name == "median";
    }
    return run.repetitions <= 1;
}

template <class T>
std::string Cell(const char* format, T value) {
    // Holds 47 characters and the terminator; `snprintf` cuts off anything longer. The format has
    // to fit the type of `value`, as nothing checks it here.
    std::array<char, 48> text{};
    std::snprintf(text.data(), text.size(), format, value);
    return text.data();
}

} // namespace

ScaleReport::ScaleReport(benchmark::BenchmarkReporter& shown) : _Shown(shown) {}

bool ScaleReport::ReportContext(const Context& context) {
    return _Shown.ReportContext(context);
}

void ScaleReport::ReportRuns(const std::vector<Run>& runs) {
    _Shown.ReportRuns(runs);
    for (const Run& run : runs) {
        // The name without its arguments: `Fight/200` gives `Fight` here and `200` in `args`.
        const std::string& name = run.run_name.function_name;
        if (!Counts(run) || (name != FightName && name != YardstickName)) {
            continue;
        }
        int size = 0;
        try {
            // Throws on an argument that does not start with a number, or is missing, and the run
            // is then passed over.
            size = std::stoi(run.run_name.args);
        } catch (const std::exception&) {
            continue;
        }
        // Creates the entry at the first run of this size; a later run of the same size overwrites
        // it.
        Figure& figure = (name == FightName ? _Fights : _Yardsticks)[size];
        // The adjusted time is for one iteration, in the run's own unit. For 2.5 ms, 2.5 / 1000
        // gives seconds, and times 1e6 gives 2500 microseconds.
        figure.FrameMicroseconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
        const auto allocations = run.counters.find("allocations");
        figure.Allocations = allocations != run.counters.end() ? allocations->second.value : 0;
    }
}

void ScaleReport::Finalize() {
    _Shown.Finalize();
}

void ScaleReport::PrintFigures() const {
    if (_Fights.empty() && _Yardsticks.empty()) {
        return;
    }
    // JSON or CSV on the standard output has to stay parseable, so the table then goes to the
    // standard error.
    std::ostream& out = dynamic_cast<benchmark::ConsoleReporter*>(&_Shown) ? _Shown.GetOutputStream() : std::cerr;
    // The union of both benchmarks' sizes, ascending and without duplicates, which fixes the
    // columns for every row.
    std::set<int> sizes;
    for (const std::map<int, Figure>* figures : {&_Fights, &_Yardsticks}) {
        for (const auto& [size, figure] : *figures) {
            sizes.insert(size);
        }
    }
    const auto find = [](const std::map<int, Figure>& figures, int size) {
        const auto found = figures.find(size);
        return found != figures.end() ? &found->second : nullptr;
    };
    const auto perHead = [&](const std::map<int, Figure>& figures, int size) -> std::optional<double> {
        const Figure* const figure = find(figures, size);
        return figure ? std::optional(figure->FrameMicroseconds / size) : std::nullopt;
    };
    // Empty when either side did not run or the divisor is not above zero, so a partial run gives
    // gaps instead of a division by zero.
    const auto ratio = [](std::optional<double> mine, std::optional<double> theirs) -> std::optional<double> {
        return mine && theirs && *theirs > 0 ? std::optional(*mine / *theirs) : std::nullopt;
    };
    // With 3000 us at 500 and 250 us at 50, this is 6 us over 5 us a head, or 1.2, which meets
    // `ScaleTarget`.
    const auto fightAgainstSmall = [&](int size) {
        return ratio(perHead(_Fights, size), perHead(_Fights, SmallHorde));
    };
    const auto fightAgainstYardstick = [&](int size) {
        return ratio(perHead(_Fights, size), perHead(_Yardsticks, size));
    };

    // Leaves the row out when it has no figure at any size. A single gap prints as a dash of the
    // same width of ten, which keeps the columns aligned.
    const auto row = [&](const char* label, const char* format, const auto& figureOf) {
        if (std::ranges::none_of(sizes, [&](int size) { return figureOf(size).has_value(); })) {
            return;
        }
        out << Cell("%-34s", label);
        for (const int size : sizes) {
            const std::optional<double> figure = figureOf(size);
            out << (figure ? Cell(format, *figure) : Cell("%10s", "-"));
        }
        out << '\n';
    };
    out << '\n' << Cell("%-34s", "By the horde's size, in this run");
    for (const int size : sizes) {
        out << Cell("%10d", size);
    }
    out << '\n';
    row("Fight, us a zombie", "%10.2f", [&](int size) { return perHead(_Fights, size); });
    row("  times Fight/50 a zombie", "%10.2f", fightAgainstSmall);
    row("  allocations a frame", "%10.3g", [&](int size) {
        const Figure* const figure = find(_Fights, size);
        return figure ? std::optional(figure->Allocations) : std::nullopt;
    });
    row("CrowdYardstick, us an agent", "%10.2f", [&](int size) { return perHead(_Yardsticks, size); });
    row("Fight times CrowdYardstick", "%10.2f", fightAgainstYardstick);

    // Prints nothing without a figure. The unrounded figure is compared: 1.204 shows as 1.20 and
    // still misses a target of 1.2.
    const auto target = [&](const char* what, std::optional<double> figure, double most) {
        if (figure) {
            out << what << Cell(": %.2f times", *figure) << Cell(", at most %.1f: ", most)
                << (*figure <= most ? "met" : "missed") << '\n';
        }
    };
    target("Fight/200 against CrowdYardstick/200", fightAgainstYardstick(YardstickHorde), YardstickTarget);
    target("Fight/500 a zombie against Fight/50 a zombie", fightAgainstSmall(LargeHorde), ScaleTarget);
    if (!_Fights.empty()) {
        double most = 0;
        for (const auto& [size, figure] : _Fights) {
            // The highest count over all sizes, so an allocation at one size is enough to miss.
            most = std::max(most, figure.Allocations);
        }
        out << "Fight, allocations in a frame: " << (most == 0 ? "none at any size: met" : "some: missed") << '\n';
    }
    out << std::flush;
}

} // namespace Vantreel
