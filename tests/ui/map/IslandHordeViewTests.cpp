/*
 * Checks the search for a free path node, given a start index, a highest index, a bit mask of
 * taken nodes and a step. The helper builds the masks that both tests pass in.
 */
#include "ui/map/IslandHordeView.h"

#include <gtest/gtest.h>

namespace Vantreel {
namespace {

// The range is inclusive, and node 33 sets the same bit as node 1.
std::int32_t Taken(int first, int last) {
    std::uint32_t mask = 0;
    for (int node = first; node <= last; ++node) {
        mask |= 1u << (node % 32);
    }
    return static_cast<std::int32_t>(mask);
}

struct FreePlaceCase {
    int Idx;
    int MaxIdx;
    std::int32_t Mask;
    int Step;
    int Result;
};

// With 3 and 5 taken and step 2, the search tries 3, 5, then 1.
TEST(IslandHordeViewTest, AWalkingHordeTakesTheNearestFreeNodeOnAlternatingSides) {
    const std::int32_t threeAndFive = Taken(3, 3) | Taken(5, 5);
    for (const FreePlaceCase& test : {
             FreePlaceCase{5, 10, 0, 2, 5},
             FreePlaceCase{5, 10, Taken(5, 5), 2, 7},
             FreePlaceCase{3, 8, threeAndFive, 2, 1},
             FreePlaceCase{5, 10, Taken(1, 12), 2, -1},
             FreePlaceCase{5, 10, Taken(1, 12), 1, 10},
             FreePlaceCase{5, 10, Taken(1, 12) & ~Taken(2, 2), 1, 2},
             FreePlaceCase{10, 10, Taken(10, 10), 1, 9},
         }) {
        EXPECT_EQ(IslandHordeView::TryFindFreePlace(test.Idx, test.MaxIdx, test.Mask, test.Step), test.Result)
            << "from " << test.Idx << " with step " << test.Step;
    }
}

// Bit 1 makes node 33 taken, so 34 is next.
TEST(IslandHordeViewTest, NodesThirtyTwoApartShareOneBit) {
    EXPECT_EQ(IslandHordeView::TryFindFreePlace(33, 40, Taken(1, 1), 1), 34);
}

} // namespace
} // namespace Vantreel
