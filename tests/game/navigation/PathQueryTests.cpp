/*
 * Draws small navigation grids as text and checks the routes, flow flags and smoothed paths that
 * come out of them. Draw turns the characters into blockers, lanes and goals and then refreshes
 * the grid's flags; Route runs a fresh query on that grid and hands back its waypoints. A grid has
 * to be drawn before a query runs on it. Cells are 1 m wide, so expected lengths can be counted in
 * characters.
 */
#include "game/navigation/PathQuery.h"

#include "game/level/LevelData.h"
#include "support/FrameworkTest.h"
#include "support/MathMatchers.h"

namespace Vantreel {
namespace {

using Config = PathQuery::ConfigFlags;
using NavFlags = NavigationGrid::NavFlags;
using testing::ElementsAre;
using testing::IsEmpty;

// Gives the centre of a cell: At(1, 4) is (1.5, 0, 4.5).
constexpr Vector3 At(int x, int z) {
    return {x + 0.5f, 0.0f, z + 0.5f};
}

class PathQueryTest : public FrameworkTest {
protected:
    /// A metre a character, the highest z first: '#' is blocked, 'l' a lane and 'G' a goal on it.
    void Draw(const std::vector<std::string>& rows) { Draw(*Grid, rows); }

    static void Draw(NavigationGrid& grid, const std::vector<std::string>& rows) {
        // The first row sets the width, so there must be at least one row and all must be equally
        // long.
        grid.Init({}, static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), 1.0f);
        std::vector<int> goals;
        std::vector<int> lane;
        for (int cellId = 0; cellId < grid.CellCount(); ++cellId) {
            const CellPos cell = grid.GetCell(cellId);
            // Indexing from the back puts the last string at z = 0; with six rows the first string
            // is z = 5.
            const char symbol = rows.rbegin()[cell.Z][cell.X];
            if (symbol == '#') {
                grid.SetBlocker(cellId);
            }
            if (symbol == 'G') {
                goals.push_back(cellId);
            }
            if (symbol == 'G' || symbol == 'l') {
                lane.push_back(cellId);
            }
        }
        // Comes after the loop because the flow has to lead round the blockers set there.
        grid.RefreshNavFlags(goals, lane, false);
    }

    std::vector<Vector3> Route(Config config, Vector3 from, Vector3 to, float maxLength = Math::Infinity) {
        PathQuery query(Grid, config);
        // A failed query becomes an empty list, which the tests match with IsEmpty.
        return query.CalculatePath(from, to, nullptr, maxLength) ? query.Waypoints : std::vector<Vector3>();
    }

