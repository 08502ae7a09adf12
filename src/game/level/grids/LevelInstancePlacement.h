#pragma once

#include "game/level/LevelInstanceShared.h"
#include "game/level/LevelTypes.h"
#include "game/level/grids/LevelFlags.h"
#include "game/level/grids/PlacementGridOverlay.h"
#include "game/navigation/PathQuery.h"

namespace Vantreel {

/// The part of a level that decides where the player may build. It keeps a coarse grid for each layer, and on it the
/// route of every lane, from which the lanes' paths and the corridors of the navigation grids follow.
class LevelInstancePlacement final : LevelInstanceSharedAccess {
public:
    /// What a lane's route pays for a turn, in cells.
    float ZombieLaneCurvePenalty = 0.0f;

    explicit LevelInstancePlacement(const LevelInstanceSharedInternal& shared) : LevelInstanceSharedAccess(shared) {}

    /// The lanes must exist.
    void Init(const GridBase& levelCells);
    /// Remembers how the lanes run among the scene's own obstacles. Later routes keep to that where they can.
    void UpdateActiveZombieLanes();

    void SetDirty(ELevelLayerMask layerMask) { _PlacementGridDirty |= layerMask & ELevelLayerMask::All; }
    void RefreshPlacementGridsIfRequired();
    void ResfreshPlacementGrids(ELevelLayerMask mask);
    /// Leaves the no-place area as it is.
    void RefreshPlacementGrid(ELevelLayer layer);

    EPlacementFailReason CanPlaceBlocker(const Blocker& blocker, ELevelLayer layer);
    /// Whether every active lane would still find a route. Stores nothing.
    bool CheckValidZombiePaths(const Blocker& blocker, ELevelLayer layer);

    const NavigationGrid& PlacementGrid(ELevelLayer layer = ELevelLayer::Default) const { return _Layers[layer].Grid; }
    int PlacementCellCountX() const { return PlacementGrid().CellCountX(); }
    int PlacementCellCountZ() const { return PlacementGrid().CellCountZ(); }
    float PlacementCellSizeInMeter() const { return PlacementGrid().CellSizeInMeter(); }

    CellPos GetPlacementCell(Vector3 position) const { return PlacementGrid().GetCell(position); }
    bool IsNoPlace(Vector3 position) const;
    bool IsPlacementBlocked(CellPos cell, ELevelLayer layer) const { return PlacementGrid(layer).IsBlocked(cell); }
    bool IsLaneCell(Vector3 position, ELevelLayer layer) const;
    Vector3 SnapToPlacementGrid(Vector3 position, bool center) const;
    Vector3 SnapToValidTrapPlacementGrid(Vector3 position, bool center) const;
    std::optional<Vector3> GetNonBlockedPlacementNeighbourPos(Vector3 position, Vector3 dirNormal,
                                                              ELevelLayer layer) const;

    /// The placement cells of a lane's route, the goal first; none for an inactive lane.
    std::span<const int> GetLaneCells(ELevelLayer layer, int laneId) const;
    std::vector<int> GetAllZombieLaneCells(ELevelLayer layer) const;
    /// Whether the horde uses that lane. All lanes count while no horde is loaded.
    bool IsLaneReallyActive(int index) const;

    bool ShowGrid() const { return _ShowGrid; }
    void SetShowGrid(bool show);
    void AddGridVisualization(Transform& parent, bool showGrid);
    void ReleaseGridVisualization() { _Overlay.Release(); }
    void SetShaderParameters() { _Overlay.SetShaderParameters(PlacementGrid()); }

    void PaintDebug() const;
    void DebugPaintInitialLanes() const;

private:
    struct LayerGrids {
        NavigationGrid Grid;
        LevelFlags InitialRoutes;
        /// By lane id.
        std::vector<std::vector<int>> LaneCells;
    };

    /// Whether routes are only tried, or also handed to the lanes and grids.
    enum class ERouteUse : bool { Test, Store };

    void RefreshNoPlaceArea();
    void MarkObstacles(NavigationGrid& grid, std::span<const Ref<Blocker>> blockers, ELevelLayer layer) const;

    bool CalculateZombieLanes(const Blocker* additionalBlocker, ERouteUse use, ELevelLayer layer);
    bool CalculateZombiePathCells(ERouteUse use, ELevelLayer layer);
    bool FindPreferredRoute(int laneId, ELevelLayer layer);
    /// Searches the scratch grid, and leaves the result in the scratch query and cell list.
    bool FindRoute(const ZombieLane& lane, const PathQuery::StepCostModifier& stepCost);
    void StaggerLaneEffects() const;

    ELevelLayerMask _PlacementGridDirty = ELevelLayerMask::All;
    PerLayer<LayerGrids> _Layers;
    CellArray<bool> _NoPlaceArea;
    std::vector<int> _StaticBlockerCellIds;
    /// By lane id.
    std::vector<int> _GoalCellIds;

    Shared<NavigationGrid> _TempLaneNavGrid = MakeShared<NavigationGrid>();
    PathQuery _TempLanePathQuery{_TempLaneNavGrid,
                                 PathQuery::ConfigFlags::ForceAStar | PathQuery::ConfigFlags::BorderPenalty};
    std::vector<int> _TempZombieLaneCells;

    PlacementGridOverlay _Overlay;
    bool _ShowGrid = false;
};

} // namespace Vantreel
