#pragma once

#include "game/navigation/NavigationGrid.h"

namespace Vantreel {

/// Finds routes on one grid: in a straight line, along the flow field, or by an A* search. The searches of all queries
/// share one memory, which they keep between searches.
class PathQuery {
public:
    FLAGS(ConfigFlags, None = 0, Allow8WayMovement = 1, SmoothPath = 2, SmoothPathKeepLane = 4, ForceAStar = 8,
          BorderPenalty = 16, DisableGridOptimization = 32);

    /// Gives the cost of a step into a cell, from the cost that it would otherwise have.
    using StepCostModifier = std::function<float(int cellId, float cost)>;

    ConfigFlags Config;
    /// The extra cost of a change of direction.
    float CurvePenalty = 0.0f;
    /// The result of the last search, beginning with its start.
    std::vector<Vector3> Waypoints;

    PathQuery(Shared<NavigationGrid> grid, ConfigFlags configFlags) : Config(configFlags), _NavGrid(std::move(grid)) {
        Waypoints.reserve(UsualWaypointCount);
    }

    const NavigationGrid& Grid() const { return *_NavGrid; }
    /// The grid has changed since the last search, and the frame can afford another. Asking spends the budget.
    bool NeedsRefresh() const { return _NavGrid->NeedsRefresh(_NavGridVersion); }

    /// `pathCells` is appended to, except along the flow field. `maxPathLen` is in metres and limits only the search.
    bool CalculatePath(Vector3 startPos, Vector3 goalPos, std::vector<int>* pathCells = nullptr,
                       float maxPathLen = Math::Infinity, const StepCostModifier& customStepCostModifier = nullptr);
    bool CalculatePathToLevelGoal(Vector3 startPos);

    /// Outlines the cells that this query's last A* search reached, unless another query has searched since.
    void DebugPaint() const;

private:
    static constexpr int NoNode = -1;
    /// Room that the result has from the start, so that the searches of a fight do not allocate.
    static constexpr std::size_t UsualWaypointCount = 64;

    /// A cell that the search has reached. Nodes name each other by their index.
    struct AStarNode {
        float ScoreG = 0.0f;
        float ScoreF = 0.0f;
        /// Without penalties.
        float PathLenInCellWidth = 0.0f;
        CellPos Cell;
        /// The step that led here.
        BlockDirFlag Orientation = BlockDirFlag::None;
        int Parent = NoNode;
    };

    /// What an A* search works with. Searches never run within each other.
    struct SearchMemory {
        std::vector<AStarNode> Nodes;
        /// By cell id.
        std::vector<int> NodeOfCell;
        /// Unsorted: its order breaks ties.
        std::vector<int> OpenNodes;
        /// Whose nodes they are.
        const PathQuery* Searcher = nullptr;
    };

    static SearchMemory& Memory();
    /// Gives the goal's node.
    int Search(CellPos start, CellPos goal, float maxPathLenInCells, const StepCostModifier& modifier);
    void ForgetNodes();
    void AddNode(const AStarNode& node);
    int RemoveLowestScoreFNode(float maxPathLenInCells);
    void UpdateNeighborNode(int parent, CellPos cell, BlockDirFlag direction, const StepCostModifier& modifier);
    float CostEstimate(CellPos cell, bool eightWay) const;
    void MakePath(int goalNode, Vector3 goalPos, std::vector<int>* pathCells);
    void SmoothPath();

    Shared<NavigationGrid> _NavGrid;
    std::uint32_t _NavGridVersion = ~0u;
    CellPos _StartCell;
    CellPos _GoalCell;
};

} // namespace Vantreel
