/*
 * Checks the one-line notation for placing a rectangle, both what it yields in a 1000 x 600 parent
 * and which lines are refused with an error.
 */
#include "engine/ui/RectPlacement.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(RectPlacement, OneLineGivesTheRectangleInItsParent) {
    const Rect parent(0, 0, 1000, 600);
    // Four margins go left, top, right, bottom: 1000 - 10 - 30 = 960 wide and 600 - 40 - 20 = 540
    // high. A pivot of 0 on the right edge puts the rectangle wholly outside, from x 1000.
    const std::pair<const char*, Rect> cases[] = {{"center", {450, 250, 100, 100}},
                                                  {"top-left 200x80 at 20,-30", {20, 490, 200, 80}},
                                                  {"top-right  200x80 margin 10", {790, 510, 200, 80}},
                                                  {"bottom *x120 margin 20,5", {20, 5, 960, 120}},
                                                  {"right 50x* pivot 0,0.5", {1000, 0, 50, 600}},
                                                  {"stretch margin 10,40,30,20 pivot 0,1", {10, 20, 960, 540}},
                                                  {"anchors 0.5,0,1,0.25 margin 10", {510, 10, 480, 130}}};
    for (const auto& [line, expected] : cases) {
        const auto placement = RectPlacement::Parse(line);
        const Rect own = placement.RectIn(parent);
        // RectIn is relative to the pivot, so the anchor point and the offset are added to get
        // back to the parent's coordinates.
        EXPECT_EQ(Rect(own.Min() + placement.AnchorPointIn(parent) + placement.AnchoredPosition, own.Size()), expected)
            << line;
    }
}

TEST(RectPlacement, AMistypedLineIsRefused) {
    // Margins take one, two or four numbers, so three are an error.
    for (const char* line : {"", "middle", "top 200", "top 2x3x4", "top at 5", "stretch margin 1,2,3", "left margin"}) {
        EXPECT_THROW(RectPlacement::Parse(line), FormatError) << line;
    }
}

} // namespace
} // namespace Engine
