#pragma once

#include "game/level/CellArray.h"
#include "game/level/GridBase.h"

namespace Engine {
class Texture2D;
}

namespace Vantreel {

class LevelData;

/// Sides of a cell; a corner is its two sides. Down is -z and top is +z.
FLAGS_OF(BlockDirFlag, std::uint8_t, None = 0, Left = 1, Right = 2, Down = 4, Top = 8, DownLeft = 5, DownRight = 6,
         TopLeft = 9, TopRight = 10);

constexpr bool IsDiagonal(BlockDirFlag direction) {
    return !Math::IsPowerOfTwo(ToInt(direction));
}

/// The cells on which walking is planned, with a flow field that leads onto a lane and along it to the goal.
/// Its outer frame, and everything beyond, is blocked.
class NavigationGrid final : public GridBase {
public:
    /// The low four bits are the `BlockDirFlag` in which to walk on.
    FLAGS_OF(NavFlags, std::uint16_t, Blocker = 0, Walkable = 16, Goal = 32, Lane = 64, Unknown = 128, WalkDirMask = 15,
             AnyCellMask = 240, Left = 17, Right = 18, Down = 20, Top = 24, DownLeft = 21, DownRight = 22, TopLeft = 25,
             TopRight = 26);

    /// What a step into a `NoPath` cell costs.
    static constexpr float NoPathPenalty = 999.0f;

    static constexpr CellPos CellStep(BlockDirFlag direction) {
        using enum BlockDirFlag;
        return {HasFlag(direction, Right) - HasFlag(direction, Left),
                HasFlag(direction, Top) - HasFlag(direction, Down)};
    }

    void Init(Vector3 offset, int sizeX, int sizeZ, float edgeLen);
    /// Leaves only the frame blocked.
    void ClearGrid();
    /// `gridScale` is the number of level cells along one of this grid's.
    void RefreshCostTweakTable(const LevelData* levelData, int gridScale);

    /// Changes with every refresh of the flags.
    std::uint32_t Version() const { return _Version; }
    /// By cell id: the extra cost of a step into the cell.
    std::span<const float> BorderCostPenalty() const { return _BorderCostPenalty; }

    // A `CellPos` or a position is clamped into the grid. An id must be valid, except for `IsBlocked`.

    NavFlags& operator[](CellPos cell) { return _NavFlagsCells.at(GetCellId(cell)); }
    NavFlags operator[](CellPos cell) const { return GetNavFlags(GetCellId(cell)); }
    NavFlags GetNavFlags(int cellId) const { return _NavFlagsCells.at(cellId); }

    bool IsBlocked(int cellId) const {
        return cellId < 0 || cellId >= std::ssize(_NavFlagsCells) || _NavFlagsCells[cellId] == NavFlags::Blocker;
    }
    bool IsBlocked(CellPos cell) const { return IsBlocked(GetCellId(cell)); }
    bool IsBlocked(Vector3 position) const { return IsBlocked(GetCellId(position)); }
    bool IsWalkable(CellPos cell) const { return !IsBlocked(cell); }
    bool IsGoal(int cellId) const { return HasFlag(GetNavFlags(cellId), NavFlags::Goal); }
    bool IsLaneCell(int cellId) const { return HasFlag(GetNavFlags(cellId), NavFlags::Lane); }
    bool IsLaneCell(CellPos cell) const { return IsLaneCell(GetCellId(cell)); }

    void SetBlocker(int cellId) { _NavFlagsCells.at(cellId) = NavFlags::Blocker; }
    void SetBlocker(CellPos cell) { (*this)[cell] = NavFlags::Blocker; }
    void RemoveBlocker(CellPos cell) { (*this)[cell] = NavFlags::Walkable; }
    /// `offset` and `blockers` are in level cells.
    void PlaceBlockers(CellPos offset, std::span<const CellPos> blockers, int gridScale);

