/*
 * Answers questions about space: the nearest lane, blocked cells, straight ways, free spots and
 * placement cells. Most positions are turned into cells and looked up in the navigation helper,
 * either in its first grid for a layer or in its information grid; placement questions go to the
 * placement helper. Where a layer has no navigation grid, that layer counts as open ground. Lanes
 * are passed around as indices into the shared list, with -1 for none.
 */
#include "game/level/LevelInstance.h"

#include "game/actors/Actor.h"
#include "game/building/Blocker.h"
#include "game/level/ZombieLane.h"
#include "game/level/grids/LevelInstanceNavigation.h"
#include "game/level/grids/LevelInstancePlacement.h"

namespace Vantreel {
namespace {

template <class Lanes>
int IndexOrNone(const Lanes& lanes, typename Lanes::const_iterator position) {
    return position != lanes.end() ? static_cast<int>(position - lanes.begin()) : -1;
}

} // namespace

// An index outside the list gives an empty reference. That includes the -1 from `ConvertLaneId`,
// so looking up an unknown id is allowed.
Ref<ZombieLane> LevelInstance::GetLane(int laneIndex) const {
    return laneIndex >= 0 && laneIndex < ActiveLaneCount() ? ZombieLanes()[laneIndex] : nullptr;
}

int LevelInstance::GetLaneId(Ref<ZombieLane> lane) const {
    return IndexOrNone(ZombieLanes(), std::ranges::find(ZombieLanes(), lane));
}

int LevelInstance::ConvertLaneId(std::string_view laneId) const {
    // An empty id matches no lane, not even one whose own `LaneId` is empty. If two lanes share an
    // id, the first wins.
    const auto hasId = [&](const Ref<ZombieLane>& lane) { return !laneId.empty() && lane->LaneId == laneId; };
    return IndexOrNone(ZombieLanes(), std::ranges::find_if(ZombieLanes(), hasId));
}

LevelInstance::NearestLane LevelInstance::FindNearestZombieLane(Vector3 position, Layer layer, float stopSqrDistance,
                                                                Ref<ZombieLane> ignoreLane) const {
    NearestLane nearest;
    int segmentId = -1;
    for (const Ref<ZombieLane>& lane : ZombieLanes()) {
        if (lane == ignoreLane || !lane->IsActive()) {
            continue;
        }
        const float distanceSqr = lane->FindClosestPointOnPath(position, segmentId, layer, stopSqrDistance);
        // Only a strictly nearer lane replaces the current one, so of two equally distant lanes
        // the earlier stays.
        if (distanceSqr < nearest.DistanceSqr) {
            nearest = {lane, segmentId, distanceSqr};
            // With the default of 0 the search ends early only on a lane that runs right through
            // the position. With a larger value the result may be an earlier lane although a later
            // one is nearer.
            if (distanceSqr <= stopSqrDistance) {
                break;
            }
        }
    }
    // If no lane qualified, this still holds its initial values: an empty lane, segment -1 and an
    // infinite distance.
    return nearest;
}

bool LevelInstance::CheckMaxZombieLaneDistance(Vector3 position, float maxDistance, NearestLane& nearest,
                                               Layer layer) const {
    // Distances are compared as squares. For a `maxDistance` of 5 the limit is 25: if the
    // remembered lane is now at 36, the others are searched, and one at 16 ends the search, is
    // remembered and makes the answer true.
    const float limit = Math::Square(maxDistance);
    if (nearest.Lane) {
        nearest.DistanceSqr = nearest.Lane->FindClosestPointOnPath(position, nearest.SegmentId, layer, limit);
    }
    if (!nearest.Lane || nearest.DistanceSqr > limit) {
        // The remembered lane is left out because it has just been measured. If no other lane is
        // active, `nearest` comes back empty and the next call searches all lanes.
        nearest = FindNearestZombieLane(position, layer, limit, nearest.Lane);
    }
    return nearest.DistanceSqr < limit;
}

bool LevelInstance::IsBlocked(Vector3 position, Layer layer) const {
    return IsBlocked(GetCell(position), layer);
}

bool LevelInstance::IsBlocked(Vector3 position, bool isPlayer) const {
    return IsBlocked(GetCell(position), Layer::Default, isPlayer);
}

bool LevelInstance::IsBlocked(CellPos cell, Layer layer, bool isPlayer) const {
    // Without a grid the layer blocks nothing, but the information grid is still asked, so a
    // `BlockPlayer` cell stops the player even then.
    const NavigationGrid* const grid = _Navigation->FirstGrid(layer);
    return (grid && grid->IsBlocked(cell)) ||
           (isPlayer && _Navigation->InformationGrid().HasFlag(cell.X, cell.Z, InfoFlags::BlockPlayer));
}

bool LevelInstance::IsGoal(Vector3 position, Layer layer) const {
    const NavigationGrid* const grid = _Navigation->FirstGrid(layer);
    return grid && grid->IsGoal(grid->GetCellId(position));
}

bool LevelInstance::CheckInfoCell(Vector3 position, InfoFlags flag) const {
    return _Navigation->InformationGrid().HasFlag(position, flag);
}

bool LevelInstance::IsPointInActor(Vector3 point, Ref<Actor> actor) const {
    // A null actor, or one without a `Blocker`, covers no point.
    const Ref<Blocker> blocker = actor ? actor->GetComponent<Blocker>() : nullptr;
    return blocker && Blocker::IsPointRelatedToBlocker(point, actor->GetTransform().Position(), blocker->Config);
}

std::optional<Vector3> LevelInstance::IsPathBlocked(Vector3 start, Vector3 end, Layer layer) const {
    const NavigationGrid* const grid = _Navigation->FirstGrid(layer);
    // An empty result stands for two cases: nothing bars the way, or the layer has no grid.
    return grid ? grid->IsPathBlocked(start, end) : std::nullopt;
}

std::optional<Vector3> LevelInstance::IsInfoPathBlocked(Vector3 start, Vector3 end, InfoFlags flag) const {
    return _Navigation->InformationGrid().IsPathBlocked(start, end, flag);
}

std::optional<Vector3> LevelInstance::GetClosestUnblockedPosition(Vector3 targetPosition, int maxSearchRad) const {
    const CellPos target = GetCell(targetPosition);
    std::optional<Vector3> closest;
    const auto sqrDistanceOf = [&](Vector3 point) { return (point - targetPosition).SqrMagnitude(); };

    // Each square reaches one cell farther towards -x and -z than the other way.
    for (int radius = 1; radius < maxSearchRad && !closest; ++radius) {
        for (int dx = -radius; dx < radius; ++dx) {
            for (int dz = -radius; dz < radius; ++dz) {
                const CellPos cell = target + CellPos(dx, dz);
                const Vector3 centre = GetCellWorldPos(cell);
                if (!IsBlocked(cell, Layer::Default) && (!closest || sqrDistanceOf(centre) < sqrDistanceOf(*closest))) {
                    closest = centre;
                }
            }
        }
    }
    return closest;
}

std::optional<PathQuery> LevelInstance::CreatePathQuery(PathQuery::ConfigFlags configFlags, Ref<ZombieLane> lane,
                                                        Layer layer) const {
    // A null lane, or one that is not in this level's list, becomes -1 here.
    return _Navigation->CreatePathQuery(configFlags, GetLaneId(lane), layer);
}

CellPos LevelInstance::GetPlacementCell(Vector3 position) const {
    return _Placement->GetPlacementCell(position);
}

int LevelInstance::GetPlacementCellId(int cellId) const {
    const CellPos cell = GetCell(cellId) / PlacementScaleFactor;
    // Ids run along x first: on a placement grid 10 cells wide, cell (2, 1) has id 12.
    return cell.X + cell.Z * PlacementCellCountX();
}

bool LevelInstance::IsNoPlace(Vector3 position) const {
    return _Placement->IsNoPlace(position);
}

bool LevelInstance::IsPlacementBlocked(CellPos cell, Layer layer) const {
    return _Placement->IsPlacementBlocked(cell, layer);
}

bool LevelInstance::IsLaneCell(Vector3 position, Layer layer) const {
    return _Placement->IsLaneCell(position, layer);
}

bool LevelInstance::IsPointInValidTrapPlacingArea(Vector3 position) const {
    const auto isOffTheRim = [](float coordinate, float origin, int cellCount) {
        return coordinate > origin + PlacementScaleFactor && coordinate < origin + (cellCount - PlacementScaleFactor);
    };
    return isOffTheRim(position.x, LvlData->Offset.x, LvlData->CellCountX) &&
           isOffTheRim(position.z, LvlData->Offset.z, LvlData->CellCountZ);
}

Vector3 LevelInstance::SnapToPlacementGrid(Vector3 position, bool center) const {
    return _Placement->SnapToPlacementGrid(position, center);
}

Vector3 LevelInstance::SnapToValidTrapPlacementGrid(Vector3 position, bool center) const {
    return _Placement->SnapToValidTrapPlacementGrid(position, center);
}

std::optional<Vector3> LevelInstance::GetNonBlockedPlacementNeighbourPos(Vector3 position, Vector3 dirNormal,
                                                                         Layer layer) const {
    return _Placement->GetNonBlockedPlacementNeighbourPos(position, dirNormal, layer);
}

void LevelInstance::DbgPaintCell(Vector3 position, Color color, float seconds) const {
    DbgPaintCell(GetCell(position), color, seconds);
}

void LevelInstance::PaintDebugPlacement() const {
    _Placement->PaintDebug();
}

// Both grids must have the same layout, since cell ids of the first are also used on the second.
void LevelInstance::PaintDebugLane(const NavigationGrid& gridDefault, const NavigationGrid& gridWithoutBarricades) {
    constexpr Color LaneColor(0.25f, 0.25f, 1.0f, 0.1f);
    constexpr Color ShortCutColor(0.5f, 1.0f, 0.5f, 0.15f);
    for (int cellId = 0; cellId < gridDefault.CellCount(); ++cellId) {
        // A lane cell of the first grid gets `LaneColor`, whatever the second says.
        // `ShortCutColor` is left for cells that are lane cells only on the second grid and are
        // not blocked on the first.
        if (gridDefault.IsLaneCell(cellId)) {
            gridDefault.DbgPaintCell(gridDefault.GetCell(cellId), LaneColor);
        } else if (gridWithoutBarricades.IsLaneCell(cellId) && !gridDefault.IsBlocked(cellId)) {
            gridDefault.DbgPaintCell(gridDefault.GetCell(cellId), ShortCutColor);
        }
    }
}

} // namespace Vantreel
