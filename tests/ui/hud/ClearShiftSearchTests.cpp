/*
 * Checks the search for the shortest shift that brings a group of buttons onto the screen and
 * clear of the keep-out areas. A slow reference tries pairs of edge-aligned offsets, and the
 * search must give the very same shift, ties included. A table of hand-worked cases checks both
 * against known answers, then random layouts compare the two with each other. Shifts are compared
 * as text, so that a failure prints both in full.
 */
#include "ui/hud/ClearShiftSearch.h"

#include <iomanip>
#include <random>
#include <sstream>

namespace Vantreel {
namespace {

constexpr Rect Screen{0.0f, 0.0f, 400.0f, 300.0f};

/// What the search has to find, in the plainest way: every pair of the offsets that put an edge of a button against
/// an edge of the screen or of an area, or keep the axis, tried from the shortest on, each against every button and
/// area, offsets equally long in the order in which they came.
std::optional<Vector2> EveryPairFromTheShortest(std::span<const Rect> buttons, Rect screen,
                                                std::span<const Rect> keepOut) {
    // Buttons may touch an area or the screen's edge. This hundredth keeps rounding in the sums
    // from turning a touch into an overlap.
    constexpr float Slack = 0.01f;
    // Needs at least one button. The bounds around all of them decide the screen offsets, because
    // the group moves as one.
    Rect bounds = buttons.front();
    for (const Rect& button : buttons) {
        bounds = Rect::FromMinMax(Vector2::Min(bounds.Min(), button.Min()), Vector2::Max(bounds.Max(), button.Max()));
    }
    std::array<std::vector<float>, 2> offsets;
    for (int axis = 0; axis < 2; ++axis) {
        std::vector<float>& along = offsets.at(static_cast<std::size_t>(axis));
        // Zero keeps the axis; the others align the group with either screen edge. A button from x
        // -10 gives 0 + 10 = 10, and one whose top is at 330 on a screen 300 high gives -30.
        along = {0.0f, screen.Min()[axis] - bounds.Min()[axis], screen.Max()[axis] - bounds.Max()[axis]};
        for (const Rect& area : keepOut) {
            for (const Rect& button : buttons) {
                // The first offset puts the button just before the area, the second just behind
                // it. An area from 240 to 260 and a button from 230 to 270 give 240 - 270 = -30
                // and 260 - 230 = 30. This order decides which of the two wins a tie.
                along.push_back(area.Min()[axis] - button.Max()[axis]);
                along.push_back(area.Max()[axis] - button.Min()[axis]);
            }
        }
        // The sort must be stable: -30 and 30 are equally long, and the one pushed first has to
        // stay first.
        std::ranges::stable_sort(along, {}, [](float offset) { return std::abs(offset); });
    }
    const auto isClear = [&](Vector2 shift) {
        return std::ranges::all_of(buttons, [&](const Rect& button) {
            const Rect moved{button.Min() + shift, button.Size()};
            // The button is shrunk by the slack on each side before the overlap test. That needs
            // sides longer than 0.02, and the smallest used here is 3.
            const Rect inner{moved.Min() + Vector2(Slack, Slack), moved.Size() - Vector2(2 * Slack, 2 * Slack)};
            return moved.XMin() >= screen.XMin() - Slack && moved.YMin() >= screen.YMin() - Slack &&
                   moved.XMax() <= screen.XMax() + Slack && moved.YMax() <= screen.YMax() + Slack &&
                   std::ranges::none_of(keepOut, [&](const Rect& area) { return area.Overlaps(inner); });
        });
    };
    std::optional<Vector2> best;
    float bestLength = std::numeric_limits<float>::max();
    for (const float x : offsets[0]) {
        for (const float y : offsets[1]) {
            const float length = x * x + y * y;
            // Each axis is sorted, but the pairs are not, so the best length is still tracked. The
            // strict comparison keeps the first of equally short shifts, and testing the length
            // first spares most of the costly clear checks. Sixteen areas and three buttons give 3
            // + 2 * 48 = 99 offsets an axis, or 9801 pairs.
            if (length < bestLength && isClear(Vector2(x, y))) {
                best = Vector2(x, y);
                bestLength = length;
            }
        }
    }
    return best;
}

/// With the nine digits that tell every two floats apart.
std::string Shown(std::optional<Vector2> shift) {
    if (!shift) {
        return "none";
    }
    // A negative zero prints as -0, so the text tells it from 0 where a comparison of floats would
    // not.
    std::ostringstream text;
    text << std::setprecision(9) << '(' << shift->x << ", " << shift->y << ')';
    return text.str();
}

struct Case {
    const char* What;
    std::vector<Rect> Buttons;
    std::vector<Rect> KeepOut;
    std::optional<Vector2> Shift;
};

TEST(ClearShiftSearch, MovesTheButtonsByTheShortestWayOntoTheScreenAndOutOfEveryArea) {
    // Two buttons with a gap of 10 between them, spanning x 180 to 270 and y 130 to 170; the
    // expected shifts are worked out from these edges.
    const std::vector<Rect> pair{{180, 130, 40, 40}, {230, 130, 40, 40}};
    const std::vector<Case> cases{
        {"nothing in the way", pair, {}, Vector2(0, 0)},
        {"an area beside them", pair, {{280, 0, 20, 300}}, Vector2(0, 0)},
        {"an area that they touch", pair, {{270, 0, 20, 300}, {100, 170, 50, 50}}, Vector2(0, 0)},
        {"over the top edge", {{100, 280, 40, 40}}, {}, Vector2(0, -20)},
        {"past a corner", {{-10, 290, 40, 40}}, {}, Vector2(10, -30)},
        {"a bar along the top, over their upper halves", pair, {{0, 150, 400, 150}}, Vector2(0, -20)},
        {"a box over the second, the shorter way up", pair, {{240, 135, 30, 5}}, Vector2(0, 10)},
        {"a column over the second, as far either way: the offset to its lower edge came first",
         pair,
         {{240, 0, 20, 300}},
         Vector2(-30, 0)},
        {"a column over a button, as far either way: the offset to the right came first, from a corner's edge",
         {{180, 130, 40, 40}},
         {{250, 250, 50, 50}, {190, 0, 20, 300}},
         Vector2(30, 0)},
        {"inside a box, as far out on three sides: first the one that keeps the horizontal axis, then downwards",
         {{180, 130, 40, 40}},
         {{150, 100, 110, 100}},
         Vector2(0, -70)},
        {"a column and a band across it, both over the button: out of both at a slant",
         {{180, 130, 40, 40}},
         {{175, 0, 50, 300}, {0, 125, 400, 50}},
         Vector2(-45, -45)},
        {"the screen covered", pair, {{-5, -5, 205, 310}, {195, -5, 210, 310}}, std::nullopt},
        {"too wide for the screen", {{0, 0, 500, 40}}, {}, std::nullopt},
    };
    // One search serves the whole table, so anything it carried over from one case to the next
    // would show as a wrong shift.
    ClearShiftSearch search;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.What);
        const std::optional<Vector2> found = search.Shortest(each.Buttons, Screen, each.KeepOut);
        EXPECT_EQ(Shown(found), Shown(each.Shift));
        // The reference is held to the table as well, which gives its verdict weight in the random
        // layouts.
        EXPECT_EQ(Shown(found), Shown(EveryPairFromTheShortest(each.Buttons, Screen, each.KeepOut)));
    }
}

