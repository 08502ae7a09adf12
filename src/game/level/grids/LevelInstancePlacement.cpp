/*
 * Decides where blockers may stand and which way the lanes run, on a grid coarser than the level's
 * cells. UpdateActiveZombieLanes records the routes found among the pre-placed blockers, and later
 * searches favour those cells. A refresh of the dirty layers rebuilds the no-place area, then each
 * layer's obstacles, routes and navigation flags, in that order. Placement tests run the same
 * route search with the candidate added but store nothing. The searches share one scratch grid,
 * one path query and one cell list, so results must be used before the next search.
 */
#include "game/level/grids/LevelInstancePlacement.h"

#include "app/config/GlobalConfig.h"
#include "framework/core/Dbg.h"
#include "framework/core/SceneUtils.h"
#include "game/building/Blocker.h"
#include "game/level/LevelInstance.h"
#include "game/level/ZombieLane.h"
#include "game/level/hordes/Spawner.h"
#include "game/session/GameMain.h"

namespace Vantreel {
namespace {

using LevelFlag = LevelData::LevelFlag;

/// Of two equally good neighbours, the earlier wins.
constexpr std::array<CellPos, 8> NeighbourOffsets{
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}}};
/// This share of the way between two cells' centres lies just inside the second.
constexpr float JustAcrossBorder = 0.51f;

/// Whether `test` holds for the placement cell under each cell of a footprint.
template <class Test>
bool HoldsUnder(std::span<const CellPos> footprint, CellPos offset, Test test) {
    // The footprint is in level cells, so several of its cells may test the same placement cell.
    // An empty footprint passes.
    return std::ranges::all_of(footprint, [&](CellPos cell) { return test((cell + offset) / PlacementScaleFactor); });
}

} // namespace

void LevelInstancePlacement::Init(const GridBase& levelCells) {
    NavigationGrid& blank = *_TempLaneNavGrid;
    blank.Init(levelCells.Offset(), PlacementCellsFor(levelCells.CellCountX()),
               PlacementCellsFor(levelCells.CellCountZ()), PlacementScaleFactor * levelCells.CellSizeInMeter());
    blank.RefreshCostTweakTable(&LvlData(), PlacementScaleFactor);
    // Each layer starts with the blank grid, no initial routes and one empty cell list for each
    // lane, so the lanes must exist before Init.
    _Layers.fill({blank, LevelFlags(blank), std::vector<std::vector<int>>(LaneCount())});
    _NoPlaceArea = CellArray<bool>(blank.CellCountX(), blank.CellCountZ());
    // Marking all layers makes the first refresh build them in full.
    SetDirty(ELevelLayerMask::All);

    for (const Ref<ZombieLane>& lane : ZombieLanes()) {
        _GoalCellIds.push_back(blank.GetCellId(lane->EndPoint));
    }
    for (int cellId = 0; cellId < blank.CellCount(); ++cellId) {
        const CellPos cell = blank.GetCell(cellId);
        if (LvlData().Check(cell.X, cell.Z, LevelFlag::Blocker, PlacementScaleFactor)) {
            _StaticBlockerCellIds.push_back(cellId);
        }
    }
}

void LevelInstancePlacement::UpdateActiveZombieLanes() {
    for (const ELevelLayer layer : AllLevelLayers) {
        // Only the pre-placed blockers count here, so the recorded routes do not depend on what
        // the player has built.
        MarkObstacles(*_TempLaneNavGrid, PrePlacedBlockers(), layer);
        for (int laneId = 0; laneId < LaneCount(); ++laneId) {
            // No step cost is passed, since the initial routes that it would favour are only being
            // recorded now. FindRoute empties the cell list first, so one lane's cells never end
            // up under another's flag.
            FindRoute(*ZombieLanes()[laneId], nullptr);
            for (const int cellId : _TempZombieLaneCells) {
                // Bits add up where routes cross: a cell on lanes 0 and 2 holds 1 + 4 = 5.
                _Layers[layer].InitialRoutes.SetFlag(cellId, LevelFlags::InitialLane(laneId), true);
            }
        }
    }
}