    const Shared<NavigationGrid> Grid = MakeShared<NavigationGrid>();
};

TEST_F(PathQueryTest, TheFlowFieldLeadsOntoTheLaneAndAlongIt) {
    Draw({"#######", //
          "#llllG#", //
          "#l....#", //
          "#l#...#", //
          "#.....#", //
          "#######"});
    // (1, 2) lies on the straight line from (1, 1) to (1, 4) but stays a waypoint, as the lane
    // begins there.
    EXPECT_THAT(Route({}, At(1, 1), At(5, 4)), ElementsAre(At(1, 1), At(1, 2), At(1, 4), At(5, 4)));
    // The lane cell (1, 2) is diagonal to (2, 1), and that step would clip the blocker at (2, 2).
    EXPECT_EQ((*Grid)[CellPos(2, 1)], NavFlags::Left) << "not past the blocker's corner";
    // Lane cells lie one step to the left, at (1, 3), and one step up, at (2, 4).
    EXPECT_EQ((*Grid)[CellPos(2, 3)], NavFlags::Left) << "the earlier of two equals";
    EXPECT_THAT(Route({}, At(5, 4), At(5, 4)), ElementsAre(At(5, 4)));
    EXPECT_THAT(Route(Config::DisableGridOptimization, At(4, 1), At(5, 4)), ElementsAre(At(4, 1), At(5, 4)));
}

TEST_F(PathQueryTest, AFlowThatLeadsNowhereFails) {
    Draw({"#######", "#.l#lG#", "#######"});
    // The blocker at x = 3 parts the lane cell at x = 2 from the goal at x = 5, so the flow from
    // the start has no way on.
    EXPECT_THAT(Route(Config::SmoothPath, At(1, 1), At(5, 1)), IsEmpty());
    EXPECT_EQ(LinesWith("Breaking navigation grid loop").size(), 1u);

    Grid->RefreshNavFlags(CellPos(5, 1));
    EXPECT_TRUE(Grid->IsBlocked(At(1, 1))) << "what a single goal's field does not reach is filled";
    EXPECT_EQ((*Grid)[CellPos(4, 1)], NavFlags::Right);
}

TEST_F(PathQueryTest, GoalsAndLanesMayLieOnTheFrame) {
    Draw({"###G", "l..l", "l###"});
    EXPECT_THAT(Route({}, At(2, 1), At(3, 2)), ElementsAre(At(2, 1), At(3, 1), At(3, 2)));
    EXPECT_THAT(Route(Config::ForceAStar, At(3, 1), At(0, 0)), ElementsAre(At(3, 1), At(0, 1), At(0, 0)));
}

TEST_F(PathQueryTest, TheSearchGoesRoundAWallWithinItsLimit) {
    Draw({"#######", //
          "#.....#", //
          "#.###.#", //
          "#..#..#", //
          "#######"});
    // The legs are 1 + 2 + 4 + 2 + 1 = 10 m, so a limit of 10 just admits this route and 9.5 does
    // not.
    const auto round = ElementsAre(At(2, 1), At(1, 1), At(1, 3), At(5, 3), At(5, 1), At(4, 1));
    EXPECT_THAT(Route({}, At(2, 1), At(4, 1), 10), round);
    EXPECT_THAT(Route(Config::Allow8WayMovement, At(2, 1), At(4, 1)), round) << "no corner is cut";
    EXPECT_THAT(Route({}, At(2, 1), At(4, 1), 9.5f), IsEmpty());
    EXPECT_THAT(Route({}, At(2, 1), At(3, 1)), IsEmpty());

    std::vector<int> cells;
    PathQuery(Grid, Config::ForceAStar).CalculatePath(At(1, 1), At(1, 3), &cells);
    // Ids are z * 7 + x on this grid and run from the end back to the start: (1, 3) is 22, (1, 2)
    // is 15 and (1, 1) is 8.
    EXPECT_THAT(cells, ElementsAre(22, 15, 8));
}

TEST_F(PathQueryTest, QueriesOnGridsOfOtherSizesSearchInTurnAsEachWouldAlone) {
    Draw({"#######", //
          "#.....#", //
          "#.###.#", //
          "#..#..#", //
          "#######"});
    const Shared<NavigationGrid> wide = MakeShared<NavigationGrid>();
    Draw(*wide, {"##########", //
                 "#........#", //
                 "#.######.#", //
                 "#....#...#", //
                 "##########"});
    PathQuery small(Grid, Config::ForceAStar);
    PathQuery large(wide, Config::ForceAStar);
    const auto round = ElementsAre(At(2, 1), At(1, 1), At(1, 3), At(5, 3), At(5, 1), At(4, 1));
    const auto wideRound = ElementsAre(At(4, 1), At(1, 1), At(1, 3), At(8, 3), At(8, 1), At(6, 1));
    // The second round runs the small search after the large one, so anything left over from the
    // other grid would show as a changed route.
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_TRUE(small.CalculatePath(At(2, 1), At(4, 1)));
        EXPECT_THAT(small.Waypoints, round);
        ASSERT_TRUE(large.CalculatePath(At(4, 1), At(6, 1)));
        EXPECT_THAT(large.Waypoints, wideRound);
    }
    EXPECT_FALSE(small.CalculatePath(At(2, 1), At(3, 1))) << "no cell of the larger grid is reached";
}

TEST_F(PathQueryTest, PenaltiesKeepARouteOffWallsAndStraight) {
    Draw(std::vector<std::string>(9, "........."));
    LevelData level;
    Grid->RefreshCostTweakTable(&level, 1);
    PathQuery query(Grid, Config::ForceAStar | Config::BorderPenalty);
    std::vector<int> cells;
    query.CalculatePath(At(1, 1), At(7, 1), &cells);
    // The straight way along z = 1 would be shortest; passing (4, 2) shows that the penalty draws
    // the route away from the border.
    EXPECT_THAT(cells, testing::Contains(Grid->GetCellId(4, 2)));

    // With four-way steps, each route that keeps heading for the target takes 8 steps, so length
    // alone does not choose between a staircase and a single bend.
    query.CalculatePath(At(2, 2), At(6, 6));
    EXPECT_GT(query.Waypoints.size(), 3u);
    query.CurvePenalty = 1;
    query.CalculatePath(At(2, 2), At(6, 6));
    // Three waypoints are the start, one corner and the end.
    EXPECT_EQ(query.Waypoints.size(), 3u);
}

TEST_F(PathQueryTest, SmoothingKeepsEveryCornerThatIsNeeded) {
    Draw({"########", //
          "#....lG#", //
          "#.######", //
          "#.######", //
          "#.######", //
          "########"});
    for (const bool keepLane : {false, true}) {
        std::vector<Vector3> path{At(1, 1), At(1, 2), At(1, 4), At(5, 4), At(6, 4)};
        Grid->SmoothPath(path, keepLane);
        // (1, 2) goes in both cases because (1, 1) sees (1, 4). The lane cell (5, 4) is on a
        // straight line too, and survives just when lanes are kept.
        EXPECT_EQ(path, (keepLane ? std::vector{At(1, 1), At(1, 4), At(5, 4), At(6, 4)}
                                  : std::vector{At(1, 1), At(1, 4), At(6, 4)}));

        path = {At(1, 1), At(1, 4), At(3, 4)};
        Grid->SmoothPath(path, keepLane);
        EXPECT_EQ(path.size(), 3u);

        path = {At(1, 1), At(1, 2), At(3, 4), At(4, 4), At(6, 4)};
        Grid->SmoothPath(path, keepLane);
        // The blockers between (1, 2) and (3, 4) leave the whole path untouched, even (4, 4),
        // which lies on a straight line between its neighbours.
        EXPECT_EQ(path.size(), 5u) << "two neighbours that do not see each other";
    }
}

} // namespace
} // namespace Vantreel
