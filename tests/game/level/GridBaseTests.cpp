/*
 * Pins down how a grid turns world positions into cells and ids, and how a straight line is
 * followed from cell to cell. The helper grid has 32 by 32 cells, and a cell's id is z * 32 + x.
 * Positions off the grid give a clamped cell and no error.
 */
#include "game/level/GridBase.h"

#include "support/MathMatchers.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::Optional;

GridBase Grid(Vector3 offset = {}, float cellSize = 1.0f) {
    GridBase grid;
    grid.InitBase(offset, 32, 32, cellSize);
    return grid;
}

TEST(GridBaseTest, PositionsAreTruncatedAndThenClamped) {
    // -0.5 is truncated to 0 and still counts as inside, while -1.5 becomes -1 and does not. 65540
    // would turn into 4 if it were cut to 16 bits before the clamp.
    const std::tuple<Vector3, CellPos, bool> cases[] = {
        {{5.9f, 7, 1.1f}, {5, 1}, true},
        {{-0.5f, 0, 2.5f}, {0, 2}, true},
        {{-1.5f, 0, 2.5f}, {0, 2}, false},
        {{65540, 0, 40}, {31, 31}, false},
        {{2147483647.0f, 0, -3e9f}, {31, 0}, false},
    };
    for (const auto& [position, cell, isInside] : cases) {
        EXPECT_EQ(Grid().GetCell(position), cell) << position.ToString();
        EXPECT_EQ(Grid().IsPositionInGrid(position), isInside) << position.ToString();
    }
    EXPECT_EQ(Grid().GetCell(Vector3(std::nanf(""), 0, 3)), CellPos(0, 3));
    EXPECT_EQ(Grid().GetCellOffset({-0.5f, 0, 2.5f}), Vector2(-0.5f, 0.5f));
    EXPECT_EQ(Grid().GetCellId(40, 1), 63);
    EXPECT_EQ(Grid().GetCell(Grid().GetValidTrapCellId({0, 0, 31})), CellPos(1, 30));
    EXPECT_EQ(CellPos(32767, 0) + CellPos(1, 0), CellPos(-32768, 0));
}

TEST(GridBaseTest, ALineVisitsItsCellsInOrderAndTakesCornersInZFirst) {
    const auto visited = [](Vector3 from, Vector3 to) {
        std::vector<int> cells;
        Grid().GetVisitedCells(cells, from, to);
        return cells;
    };
    EXPECT_THAT(visited({4.5f, 0, 0.5f}, {2.1f, 0, 0.5f}), ElementsAre(4, 3, 2));
    // In cells this is (0, 0), (0, 1), (1, 1), (1, 2), (2, 2).
    EXPECT_THAT(visited({0.5f, 0, 0.5f}, {2.5f, 0, 2.5f}), ElementsAre(0, 32, 33, 65, 66));
    EXPECT_THAT(visited({1.5f, 0, 0.5f}, {1.5f, 0, 0.5f}), ElementsAre(1));
    EXPECT_THAT(visited({1.5f, 0, 0.5f}, {Math::Infinity, 0, 0.5f}), ElementsAre(1));
}

TEST(GridBaseTest, ARefusedCellGivesThePointAtWhichTheLineEntersIt) {
    const GridBase grid = Grid({10, 2, 10}, 2.0f);
    // Column 2 starts at 10 + 2 * 2 = 14, which is 3/8 of the way, so z is 11 + 2 * 3/8 = 11.75.
    // The height is the grid's, not the line's.
    EXPECT_THAT(grid.CheckLine({11, 0, 11}, {19, 0, 13}, [](int x, int) { return x != 2; }),
                Optional(IsAt(14, 2, 11.75f)));
    EXPECT_THAT(grid.CheckLine({11, 0, 19}, {11, 0, 11}, [](int, int z) { return z != 1; }), Optional(IsAt(11, 2, 14)));
    // A refused start cell gives back the start point itself, with its own height.
    EXPECT_THAT(grid.CheckLine({11, 0, 11}, {11, 0, 19}, [](int, int) { return false; }), Optional(IsAt(11, 0, 11)));
}

} // namespace
} // namespace Vantreel