void LevelInstancePlacement::RefreshPlacementGridsIfRequired() {
    ResfreshPlacementGrids(_PlacementGridDirty);
    _PlacementGridDirty = ELevelLayerMask::None;
}

void LevelInstancePlacement::ResfreshPlacementGrids(ELevelLayerMask mask) {
    if (mask == ELevelLayerMask::None || !PlacementGrid().IsValid()) {
        return;
    }
    // This has to precede the layers, because the overlay drawn for the default layer reads the
    // no-place area.
    RefreshNoPlaceArea();
    for (const ELevelLayer layer : AllLevelLayers) {
        if (HasLayer(mask, layer)) {
            RefreshPlacementGrid(layer);
        }
    }
}

void LevelInstancePlacement::RefreshNoPlaceArea() {
    for (int z = 0; z < _NoPlaceArea.CountZ(); ++z) {
        for (int x = 0; x < _NoPlaceArea.CountX(); ++x) {
            // Each cell is written whether true or false, which removes the operation areas of
            // blockers that are gone. The current ones are added afterwards.
            _NoPlaceArea.Set(x, z, LvlData().Check(x, z, LevelFlag::NoPlace, PlacementScaleFactor));
        }
    }
    for (const Ref<Blocker>& blocker : PlacedBlockers()) {
        if (!blocker || !blocker->Config) {
            continue;
        }
        const CellPos offset = blocker->GetCellOffset();
        for (const CellPos footprintCell : blocker->RotatedOperationBlockers) {
            const CellPos cell = (footprintCell + offset) / PlacementScaleFactor;
            _NoPlaceArea.Set(cell.X, cell.Z, true);
        }
    }
}

void LevelInstancePlacement::RefreshPlacementGrid(ELevelLayer layer) {
    NavigationGrid& grid = _Layers[layer].Grid;
    // The route search copies its obstacles from this grid, so they must be marked before
    // CalculateZombieLanes runs.
    MarkObstacles(grid, PlacedBlockers(), layer);
    if (!CalculateZombieLanes(nullptr, ERouteUse::Store, layer)) {
        Dbg::Error("Invalid Zombie Lane: {0} for variation {1} in level '{2}' ", ToInt(layer) + 1,
                   _Shared.Instance.ActiveVariation->Name, SceneUtils::loadedLevelName());
    }
    // GetAllZombieLaneCells reads the cells that the search has just stored, so the flags can only
    // be refreshed after it. This happens even when a lane was reported as invalid.
    grid.RefreshNavFlags(_GoalCellIds, GetAllZombieLaneCells(layer), false);
    if (layer == ELevelLayer::Default) {
        _Overlay.UpgradeGridTexture(grid, _NoPlaceArea);
    }
}

void LevelInstancePlacement::MarkObstacles(NavigationGrid& grid, std::span<const Ref<Blocker>> blockers,
                                           ELevelLayer layer) const {
    grid.ClearGrid();
    for (const int cellId : _StaticBlockerCellIds) {
        grid.SetBlocker(cellId);
    }
    LevelInstance::SetBlockers(blockers, layer, grid, PlacementScaleFactor);
}

EPlacementFailReason LevelInstancePlacement::CanPlaceBlocker(const Blocker& blocker, ELevelLayer layer) {
    // Pending changes are applied first, or the tests would judge an outdated grid.
    RefreshPlacementGridsIfRequired();
    const NavigationGrid& grid = PlacementGrid(layer);
    const CellPos offset = blocker.GetCellOffset();

    if (!HoldsUnder(blocker.RotatedBlockers(), offset,
                    [&](CellPos cell) { return grid.IsPlacable(_NoPlaceArea, cell); })) {
        return EPlacementFailReason::PositionBlocked;
    }
    // The route search over the lanes is the costly test, so it runs only after the footprint
    // itself has been found free.
    if (!CheckValidZombiePaths(blocker, ELevelLayer::Default)) {
        return EPlacementFailReason::InvalidatesZombiePath;
    }
    // The operation area is held to less than the footprint: it must lie on the grid and be
    // unblocked, but it may overlap the no-place area.
    if (!HoldsUnder(blocker.RotatedOperationBlockers, offset,
                    [&](CellPos cell) { return grid.Contains(cell) && !grid.IsBlocked(cell); })) {
        return EPlacementFailReason::OperationAreaBlocked;
    }
    return EPlacementFailReason::None;
}

