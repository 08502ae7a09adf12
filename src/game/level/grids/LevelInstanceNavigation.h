#pragma once

#include "game/level/LevelInformationGrid.h"
#include "game/level/LevelInstanceShared.h"
#include "game/level/LevelTypes.h"
#include "game/navigation/NavigationGrid.h"
#include "game/navigation/PathQuery.h"

namespace Vantreel {

class LevelInstancePlacement;

/// One layer's navigation grids: one for each lane, alike in their obstacles and different in their flow fields.
class LevelInstanceNavigationLayer final : LevelInstanceSharedAccess {
public:
    LevelInstanceNavigationLayer(const LevelInstanceSharedInternal& shared, ELevelLayer layer, const GridBase& cells);

    /// Takes the lanes' corridors from their routes on the placement grid.
    void UpdateZombieLanes(const LevelInstancePlacement& placement);
    void RefreshNavigationGrid(std::span<const int> staticBlockerCellIds);

    /// A negative `laneId` stands for no lane.
    std::optional<PathQuery> CreatePathQuery(PathQuery::ConfigFlags configFlags, int laneId) const;

    /// The grid that answers the questions about single cells; null on a level without lanes.
    const NavigationGrid* FirstGrid() const { return _Lanes.empty() ? nullptr : _Lanes.front().Grid.Get(); }

private:
    struct LaneGrid {
        Shared<NavigationGrid> Grid;
        std::vector<int> GoalCellIds;
        std::vector<int> LaneCellIds;
    };

    ELevelLayer _Layer;
    std::vector<LaneGrid> _Lanes;
};

/// The part of a level that keeps its navigation layers and its information grid.
class LevelInstanceNavigation final : LevelInstanceSharedAccess {
public:
    explicit LevelInstanceNavigation(const LevelInstanceSharedInternal& shared) : LevelInstanceSharedAccess(shared) {}

    /// The lanes must exist.
    void Init(const GridBase& cells);
    bool IsInited() const { return !_Layers.empty(); }

    void SetDirty(ELevelLayerMask layerMask) { _NavGridDirty |= layerMask & ELevelLayerMask::All; }
    /// The placement grids must be current.
    void ResfreshNavigationGrids(const LevelInstancePlacement& placement, ELevelLayerMask mask);
    void RefreshNavigationGridsIfRequired(const LevelInstancePlacement& placement);
    void RefreshInformationGrid();

    std::optional<PathQuery> CreatePathQuery(PathQuery::ConfigFlags configFlags, int laneId, ELevelLayer layer) const;

    /// Null before `Init` and on a level without lanes.
    const NavigationGrid* FirstGrid(ELevelLayer layer) const;
    const LevelInformationGrid& InformationGrid() const { return _LevelInfoGrid; }

private:
    std::vector<LevelInstanceNavigationLayer> _Layers;
    LevelInformationGrid _LevelInfoGrid;
    std::vector<int> _StaticBlockerCellIds;
    ELevelLayerMask _NavGridDirty = ELevelLayerMask::All;
};

} // namespace Vantreel
