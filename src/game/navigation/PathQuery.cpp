/*
 * Finds waypoints from one position to another, by the grid's own path to a level goal, by a
 * straight line, or by an A* search over cells. Search fills node memory that all queries share,
 * and MakePath reads the result back from it, so one search has to be finished and read before
 * another begins. Config and CurvePenalty are read during the search and must be set beforehand.
 */
#include "game/navigation/PathQuery.h"

#include "framework/util/ZzzVantreelExtensions.h"

#include <numbers>

namespace Vantreel {
namespace {

constexpr float DiagonalStepCost = std::numbers::sqrt2_v<float>;
/// Lets the cells near the straight line between start and goal win ties.
constexpr float DeviationWeight = 0.001f;

} // namespace

// The length limit and the cost modifier affect only the A* search. When that fails, Waypoints
// holds just the start.
bool PathQuery::CalculatePath(Vector3 startPos, Vector3 goalPos, std::vector<int>* pathCells, float maxPathLen,
                              const StepCostModifier& customStepCostModifier) {
    const NavigationGrid& grid = Grid();
    _NavGridVersion = grid.Version();
    const bool mayUseFlowField = !HasAnyFlag(Config, ConfigFlags::ForceAStar | ConfigFlags::DisableGridOptimization);
    // This way fills no `pathCells`, so a caller that needs them has to rule it out by a flag.
    if (mayUseFlowField && grid.IsGoal(grid.GetCellId(goalPos))) {
        return CalculatePathToLevelGoal(startPos);
    }

    Waypoints.assign(1, startPos);
    const CellPos start = grid.GetCell(startPos);
    const CellPos goal = grid.GetCell(goalPos);
    // Within one cell there is nothing to search, so even ForceAStar takes the straight line here.
    if (start == goal || (!HasFlag(Config, ConfigFlags::ForceAStar) && !grid.IsPathBlocked(startPos, goalPos))) {
        if (pathCells) {
            grid.GetVisitedCells(*pathCells, startPos, goalPos);
        }
        Waypoints.push_back(goalPos);
        return true;
    }

    // Nodes count their length in cell widths: 12 metres on cells of 1.5 give a limit of 8.
    const float maxPathLenInCells = std::isfinite(maxPathLen) ? maxPathLen / grid.CellSizeInMeter() : Math::Infinity;
    const int goalNode = Search(start, goal, maxPathLenInCells, customStepCostModifier);
    if (goalNode == NoNode) {
        return false;
    }
    MakePath(goalNode, goalPos, pathCells);
    SmoothPath();
    return true;
}

bool PathQuery::CalculatePathToLevelGoal(Vector3 startPos) {
    _NavGridVersion = Grid().Version();
    const bool reachesGoal = Grid().CalculatePathToGoal(startPos, Waypoints);
    SmoothPath();
    return reachesGoal;
}

void PathQuery::DebugPaint() const {
    const SearchMemory& memory = Memory();
    // Another query may have searched since, and its nodes would be painted as this one's.
    if (memory.Searcher != this) {
        return;
    }
    for (const AStarNode& node : memory.Nodes) {
        Grid().DbgPaintCell(node.Cell, Color::Yellow);
    }
}

PathQuery::SearchMemory& PathQuery::Memory() {
    static SearchMemory memory;
    return memory;
}

int PathQuery::Search(CellPos start, CellPos goal, float maxPathLenInCells, const StepCostModifier& modifier) {
    ForgetNodes();
    const std::vector<AStarNode>& nodes = Memory().Nodes;
    _StartCell = start;
    _GoalCell = goal;
    AddNode({.ScoreF = CostEstimate(start, false), .Cell = start});

    const bool eightWay = HasFlag(Config, ConfigFlags::Allow8WayMovement);
    while (true) {
        const int node = RemoveLowestScoreFNode(maxPathLenInCells);
        // The goal counts when it is taken from the open nodes, not when it is first met, so a
        // cheaper way to it can still replace the first.
        if (node == NoNode || nodes[node].Cell == goal) {
            return node;
        }
        Grid().ForEachOpenNeighbour(nodes[node].Cell, eightWay, [&](CellPos neighbour, BlockDirFlag direction) {
            UpdateNeighborNode(node, neighbour, direction, modifier);
        });
    }
}

void PathQuery::ForgetNodes() {
    SearchMemory& memory = Memory();
    memory.Searcher = this;
    const std::size_t cellCount = Grid().CellCount();
    memory.NodeOfCell.assign(cellCount, NoNode);
    memory.Nodes.clear();
    memory.OpenNodes.clear();
    // A cell gets one node at most.
    memory.Nodes.reserve(cellCount);
    memory.OpenNodes.reserve(cellCount);
}

void PathQuery::AddNode(const AStarNode& node) {
    SearchMemory& memory = Memory();
    const auto index = static_cast<int>(memory.Nodes.size());
    // The checked access throws for a cell outside the grid, before any list has grown.
    memory.NodeOfCell.at(Grid().GetCellId(node.Cell)) = index;
    memory.Nodes.push_back(node);
    memory.OpenNodes.push_back(index);
}

int PathQuery::RemoveLowestScoreFNode(float maxPathLenInCells) {
    SearchMemory& memory = Memory();
    std::vector<int>& open = memory.OpenNodes;
    std::optional<int> bestSlot;
    float lowestScore = Math::Infinity;
    for (int slot = 0; slot < std::ssize(open);) {
        const AStarNode& node = memory.Nodes[open[slot]];
        if (node.PathLenInCellWidth > maxPathLenInCells) {
            // The slot now holds another node, so it is looked at again without stepping on.
            // `bestSlot` lies before it and isn't disturbed.
            ZzzVantreelExtensions::RemoveAtUnordered(open, slot);
            continue;
        }
        // An infinite score is never lower, so a modifier that returns infinity closes a cell.
        if (node.ScoreF < lowestScore) {
            lowestScore = node.ScoreF;
            bestSlot = slot;
        }
        ++slot;
    }
    return bestSlot ? ZzzVantreelExtensions::RemoveAtUnordered(open, *bestSlot) : NoNode;
}

// The modifier gets the step with its border penalty and replaces the sum; the curve penalty comes
// after and escapes it. The path length counts bare steps, so penalties don't use up the length
// limit.
void PathQuery::UpdateNeighborNode(int parent, CellPos cell, BlockDirFlag direction, const StepCostModifier& modifier) {
    SearchMemory& memory = Memory();
    const AStarNode& from = memory.Nodes[parent];
    const int cellId = Grid().GetCellId(cell);
    const float length = IsDiagonal(direction) ? DiagonalStepCost : 1.0f;

    float cost = length;
    if (HasFlag(Config, ConfigFlags::BorderPenalty)) {
        cost += Grid().BorderCostPenalty()[cellId];
    }
    if (modifier) {
        cost = modifier(cellId, cost);
    }
    if (CurvePenalty > 0.0f && direction != from.Orientation) {
        cost += CurvePenalty;
    }

    const float scoreG = from.ScoreG + cost;
    const int known = memory.NodeOfCell[cellId];
    // At equal cost the parent that was found first stays.
    if (known != NoNode && !(scoreG < memory.Nodes[known].ScoreG)) {
        return;
    }
    const AStarNode node{.ScoreG = scoreG,
                         .ScoreF = scoreG + CostEstimate(cell, HasFlag(Config, ConfigFlags::Allow8WayMovement)),
                         .PathLenInCellWidth = from.PathLenInCellWidth + length,
                         .Cell = cell,
                         .Orientation = direction,
                         .Parent = parent};
    if (known == NoNode) {
        AddNode(node);
    } else {
        // One that has been expanded takes the better way too, but is not opened again.
        memory.Nodes[known] = node;
    }
}

// The deviation is a cross product, zero on the straight line. From (0, 0) to (4, 0), the cell (2,
// 1) deviates by 4, which adds 0.004 to 3 steps, or to 2 with diagonals. Search must have set both
// end cells before.
float PathQuery::CostEstimate(CellPos cell, bool eightWay) const {
    const CellPos fromGoal = cell - _GoalCell;
    const CellPos line = _StartCell - _GoalCell;
    const int deviation = std::abs(fromGoal.X * line.Z - line.X * fromGoal.Z);
    const int dx = std::abs(fromGoal.X);
    const int dz = std::abs(fromGoal.Z);
    return static_cast<float>(eightWay ? std::max(dx, dz) : dx + dz) + static_cast<float>(deviation) * DeviationWeight;
}

void PathQuery::MakePath(int goalNode, Vector3 goalPos, std::vector<int>* pathCells) {
    const std::vector<AStarNode>& nodes = Memory().Nodes;
    Waypoints.push_back(goalPos);
    // Starting with the goal's own direction keeps its cell from counting as a turn, as `goalPos`
    // already stands for it.
    BlockDirFlag onwards = nodes[goalNode].Orientation;
    for (int index = goalNode; index != NoNode; index = nodes[index].Parent) {
        const AStarNode& node = nodes[index];
        // Only turns become waypoints. For the cells (0, 0), (1, 0), (2, 0), (2, 1), walked from
        // the back, just (2, 0) is added; the start has no parent and is in the list already.
        if (node.Parent != NoNode && std::exchange(onwards, node.Orientation) != node.Orientation) {
            Waypoints.push_back(Grid().GetCellWorldPos(node.Cell));
        }
        if (pathCells) {
            pathCells->push_back(Grid().GetCellId(node.Cell));
        }
    }
    // The start stays in front; the goal and the turns were added from the back and are put in
    // walking order.
    std::reverse(Waypoints.begin() + 1, Waypoints.end());
}

void PathQuery::SmoothPath() {
    if (HasAnyFlag(Config, ConfigFlags::SmoothPath | ConfigFlags::SmoothPathKeepLane)) {
        Grid().SmoothPath(Waypoints, HasFlag(Config, ConfigFlags::SmoothPathKeepLane));
    }
}

} // namespace Vantreel