bool LevelInstancePlacement::CheckValidZombiePaths(const Blocker& blocker, ELevelLayer layer) {
    return ZombieLanes().empty() || CalculateZombieLanes(&blocker, ERouteUse::Test, layer);
}

bool LevelInstancePlacement::CalculateZombieLanes(const Blocker* additionalBlocker, ERouteUse use, ELevelLayer layer) {
    NavigationGrid& scratch = *_TempLaneNavGrid;
    scratch.ClearGrid();
    for (int cellId = 0; cellId < scratch.CellCount(); ++cellId) {
        // Working on a copy of the obstacles keeps the candidate blocker out of the layer's own
        // grid.
        if (PlacementGrid(layer).IsBlocked(cellId)) {
            scratch.SetBlocker(cellId);
        }
    }
    if (additionalBlocker) {
        scratch.PlaceBlockers(additionalBlocker->GetCellOffset(), additionalBlocker->RotatedBlockers(),
                              PlacementScaleFactor);
    }

    const bool allFound = CalculateZombiePathCells(use, layer);
    // Shifts are dealt out anew only after stored routes, since a new route can change how many
    // paths have to share the period. A mere test leaves the markers alone.
    if (allFound && use == ERouteUse::Store) {
        StaggerLaneEffects();
    }
    return allFound;
}

bool LevelInstancePlacement::CalculateZombiePathCells(ERouteUse use, ELevelLayer layer) {
    bool allFound = true;
    for (int laneId = 0; laneId < LaneCount(); ++laneId) {
        ZombieLane& lane = *ZombieLanes()[laneId];
        std::vector<int>& storedCells = _Layers[layer].LaneCells.at(laneId);
        // A lane that is switched off cannot make a placement fail. When storing, its old cells
        // are dropped so that they no longer count as lane cells.
        if (!lane.IsActive()) {
            if (use == ERouteUse::Store) {
                storedCells.clear();
            }
            continue;
        }
        if (_TempLaneNavGrid->IsBlocked(lane.StartPoint()) || _TempLaneNavGrid->IsBlocked(lane.EndPoint)) {
            // A blocked start or end stops the whole pass, so this lane and those after it keep
            // what was stored for them before.
            return false;
        }
        // The &= does not cut the loop short, so after one failed search the remaining lanes are
        // still searched and stored.
        allFound &= FindPreferredRoute(laneId, layer);
        if (use == ERouteUse::Store) {
            lane.UpdateWaypoints(_TempLanePathQuery.Waypoints, layer);
            storedCells = _TempZombieLaneCells;
        }
    }
    return allFound;
}

/// Favours the cells of any initial route, and the lane's own most, so that building does not swap or merge lanes.
bool LevelInstancePlacement::FindPreferredRoute(int laneId, ELevelLayer layer) {
    const GlobalConfig& config = *GlobalConfig::Instance();
    // Both settings are scaled by the cell size, so they keep their weight against the length of a
    // step if that size changes.
    const float bonus = config.InitialLanesBonus * PlacementCellSizeInMeter();
    const float penalty = config.NonLanePenalty * PlacementCellSizeInMeter();
    const LevelFlags& initialRoutes = _Layers[layer].InitialRoutes;

    // With a bonus of 1, a penalty of 2 and a step cost of 3, a cell on the lane's own initial
    // route costs 2, one on another lane's costs 4, and one on none costs 5.
    const auto stepCost = [&](int cellId, float cost) {
        if (initialRoutes.CheckFlagAny(cellId, LevelFlags::Flags::AnyInitialLane)) {
            cost -= bonus;
        }
        if (!initialRoutes.CheckFlagAny(cellId, LevelFlags::InitialLane(laneId))) {
            cost += penalty;
        }
        // A large bonus could push the cost below zero, and a shortest-path search needs steps
        // that are not negative.
        return std::max(cost, 0.0f);
    };
    return FindRoute(*ZombieLanes()[laneId], std::cref(stepCost));
}