// Layouts on a coarse grid, where buttons and areas share edges, meet exactly and lie as far one way as the other, and
// layouts anywhere, some of the areas off the screen: the search finds what trying every pair finds, the same shift
// of those equally short, and none where no place is clear.
TEST(ClearShiftSearch, FindsWhatTryingEveryPairFindsInRandomLayouts) {
    // The fixed seed makes the run repeatable, so the layout number in a failure leads back to the
    // same layout.
    std::mt19937 random(5);
    const auto uniform = [&random](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const auto on = [&random](int low, int high) {
        // Multiples of ten are exact as floats, so coarse layouts really do share edges and
        // produce ties.
        return 10.0f * static_cast<float>(std::uniform_int_distribution<int>(low, high)(random));
    };
    ClearShiftSearch search;
    int clear = 0;
    int covered = 0;
    for (int layout = 0; layout < 1500; ++layout) {
        const bool coarse = layout % 2 == 0;
        const auto place = [&](float width, float height) {
            return coarse ? Rect(on(-2, 40), on(-2, 30), on(1, 8), on(1, 8))
                          : Rect(uniform(-40, width), uniform(-40, height), uniform(3, 120), uniform(3, 120));
        };
        std::vector<Rect> buttons;
        const int buttonCount = std::uniform_int_distribution<int>(1, 3)(random);
        for (int index = 0; index < buttonCount; ++index) {
            buttons.push_back(place(Screen.width, Screen.height));
        }
        std::vector<Rect> keepOut;
        const int areaCount = std::uniform_int_distribution<int>(0, 16)(random);
        for (int index = 0; index < areaCount; ++index) {
            // Areas may start up to 40 beyond the far edges of the screen, so some lie wholly
            // outside and must not disturb the result.
            keepOut.push_back(place(Screen.width + 40, Screen.height + 40));
        }
        const std::optional<Vector2> expected = EveryPairFromTheShortest(buttons, Screen, keepOut);
        ASSERT_EQ(Shown(search.Shortest(buttons, Screen, keepOut)), Shown(expected)) << "layout " << layout;
        ++(expected ? clear : covered);
    }
    // Guards the test itself: both outcomes have to turn up at least 200 times in the 1500
    // layouts, or the comparison would say little about one of them.
    EXPECT_GE(clear, 200);
    EXPECT_GE(covered, 200);
}

} // namespace
} // namespace Vantreel
