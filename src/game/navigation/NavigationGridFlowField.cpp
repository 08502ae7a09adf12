/*
 * Builds the flow field by spreading distances outwards from goals and lanes, then pointing each
 * reached cell at its nearest-to-target neighbour. The first pass leads onto a lane or goal in
 * eight directions. With lanes, a second pass replaces the directions on them, so that they lead
 * along the lane to a goal by side steps only. Both passes share the wavefront lists and the wave
 * stamps, so they must run one after the other.
 */
#include "game/navigation/NavigationGrid.h"

namespace Vantreel {
namespace {

using NavFlags = NavigationGrid::NavFlags;

void MarkAs(NavFlags& cell, NavFlags kind) {
    // Keeps the other bits, so a goal on a lane is both. A blocker has no bits and thus becomes
    // open when marked.
    cell = (cell & ~NavFlags::Unknown) | kind;
}

} // namespace

void NavigationGrid::RefreshNavFlags(std::span<const int> goalCellIds, std::span<const int> laneCells,
                                     bool fillBlocker) {
    ForgetFlowField();
    for (const int cellId : laneCells) {
        MarkAs(_NavFlagsCells.at(cellId), NavFlags::Walkable | NavFlags::Lane);
        _GoalDistance[cellId] = 0.0f;
    }
    SeedGoals(goalCellIds, _GoalDistance);

    const Fill ontoLane{.Distances = _GoalDistance,
                        .VisitMask = NavFlags::Unknown | NavFlags::Goal | NavFlags::Walkable,
                        .EightWay = true,
                        .FillBlocker = fillBlocker};
    for (const int cellId : laneCells) {
        SetNeighbourDistance(ontoLane, GetCell(cellId), _Wavefront);
    }
    FloodFillDistances(ontoLane);

    if (!laneCells.empty()) {
        _LaneGoalDistance.assign(_GoalDistance.size(), Math::Infinity);
        for (const int cellId : laneCells) {
            // The first pass also gave lane cells directions, made from distances that are zero
            // all along the lane. Cleared here, a lane cell that no goal reaches keeps no
            // direction instead of a misleading one.
            _NavFlagsCells[cellId] &= ~NavFlags::WalkDirMask;
        }
        SeedGoals(goalCellIds, _LaneGoalDistance);
        FloodFillDistances({.Distances = _LaneGoalDistance,
                            .VisitMask = NavFlags::Lane,
                            .EightWay = false,
                            .FillBlocker = fillBlocker});
    }
    ++_Version;
}

void NavigationGrid::RefreshNavFlags(CellPos goal) {
    RefreshNavFlags(std::array{GetCellId(goal)}, {}, true);
}

void NavigationGrid::ForgetFlowField() {
    // Blockers survive, including cells that an earlier refresh closed because it did not reach
    // them.
    std::ranges::replace_if(
        _NavFlagsCells, [](NavFlags flags) { return flags != NavFlags::Blocker; }, NavFlags::Unknown);
    std::ranges::fill(_GoalDistance, Math::Infinity);
}

void NavigationGrid::SeedGoals(std::span<const int> goalCellIds, std::span<float> distances) {
    _Wavefront.clear();
    // Opens the wave that the lane cells' neighbours join before the flood fill starts.
    BeginWave();
    for (const int cellId : goalCellIds) {
        MarkAs(_NavFlagsCells.at(cellId), NavFlags::Goal);
        distances[cellId] = 0.0f;
        _Wavefront.push_back(GetCell(cellId));
    }
}

// Not ordered by distance: a cell that a later wave improves simply joins the next one again.
void NavigationGrid::FloodFillDistances(const Fill& fill) {
    // The first wave spreads from any open cell, since a goal beside the lane lacks the `Lane`
    // flag that the second pass asks for. Later waves keep to `VisitMask`.
    NavFlags spreadingKinds = NavFlags::AnyCellMask;
    while (!_Wavefront.empty()) {
        _NextWavefront.clear();
        BeginWave();
        for (const CellPos cell : _Wavefront) {
            if (HasAnyFlag(_NavFlagsCells[IdOf(cell)], spreadingKinds)) {
                SetNeighbourDistance(fill, cell, _NextWavefront);
            }
        }
        _Wavefront.swap(_NextWavefront);
        spreadingKinds = fill.VisitMask;
    }

    if (fill.FillBlocker) {
        for (int cellId = 0; cellId < CellCount(); ++cellId) {
            if (HasAnyFlag(_NavFlagsCells[cellId], fill.VisitMask) && fill.Distances[cellId] == Math::Infinity) {
                SetBlocker(cellId);
            }
        }
    }
    CalculateWalkingDirections(fill);
}

void NavigationGrid::SetNeighbourDistance(const Fill& fill, CellPos cell, std::vector<CellPos>& improved) {
    const NavFlags updateMask = (fill.VisitMask & (NavFlags::Walkable | NavFlags::Lane)) | NavFlags::Unknown;
    const float size = CellSizeInMeter();
    // With cells of 0.5 m, a side step adds 0.5 and a corner step about 0.71. Only a strictly
    // shorter distance is taken, which is what lets the waves run dry.
    const float straight = fill.Distances[IdOf(cell)] + size;
    const float diagonal = fill.Distances[IdOf(cell)] + std::sqrt(2.0f * size * size);

    ForEachOpenNeighbour(cell, fill.EightWay, [&](CellPos neighbour, BlockDirFlag direction) {
        const int cellId = IdOf(neighbour);
        const float distance = IsDiagonal(direction) ? diagonal : straight;
        if (distance < fill.Distances[cellId] && HasAnyFlag(_NavFlagsCells[cellId], updateMask)) {
            fill.Distances[cellId] = distance;
            MarkAs(_NavFlagsCells[cellId], NavFlags::Walkable);
            // Spreading it twice in one wave would only repeat its latest distance.
            if (std::exchange(_JoinedWave[cellId], _JoiningWave) != _JoiningWave) {
                improved.push_back(neighbour);
            }
        }
    });
}

void NavigationGrid::BeginWave() {
    // A new number outdates all stamps without clearing them. When the grid changes size or the
    // counter wraps to 0, the stamps are zeroed and counting restarts at 1, so 0 always means not
    // joined.
    if (_JoinedWave.size() != _NavFlagsCells.size() || ++_JoiningWave == 0) {
        _JoinedWave.assign(_NavFlagsCells.size(), 0);
        _JoiningWave = 1;
    }
}

void NavigationGrid::CalculateWalkingDirections(const Fill& fill) {
    for (int cellId = 0; cellId < std::ssize(_NavFlagsCells); ++cellId) {
        NavFlags& flags = _NavFlagsCells[cellId];
        if (!HasAnyFlag(flags, fill.VisitMask)) {
            continue;
        }

        float bestDistance = Math::Infinity;
        BlockDirFlag best = BlockDirFlag::None;
        ForEachOpenNeighbour(GetCell(cellId), fill.EightWay, [&](CellPos neighbour, BlockDirFlag direction) {
            // On a tie the neighbour visited first wins, so sides go before corners: with left and
            // top both at 2.0, the cell points left.
            if (const float distance = fill.Distances[IdOf(neighbour)]; distance < bestDistance) {
                bestDistance = distance;
                best = direction;
            }
        });

        // No open neighbour has a finite distance here, so there is no way on. Goals that do have
        // one keep their flags, as a path ends on them.
        if (best == BlockDirFlag::None) {
            flags = fill.FillBlocker ? NavFlags::Blocker : flags;
        } else if (!HasFlag(flags, NavFlags::Goal)) {
            flags = (flags & ~NavFlags::WalkDirMask) | NavFlags::Walkable | static_cast<NavFlags>(best);
        }
    }
}

} // namespace Vantreel
