/*
 * Maintains the navigation grids in level cells, one for each lane on each layer, and an
 * information grid that mirrors some of the level's flags. Init builds them from the existing
 * lanes and gathers the static blockers for later rebuilds. Layers marked dirty are rebuilt on the
 * next RefreshNavigationGridsIfRequired: lane cells come from the placement part first, then the
 * obstacles and navigation flags are redone. Path queries are handed the same shared grids.
 */
#include "game/level/grids/LevelInstanceNavigation.h"

#include "game/level/LevelInstance.h"
#include "game/level/ZombieLane.h"
#include "game/level/grids/LevelInstancePlacement.h"

namespace Vantreel {
namespace {

using InfoFlags = LevelInformationGrid::InfoFlags;
using LevelFlag = LevelData::LevelFlag;

/// Appends those level cells of a placement cell that lie inside the level.
void AppendLevelCells(CellPos placementCell, const GridBase& levelCells, std::vector<int>& cellIds) {
    for (int dz = 0; dz < PlacementScaleFactor; ++dz) {
        for (int dx = 0; dx < PlacementScaleFactor; ++dx) {
            // If the factor were 2, placement cell (3, 1) would cover level cells x 6 to 7 and z 2
            // to 3. One at the rim can reach past the level, so each cell is checked before its id
            // is taken.
            const CellPos cell(placementCell.X * PlacementScaleFactor + dx,
                               placementCell.Z * PlacementScaleFactor + dz);
            if (levelCells.Contains(cell)) {
                cellIds.push_back(levelCells.GetCellId(cell));
            }
        }
    }
}

InfoFlags InfoFlagsOf(LevelFlag flags) {
    // Only the three flags named below carry over; a level cell with other flags alone yields
    // None.
    const auto mirror = [&](LevelFlag flag, InfoFlags info) { return HasFlag(flags, flag) ? info : InfoFlags::None; };
    return mirror(LevelFlag::Hole, InfoFlags::Hole) | mirror(LevelFlag::BlockPlayer, InfoFlags::BlockPlayer) |
           mirror(LevelFlag::NoPath, InfoFlags::NoPath);
}

} // namespace

LevelInstanceNavigationLayer::LevelInstanceNavigationLayer(const LevelInstanceSharedInternal& shared, ELevelLayer layer,
                                                           const GridBase& cells)
    : LevelInstanceSharedAccess(shared), _Layer(layer) {
    NavigationGrid blank;
    blank.Init(cells.Offset(), cells.CellCountX(), cells.CellCountZ(), cells.CellSizeInMeter());
    // The cost table is prepared once on the blank grid, and each lane's grid is then constructed
    // from it.
    blank.RefreshCostTweakTable(&LvlData(), 1);
    for (const Ref<ZombieLane>& lane : ZombieLanes()) {
        LaneGrid& laneGrid = _Lanes.emplace_back();
        laneGrid.Grid = MakeShared<NavigationGrid>(blank);
        // Dividing and expanding again makes the whole placement cell around the end point the
        // goal. With a factor of 2, an end in level cell (7, 3) yields the four cells with x 6 to
        // 7 and z 2 to 3.
        AppendLevelCells(cells.GetCell(lane->EndPoint) / PlacementScaleFactor, cells, laneGrid.GoalCellIds);
    }
}

// Has to run before RefreshNavigationGrid, which reads the lane cells gathered here. Lane ids are
// positions in the lane list, in the same order on both grids.
void LevelInstanceNavigationLayer::UpdateZombieLanes(const LevelInstancePlacement& placement) {
    for (int laneId = 0; laneId < std::ssize(_Lanes); ++laneId) {
        LaneGrid& lane = _Lanes[laneId];
        lane.LaneCellIds.clear();
        for (const int cellId : placement.GetLaneCells(_Layer, laneId)) {
            AppendLevelCells(placement.PlacementGrid().GetCell(cellId), *lane.Grid, lane.LaneCellIds);
        }
    }
}

void LevelInstanceNavigationLayer::RefreshNavigationGrid(std::span<const int> staticBlockerCellIds) {
    for (const LaneGrid& lane : _Lanes) {
        NavigationGrid& grid = *lane.Grid;
        // Clearing comes first, so a blocker that has been removed leaves nothing behind. The
        // flags come last because they must be worked out on the finished obstacles.
        grid.ClearGrid();
        for (const int cellId : staticBlockerCellIds) {
            grid.SetBlocker(cellId);
        }
        LevelInstance::SetBlockers(PlacedBlockers(), _Layer, grid, 1);
        grid.RefreshNavFlags(lane.GoalCellIds, lane.LaneCellIds, false);
    }
}

std::optional<PathQuery> LevelInstanceNavigationLayer::CreatePathQuery(PathQuery::ConfigFlags configFlags,
                                                                       int laneId) const {
    if (_Lanes.empty()) {
        return std::nullopt;
    }
    // The first lane's grid has the right obstacles but lane 0's goals, so a query without a lane
    // also gets DisableGridOptimization.
    if (laneId < 0) {
        return PathQuery(_Lanes.front().Grid, configFlags | PathQuery::ConfigFlags::DisableGridOptimization);
    }
    return PathQuery(_Lanes.at(laneId).Grid, configFlags);
}

void LevelInstanceNavigation::Init(const GridBase& cells) {
    for (const ELevelLayer layer : AllLevelLayers) {
        // Layers are later looked up by ToInt(layer), so they must be added in that order. The
        // first one added also turns IsInited true.
        _Layers.emplace_back(_Shared, layer, cells);
    }
    _LevelInfoGrid.Init(cells.Offset(), cells.CellCountX(), cells.CellCountZ(), cells.CellSizeInMeter());
    RefreshInformationGrid();

    for (int cellId = 0; cellId < cells.CellCount(); ++cellId) {
        if (const CellPos cell = cells.GetCell(cellId); LvlData().Check(cell.X, cell.Z, LevelFlag::Blocker, 1)) {
            // Gathered once here and applied again at each rebuild, which saves asking the level
            // data about every cell each time.
            _StaticBlockerCellIds.push_back(cellId);
        }
    }
}

void LevelInstanceNavigation::ResfreshNavigationGrids(const LevelInstancePlacement& placement, ELevelLayerMask mask) {
    for (const ELevelLayer layer : AllLevelLayers) {
        if (IsInited() && HasLayer(mask, layer)) {
            // The lane cells are refreshed first, since the flags of the rebuilt grid depend on
            // them.
            _Layers[ToInt(layer)].UpdateZombieLanes(placement);
            _Layers[ToInt(layer)].RefreshNavigationGrid(_StaticBlockerCellIds);
        }
    }
}

void LevelInstanceNavigation::RefreshNavigationGridsIfRequired(const LevelInstancePlacement& placement) {
    ResfreshNavigationGrids(placement, _NavGridDirty);
    _NavGridDirty = ELevelLayerMask::None;
}

// A cell loses flags only by becoming quite free, which is all that happens while a level runs.
void LevelInstanceNavigation::RefreshInformationGrid() {
    for (int cellId = 0; cellId < _LevelInfoGrid.CellCount(); ++cellId) {
        const CellPos cell = _LevelInfoGrid.GetCell(cellId);
        const LevelFlag flags = LvlData().Data.Get(cell.X, cell.Z);
        if (flags == LevelFlag::None) {
            _LevelInfoGrid.ClearFlag(cellId);
        }
        _LevelInfoGrid.AddFlag(cellId, InfoFlagsOf(flags));
    }
}

std::optional<PathQuery> LevelInstanceNavigation::CreatePathQuery(PathQuery::ConfigFlags configFlags, int laneId,
                                                                  ELevelLayer layer) const {
    return IsInited() ? _Layers.at(ToInt(layer)).CreatePathQuery(configFlags, laneId) : std::nullopt;
}

const NavigationGrid* LevelInstanceNavigation::FirstGrid(ELevelLayer layer) const {
    return IsInited() ? _Layers.at(ToInt(layer)).FirstGrid() : nullptr;
}

} // namespace Vantreel