bool LevelInstancePlacement::FindRoute(const ZombieLane& lane, const PathQuery::StepCostModifier& stepCost) {
    _TempZombieLaneCells.clear();
    _TempLanePathQuery.CurvePenalty = ZombieLaneCurvePenalty * PlacementCellSizeInMeter();
    try {
        return _TempLanePathQuery.CalculatePath(lane.StartPoint(), lane.EndPoint, &_TempZombieLaneCells, Math::Infinity,
                                                stepCost);
    } catch (const std::exception& exception) {
        // An exception counts as no route, so a placement test that runs into one answers
        // InvalidatesZombiePath.
        Dbg::Error("Exception caught while calculating zombie paths: {0}", Describe(exception));
        return false;
    }
}

/// Spreads the markers of all lanes and layers evenly over the time between two of them.
void LevelInstancePlacement::StaggerLaneEffects() const {
    const GlobalConfig& config = *GlobalConfig::Instance();
    if (config.ZombieLaneEffectSpeed <= 0.0f) {
        return;
    }
    std::vector<std::pair<ZombieLane*, ELevelLayer>> paths;
    for (const ELevelLayer layer : AllLevelLayers) {
        for (const Ref<ZombieLane>& lane : ZombieLanes()) {
            // A layer without a route of its own takes no share of the period.
            if (lane->IsActive() && lane->IsPathActive(layer)) {
                paths.emplace_back(lane.Get(), layer);
            }
        }
    }
    const float period = config.ZombieLaneEffectDistance / config.ZombieLaneEffectSpeed;
    float offset = 0.0f;
    for (const auto& [lane, layer] : paths) {
        lane->SetPathTimeOffset(layer, offset);
        // With spacing 4 and speed 2 the period is 2, and four paths get shifts of 0, 0.5, 1 and
        // 1.5 seconds. Without any path the loop does not run, so nothing is divided by zero.
        offset += period / static_cast<float>(paths.size());
    }
}

bool LevelInstancePlacement::IsNoPlace(Vector3 position) const {
    const CellPos cell = GetPlacementCell(position);
    return _NoPlaceArea.Get(cell.X, cell.Z);
}

bool LevelInstancePlacement::IsLaneCell(Vector3 position, ELevelLayer layer) const {
    return PlacementGrid(layer).IsLaneCell(GetPlacementCell(position));
}

Vector3 LevelInstancePlacement::SnapToPlacementGrid(Vector3 position, bool center) const {
    // Only x and z snap to the grid; the height of the given position is kept.
    return PlacementGrid().GetCellIdWorldPos(PlacementGrid().GetCellId(position), 0.0f, center).WithY(position.y);
}

Vector3 LevelInstancePlacement::SnapToValidTrapPlacementGrid(Vector3 position, bool center) const {
    return PlacementGrid()
        .GetCellIdWorldPos(PlacementGrid().GetValidTrapCellId(position), 0.0f, center)
        .WithY(position.y);
}