    /// Calls `visit(cell, side)` for the open neighbours of a cell: left, right, down, top, and then those corners that
    /// can be reached without brushing a blocker.
    template <class Visitor>
    void ForEachOpenNeighbour(CellPos cell, bool eightWay, Visitor visit) const {
        using enum BlockDirFlag;
        BlockDirFlag blockedSides = None;
        for (const BlockDirFlag side : {Left, Right, Down, Top}) {
            if (const CellPos neighbour = cell + CellStep(side); FlagsOrBlocker(neighbour) != NavFlags::Blocker) {
                visit(neighbour, side);
            } else {
                blockedSides |= side;
            }
        }
        if (!eightWay) {
            return;
        }
        for (const BlockDirFlag corner : {DownLeft, DownRight, TopLeft, TopRight}) {
            const CellPos neighbour = cell + CellStep(corner);
            if (!HasAnyFlag(blockedSides, corner) && FlagsOrBlocker(neighbour) != NavFlags::Blocker) {
                visit(neighbour, corner);
            }
        }
    }

    /// Rebuilds the flow field. With `fillBlocker`, cells that it does not reach become blockers.
    void RefreshNavFlags(std::span<const int> goalCellIds, std::span<const int> laneCells, bool fillBlocker);
    void RefreshNavFlags(CellPos goal);

    /// Follows the flow field, with a waypoint wherever it turns. False when that does not end on a goal.
    bool CalculatePathToGoal(Vector3 startPosition, std::vector<Vector3>& waypoints) const;
    /// Drops the waypoints that a straight line can skip, but with `keepLane` none that stands on a lane.
    void SmoothPath(std::vector<Vector3>& waypoints, bool keepLane) const;
    /// Where the segment first meets a blocker.
    std::optional<Vector3> IsPathBlocked(Vector3 start, Vector3 end) const;

    /// Takes one of the frame's few repaths, which all grids share.
    static bool RequestRepath();
    /// A path of that version is out of date, and the frame can afford a new one. Asking spends the budget.
    bool NeedsRefresh(std::uint32_t pathVersion) const { return pathVersion != _Version && RequestRepath(); }

    bool IsPlacable(const CellArray<bool>& noPlaceArea, CellPos cell) const;
    /// Writes one pixel for each cell, into a new texture unless `gridTexture` has the right size, and gives it. Red is
    /// high where one may build; the channels also tell at which of the four edges that changes.
    Ref<Texture2D> UpdateGridTextureWithEncodedEdges(Ref<Texture2D> gridTexture,
                                                     const CellArray<bool>& noPlaceArea) const;

    /// Outlines the blockers and goals, or all cells.
    void PaintDebug(bool drawOnlyEssential) const;

private:
    /// One flood fill: which distances it writes, through which kinds of cell it spreads, and how.
    struct Fill {
        std::span<float> Distances;
        NavFlags VisitMask;
        bool EightWay;
        bool FillBlocker;
    };

    NavFlags FlagsOrBlocker(CellPos cell) const {
        return Contains(cell) ? _NavFlagsCells[IdOf(cell)] : NavFlags::Blocker;
    }

    void ForgetFlowField();
    void SeedGoals(std::span<const int> goalCellIds, std::span<float> distances);
    void FloodFillDistances(const Fill& fill);
    void SetNeighbourDistance(const Fill& fill, CellPos cell, std::vector<CellPos>& improved);
    /// From now on cells join a new wave.
    void BeginWave();
    void CalculateWalkingDirections(const Fill& fill);
    void AddBorderPenalty(const LevelData& levelData, int gridScale);

    static inline int _RepathsLeft = 0;
    static inline int _RepathFrame = -1;

    std::vector<NavFlags> _NavFlagsCells;
    /// Metres to the nearest goal or lane cell, and along the lane to a goal.
    std::vector<float> _GoalDistance;
    std::vector<float> _LaneGoalDistance;
    std::vector<float> _BorderCostPenalty;
    std::vector<CellPos> _Wavefront;
    std::vector<CellPos> _NextWavefront;
    /// The wave that each cell last joined, so that it joins each at most once.
    std::vector<std::uint32_t> _JoinedWave;
    std::uint32_t _JoiningWave = 0;
    std::uint32_t _Version = 0;
};

} // namespace Vantreel
