/*
 * Turns a destination or a prey into waypoints and reduces them to one segment, from _MoveOrigin
 * to _MoveTarget, against which the agent is measured. SetGoal and ChaseTarget share one query, so
 * both set its flags before they search. Update moves along the path and measures the agent, and
 * what it stores in _IsOverreachGoal and _DistanceToPath is read by the next Update and by
 * SkipWaypoint.
 */
#include "game/navigation/NavigationModule.h"

#include "framework/util/ZzzVantreelExtensions.h"
#include "game/actors/Actor.h"
#include "game/level/LevelInstance.h"
#include "game/navigation/ActorNavigationController.h"

namespace Vantreel {
namespace {

using ZzzVantreelExtensions::FlattenY;

/// How far around a blocked goal a free cell is looked for, in cells.
constexpr int GoalSearchRadius = 5;
/// The cosine of the angle within which the agent counts as facing its target.
constexpr float LookAtCosine = 0.9f;
/// A chase path is shortened once more waypoints than this lie behind.
constexpr int VisitedWaypointsToKeep = 2;
constexpr auto ChaseFlags =
    PathQuery::ConfigFlags::Allow8WayMovement | PathQuery::ConfigFlags::SmoothPath | PathQuery::ConfigFlags::ForceAStar;

// Compares exactly and along the axes only, so the waypoints of a diagonal run are all kept.
bool AreOnOneGridLine(Vector3 a, Vector3 b, Vector3 c) {
    return (a.x == b.x && a.x == c.x) || (a.z == b.z && a.z == c.z);
}

// SetGoal goes on to index 1, which a path of one waypoint would not have. An empty list stays
// empty.
void DoubleSingleWaypoint(std::vector<Vector3>& waypoints) {
    if (waypoints.size() == 1) {
        waypoints.push_back(waypoints.front());
    }
}

/// Moves each waypoint to the middle of its placement cell, and drops those that this makes needless.
void CenterWaypoints(std::vector<Vector3>& waypoints, const LevelInstance& level) {
    // The list is compacted in place: `count` waypoints are kept so far, and it never runs ahead
    // of the one being read.
    std::size_t count = 0;
    for (const Vector3 waypoint : waypoints) {
        const Vector3 centred = level.SnapToPlacementGrid(waypoint, true);
        if (count > 0 && centred == waypoints[count - 1]) {
            continue;
        }
        // The middle one of three in a row is overwritten: after (0.5, 0, 0.5) and (1.5, 0, 0.5),
        // a waypoint at (2.5, 0, 0.5) takes the second's slot.
        if (count >= 2 && AreOnOneGridLine(centred, waypoints[count - 1], waypoints[count - 2])) {
            --count;
        }
        // A blocked middle would lead the agent into an obstacle, so such a waypoint stays where
        // the search put it.
        waypoints[count++] = level.IsBlocked(centred, ELevelLayer::Default) ? waypoint : centred;
    }
    waypoints.resize(count);
}

/// The direction of travel at a waypoint; at a corner, half way between its two segments'.
Vector3 DirectionAt(std::span<const Vector3> waypoints, std::size_t index) {
    // At either end the missing segment counts as zero, which leaves the direction of the other. A
    // corner from (1, 0, 0) to (0, 0, 1) gives about (0.71, 0, 0.71).
    const Vector3 arriving = index > 0 ? waypoints[index] - waypoints[index - 1] : Vector3::Zero;
    const Vector3 leaving = index + 1 < waypoints.size() ? waypoints[index + 1] - waypoints[index] : Vector3::Zero;
    return (arriving.Normalized() + leaving.Normalized()).Normalized();
}

} // namespace

bool NavigationModule::SetGoal(Vector3 startPos, Vector3 destination, EMovementFlags flags) {
    ActorMoveController& body = _ActorNavCtr.MoveController();
    body.UpdateTargetPos(destination);

    if (!LevelInstance::Instance() || HasFlag(flags, EMovementFlags::IgnorePathfinding) ||
        body.IsReachTarget(destination)) {
        SetTargetNoOrigin(destination);
        ClearPath();
        return true;
    }

    // Asking again for the same destination costs no search. ChaseTarget and ClearPath reset
    // _PathQueryGoal, so the first call after them does search.
    if (_PathQueryGoal != destination || HasFlag(flags, EMovementFlags::RecalculatePath)) {
        if (!UpdateWaypoints(destination, startPos, flags)) {
            LastMovementResult = MovementResult::Failed;
            return false;
        }
        _PathQueryGoal = destination;
        // Waypoint 0 is the start, so the first segment runs from there to waypoint 1.
        MoveToGoalPath.GoTo(1);
        // That belongs to the old path's segment, and would end the new one before its first step.
        _IsOverreachGoal = false;
    }
    if (MoveToGoalPath.Path.empty()) {
        SetTargetNoOrigin(destination);
    } else {
        FollowCurrentSegment();
    }
    return true;
}

// The old path goes first, so every early return leaves none. The handler clears again, as an
// exception may come after the new path was stored; PathQuery::AddNode, for one, throws for a cell
// outside the grid.
bool NavigationModule::UpdateWaypoints(Vector3 goal, Vector3 startPos, EMovementFlags flags) try {
    ClearPath();
    PathQuery* const query = CurrPathQuery();
    if (!query) {
        return false;
    }
    query->Config = PathDetectingAlgo;

    const LevelInstance& level = *LevelInstance::Instance();
    const MovementConfig& config = _ActorNavCtr.Config();
    // Taken from where the agent stands, not from `startPos`, and before the checks below, so that
    // it is kept up even when the search fails.
    if (!level.IsBlocked(Position(), config.BlockerLayer)) {
        LastValidPosition = Position();
    }
    if (level.IsBlocked(startPos, config.BlockerLayer)) {
        return false;
    }
    // Only the search uses the substitute. SetGoal remembers the destination that was asked for,
    // so a blocked one isn't searched again on each call.
    const std::optional<Vector3> freeGoal =
        level.IsBlocked(goal, config.BlockerLayer) ? level.GetClosestUnblockedPosition(goal, GoalSearchRadius) : goal;
    if (!freeGoal || !query->CalculatePath(startPos, *freeGoal)) {
        return false;
    }

    std::vector<Vector3>& waypoints = query->Waypoints;
    if (config.CenterWaypointsToLane && !HasFlag(flags, EMovementFlags::DontCenterWaypointsToLane)) {
        CenterWaypoints(waypoints, level);
    }
    // The path is a copy, so the offsets below move it while directions are still read from the
    // unmoved waypoints. Otherwise each shift would turn the direction at the next waypoint.
    MoveToGoalPath.Reset(waypoints);
    if (config.OffsetWaypointsPositions && !HasFlag(flags, EMovementFlags::DontOffsetWaypoints)) {
        OffsetWaypoints(waypoints);
    }
    DoubleSingleWaypoint(MoveToGoalPath.Path);
    return true;
} catch (const std::exception&) {
    ClearPath();
    return false;
}

void NavigationModule::OffsetWaypoints(std::span<const Vector3> waypoints) {
    // Either flag alone decides the side; with both set they cancel out to -1.
    const float side = IsWalkingOnRight != InvertLaneOffset ? 1.0f : -1.0f;
    const float distance = side * _ActorNavCtr.Config().OffsetWaypointsPositionsAmount;
    for (std::size_t index = 0; index < waypoints.size(); ++index) {
        const Vector3 direction = DirectionAt(waypoints, index);
        // A quarter turn in the ground plane: travelling along (0, 0, 1) with a distance of 0.5
        // moves the waypoint by (0.5, 0, 0).
        MoveToGoalPath.Path[index] += Vector3(direction.z, direction.y, -direction.x) * distance;
    }
}

bool NavigationModule::ChaseTarget(Actor& actor, float maxChasePathLen, Vector3 offset) {
    PathQuery* const query = CurrPathQuery();
    if (!query) {
        return false;
    }
    query->Config = ChaseFlags;
    // Even a failed chase forgets the destination, so the next SetGoal searches anew.
    _PathQueryGoal.reset();
    const bool isSameTarget = std::exchange(_LastChaseTarget, actor.Handle()) == actor.Handle();
    const Transform& prey = actor.GetTransform();

    _ChasePath = MoveToGoalPath;
    if (!UpdateChasePath(*query, prey.Position() + prey.Rotation() * offset, maxChasePathLen, isSameTarget)) {
        return false;
    }
    MoveToGoalPath = _ChasePath;
    return true;
}

// Tries the cheapest way first: a straight line, then the old path with a new end, then a search.
// It needs a level, which the caller's query guarantees.
bool NavigationModule::UpdateChasePath(PathQuery& query, Vector3 target, float maxLength, bool isSameTarget) {
    if (query.Grid().IsBlocked(target)) {
        return false;
    }
    const LevelInstance& level = *LevelInstance::Instance();
    if (!level.IsPathBlocked(Position(), target, ELevelLayer::Default)) {
        _ChasePath.Reset({&target, 1});
        return true;
    }

    // NeedsRefresh comes first, so the path is checked against the grid only when a refresh is
    // due.
    const bool isCutOff = query.NeedsRefresh() && _ChasePath.CheckIfBlocked(query.Grid());
    // A patched path that is too long fails the chase at once; only one that can't be patched
    // leads to a search.
    if (isSameTarget && !isCutOff && !_ChasePath.Path.empty() && PatchChasePath(level, target)) {
        return _ChasePath.CalcRemainingLength(Position()) <= maxLength;
    }
    if (!query.CalculatePath(Position(), target, nullptr, maxLength)) {
        return false;
    }
    _ChasePath.Reset(query.Waypoints);
    return true;
}

/// Leads the path to the target from the first waypoint ahead that sees it.
bool NavigationModule::PatchChasePath(const LevelInstance& level, Vector3 target) {
    _ChasePath.RemoveVisitedWaypoints(Position(), VisitedWaypointsToKeep);
    for (int index = std::max(_ChasePath.CurrPointID, 0); index < _ChasePath.Count(); ++index) {
        if (!level.IsPathBlocked(_ChasePath.Path[index], target, ELevelLayer::Default)) {
            // With waypoints A, B, C, D and C the first to see the target T, the path becomes A,
            // B, C, T. The current index stays valid, as the loop started from it.
            _ChasePath.Path.resize(index + 1);
            _ChasePath.Path.push_back(target);
            return true;
        }
    }
    return false;
}

void NavigationModule::SetOriginAndTarget(Vector3 origin, Vector3 target) {
    _MoveOrigin = origin;
    _MoveTarget = target;
}

void NavigationModule::Update() {
    if (MoveToGoalPath.IsValid()) {
        // This still judges by the old segment and the overreach found in the last update; both
        // are renewed below for the segment that follows.
        if (IsReachLocalGoal()) {
            MoveToGoalPath.GoNext();
        }
        FollowCurrentSegment();
    } else if (_ActorNavCtr.MoveController().IsReachTarget(_MoveTarget)) {
        _MoveOrigin = _MoveTarget;
    }

    TargetDir = FlattenY(_MoveTarget - Position()).Normalized();
    _IsOverreachGoal = false;
    // A segment without length has no direction to overreach, and _DistanceToPath keeps its last
    // value.
    if (_MoveOrigin != _MoveTarget) {
        _DistanceToPath = GetClosestVectorToLine(_MoveOrigin, _MoveTarget, Position()).Magnitude();
        // On a segment from (0, 0, 0) to (10, 0, 0), an agent at (11, 0, 0) looks back along (-1,
        // 0, 0); the product is -1, so the end was passed.
        _IsOverreachGoal = Vector3::Dot((_MoveTarget - _MoveOrigin).Normalized(), TargetDir) < 0.0f;
    }
    LastMovementResult = IsReachGoal() ? MovementResult::ReachTarget : MovementResult::Ok;
}

void NavigationModule::SkipWaypoint() {
    if (MoveToGoalPath.IsLastPoint() || !MoveToGoalPath.IsValid() || !_PathQueryGoal) {
        return;
    }
    // For a corner at (10, 0, 0) between segments along x and z, an agent at (9, 0, 3) is 3 from
    // the first line and 1 from the second, so it skips. The segment itself changes when Update
    // next reads the path.
    if (GetClosestVectorToLine(_MoveTarget, MoveToGoalPath.Next(), Position()).Magnitude() < _DistanceToPath) {
        MoveToGoalPath.GoNext();
    }
}

bool NavigationModule::NeedPathRefresh() {
    const PathQuery* const query = CurrPathQuery();
    return query && query->NeedsRefresh();
}

bool NavigationModule::IsReachLocalGoal() const {
    const ActorMoveController& body = _ActorNavCtr.MoveController();
    if (MoveToGoalPath.Path.empty()) {
        return body.IsReachTarget(_MoveTarget);
    }
    // Passing a waypoint counts as reaching it, so an agent that was pushed beyond one doesn't
    // turn back.
    return _IsOverreachGoal || body.IsInRadius(_MoveTarget, _ActorNavCtr.Config().TargetRadiusForNavigation);
}

bool NavigationModule::IsLookAtTarget() const {
    const Vector3 toTarget = FlattenY(_MoveTarget - Position()).Normalized();
    return Vector3::Dot(_ActorNavCtr.MoveController().CurrForwardDir(), toTarget) > LookAtCosine;
}

bool NavigationModule::GetStatusInfo(StatusInfo info) const {
    if (info == StatusInfo::IsReachGoal) {
        // Stricter than IsReachGoal on a path: neither overreach nor the navigation radius counts
        // here.
        return MoveToGoalPath.IsLastPoint() && _ActorNavCtr.MoveController().IsReachTarget(_MoveTarget);
    }
    return info == StatusInfo::IsLookAtTarget && IsLookAtTarget();
}

bool NavigationModule::IsWaypointCloser(int waypointId, int otherWaypointId, Vector3 position) const {
    const auto sqrDistanceTo = [&](int id) { return (MoveToGoalPath.SafeGet(id) - position).SqrMagnitude(); };
    return waypointId < MoveToGoalPath.Count() - 1 && sqrDistanceTo(otherWaypointId) <= sqrDistanceTo(waypointId);
}

// Takes from `toStart` its share along the line, which isn't limited to the two ends. For a line
// from (0, 0, 0) to (10, 0, 0) and the point (4, 0, 3), (-4, 0, -3) less (-4, 0, 0) leaves (0, 0,
// -3).
Vector3 NavigationModule::GetClosestVectorToLine(Vector3 lineStart, Vector3 lineEnd, Vector3 point) {
    const Vector3 direction = FlattenY(lineEnd - lineStart).Normalized();
    const Vector3 toStart = FlattenY(lineStart - point);
    return toStart - direction * Vector3::Dot(toStart, direction);
}

PathQuery* NavigationModule::CurrPathQuery() {
    const Ref<LevelInstance> level = LevelInstance::Instance();
    if (level && !_CurrPathQuery) {
        _CurrPathQuery = level->CreatePathQuery(PathDetectingAlgo, _Lane, _ActorNavCtr.Config().NavigationLayer);
    }
    return level && _CurrPathQuery ? &*_CurrPathQuery : nullptr;
}

Vector3 NavigationModule::Position() const {
    return _ActorNavCtr.GetTransform().Position();
}

// Both must go together: with the goal kept, SetGoal would skip the search and head straight for
// the destination.
void NavigationModule::ClearPath() {
    _PathQueryGoal.reset();
    MoveToGoalPath.Reset();
}

// At index 0 Prev is clamped to the current waypoint, which gives a segment without length.
void NavigationModule::FollowCurrentSegment() {
    SetOriginAndTarget(MoveToGoalPath.Prev(), MoveToGoalPath.Curr());
}

} // namespace Vantreel
