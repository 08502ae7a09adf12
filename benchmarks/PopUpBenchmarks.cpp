#include <random>

#include <benchmark/benchmark.h>

#include "ui/hud/ClearShiftSearch.h"

namespace Vantreel {
namespace {

constexpr Rect ScreenArea{8.0f, 8.0f, 1264.0f, 784.0f};
/// A tick and a cross over a piece, and the tutorial's pointer over the bounce at the tick, in screen pixels.
constexpr std::array Buttons{Rect{560.0f, 380.0f, 72.0f, 72.0f}, Rect{648.0f, 380.0f, 72.0f, 72.0f},
                             Rect{572.0f, 452.0f, 48.0f, 64.0f}};

/// `count` areas that cover the whole screen, each a cell of a grid grown by 1 to 7 pixels on each side, so that no
/// two share an edge and no place is clear of them.
std::vector<Rect> CoveringAreas(int count) {
    int rows = static_cast<int>(std::lround(std::sqrt(count * ScreenArea.height / ScreenArea.width)));
    while (count % rows != 0) {
        --rows;
    }
    const int columns = count / rows;
    const Vector2 cell{ScreenArea.width / static_cast<float>(columns), ScreenArea.height / static_cast<float>(rows)};
    std::minstd_rand random(1);
    const auto grown = [&random] { return 1.0f + static_cast<float>(random() % 600) / 100.0f; };
    std::vector<Rect> areas;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vector2 min = ScreenArea.Min() + Vector2::Scale(cell, Vector2(float(column), float(row)));
            const Vector2 low{grown(), grown()};
            const Vector2 high{grown(), grown()};
            areas.push_back(Rect::FromMinMax(min - low, min + cell + high));
        }
    }
    return areas;
}

/// The layout of the pop-up over a piece among `range(0)` areas of the HUD, where no place is clear of them: the
/// search among them, and the one that only keeps the buttons on the screen.
void PiecePopUpLayout(benchmark::State& state) {
    const std::vector<Rect> areas = CoveringAreas(static_cast<int>(state.range(0)));
    ClearShiftSearch search;
    if (search.Shortest(Buttons, ScreenArea, areas)) {
        state.SkipWithError("a place is clear of the areas");
        return;
    }
    for (auto _ : state) {
        std::optional<Vector2> shift = search.Shortest(Buttons, ScreenArea, areas);
        if (!shift) {
            shift = search.Shortest(Buttons, ScreenArea, {});
        }
        benchmark::DoNotOptimize(shift);
    }
}

BENCHMARK(PiecePopUpLayout)->Arg(30)->Arg(90)->Arg(180)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Vantreel