std::optional<Vector3> LevelInstancePlacement::GetNonBlockedPlacementNeighbourPos(Vector3 position, Vector3 dirNormal,
                                                                                  ELevelLayer layer) const {
    const NavigationGrid& grid = PlacementGrid(layer);
    const CellPos own = grid.GetCell(position);
    const CellPos wanted = grid.GetCell(position + dirNormal * grid.CellSizeInMeter());
    const auto sqrDistanceToWanted = [&](CellPos cell) { return (cell - wanted).Dot(cell - wanted); };

    // A free wanted cell has distance 0, so no neighbour can replace it.
    std::optional<CellPos> best = grid.IsBlocked(wanted) ? std::nullopt : std::optional(wanted);
    for (const CellPos offset : NeighbourOffsets) {
        const CellPos neighbour = own + offset;
        // If the cell at (1, 0) is wanted but blocked, (1, 1) and (1, -1) both lie at squared
        // distance 1. Only a strictly smaller distance replaces the best, so (1, 1), which comes
        // first in the list, wins.
        if (!grid.IsBlocked(neighbour) && (!best || sqrDistanceToWanted(neighbour) < sqrDistanceToWanted(*best))) {
            best = neighbour;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    // With cells 2 metres wide, a straight neighbour gives a point 1.02 metres from the own
    // centre, just past the border at 1.
    return Vector3::Lerp(grid.GetCellWorldPos(own), grid.GetCellWorldPos(*best), JustAcrossBorder);
}

std::span<const int> LevelInstancePlacement::GetLaneCells(ELevelLayer layer, int laneId) const {
    // The span views the stored list, so it must not be kept across a refresh that rewrites the
    // lane's cells.
    return _Layers[layer].LaneCells.at(laneId);
}

std::vector<int> LevelInstancePlacement::GetAllZombieLaneCells(ELevelLayer layer) const {
    std::vector<int> cells;
    for (const std::vector<int>& route : _Layers[layer].LaneCells) {
        // A cell that several lanes cross appears once for each of them.
        cells.insert(cells.end(), route.begin(), route.end());
    }
    return cells;
}

bool LevelInstancePlacement::IsLaneReallyActive(int index) const {
    const Ref<Spawner> spawner = GameMain::GetSpawner();
    const int timelineCount = spawner ? spawner->UsedLaneCount() : 0;
    for (int timeline = 0; timeline < timelineCount; ++timeline) {
        if (spawner->GetLaneIndex(timeline) == index) {
            return true;
        }
    }
    // With no spawner, or one that uses no lanes, there is nothing to narrow the choice, so any
    // lane counts as active.
    return timelineCount == 0;
}

void LevelInstancePlacement::SetShowGrid(bool show) {
    _ShowGrid = show;
    _Overlay.SetVisible(show);
}

void LevelInstancePlacement::AddGridVisualization(Transform& parent, bool showGrid) {
    // The overlay is created before it is filled and before its visibility is set. The texture is
    // drawn here at once because later refreshes redraw it only when the default layer is dirty.
    _Overlay.Create(PlacementGrid(), parent);
    _Overlay.UpgradeGridTexture(PlacementGrid(), _NoPlaceArea);
    SetShowGrid(showGrid);
}

void LevelInstancePlacement::PaintDebug() const {
    LevelInstance::PaintDebugLane(PlacementGrid(), PlacementGrid(ELevelLayer::WithoutBarricades));
    PlacementGrid().PaintDebug(true);
}

void LevelInstancePlacement::DebugPaintInitialLanes() const {
    const NavigationGrid& grid = PlacementGrid();
    for (int cellId = 0; cellId < grid.CellCount(); ++cellId) {
        const auto isOnRoute = [&](ELevelLayer layer) {
            return _Layers[layer].InitialRoutes.CheckFlagAny(cellId, LevelFlags::Flags::AnyInitialLane);
        };
        // The default layer takes precedence, so yellow marks cells that only the layer without
        // barricades uses out of these two.
        if (isOnRoute(ELevelLayer::Default)) {
            grid.DbgPaintCell(grid.GetCell(cellId), Color::Red);
        } else if (isOnRoute(ELevelLayer::WithoutBarricades)) {
            grid.DbgPaintCell(grid.GetCell(cellId), Color::Yellow);
        }
    }
}

} // namespace Vantreel
