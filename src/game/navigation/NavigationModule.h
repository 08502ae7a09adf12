#pragma once

#include "framework/types/ObjectHandle.h"
#include "game/navigation/IAgentMovement.h"
#include "game/navigation/PathData.h"
#include "game/navigation/PathQuery.h"

namespace Vantreel {

class Actor;
class ActorNavigationController;
class LevelInstance;

/// One agent's path follower: it turns goals into waypoints, and keeps the segment on which the agent is walking.
class NavigationModule {
public:
    /// The flat unit direction to the end of the segment, as of the last update.
    Vector3 TargetDir;
    /// Where the agent last stood on free ground. Searches start there.
    Vector3 LastValidPosition;
    PathData MoveToGoalPath;
    PathQuery::ConfigFlags PathDetectingAlgo = PathQuery::ConfigFlags::SmoothPathKeepLane;
    MovementResult LastMovementResult = MovementResult::Ok;
    /// The side of the lane that the next path keeps to; the second swaps it.
    bool IsWalkingOnRight = true;
    bool InvertLaneOffset = false;

    explicit NavigationModule(ActorNavigationController& owner) : _ActorNavCtr(owner) {}

    /// The end of the segment.
    Vector3 Goal() const { return _MoveTarget; }
    /// The destination that the path was searched for; none while chasing or steering.
    std::optional<Vector3> PathQueryGoal() const { return _PathQueryGoal; }

    /// Counts only until the first search.
    void SetLane(Ref<ZombieLane> lane) { _Lane = lane; }

    /// False when no path was found, which leaves the agent without one.
    bool SetGoal(Vector3 startPos, Vector3 destination, EMovementFlags flags);
    /// `offset` is in the actor's own space. A failure leaves the path as it was.
    bool ChaseTarget(Actor& actor, float maxChasePathLen, Vector3 offset);
    void SetTargetNoOrigin(Vector3 target) { SetOriginAndTarget(target, target); }
    void SetOriginAndTarget(Vector3 origin, Vector3 target);

    void Update();
    /// Goes on to the next segment once the agent is nearer to that.
    void SkipWaypoint();
    /// The grid has changed under the path, and the frame can afford a new one. Asking spends the budget.
    bool NeedPathRefresh();

    bool IsReachGoal() const { return MoveToGoalPath.IsLastPoint() && IsReachLocalGoal(); }
    /// The end of the segment is reached or passed.
    bool IsReachLocalGoal() const;
    bool IsLookAtTarget() const;
    bool GetStatusInfo(StatusInfo info) const;
    /// Whether the other waypoint is at least as near. False for the last waypoint.
    bool IsWaypointCloser(int waypointId, int otherWaypointId, Vector3 position) const;

    /// The flat vector from `point` to the nearest point of the line through the other two.
    static Vector3 GetClosestVectorToLine(Vector3 lineStart, Vector3 lineEnd, Vector3 point);

private:
    /// Made on first use; null without a level that has lanes.
    PathQuery* CurrPathQuery();
    Vector3 Position() const;
    void ClearPath();
    void FollowCurrentSegment();

    bool UpdateWaypoints(Vector3 goal, Vector3 startPos, EMovementFlags flags);
    void OffsetWaypoints(std::span<const Vector3> waypoints);

    bool UpdateChasePath(PathQuery& query, Vector3 target, float maxLength, bool isSameTarget);
    bool PatchChasePath(const LevelInstance& level, Vector3 target);

    ActorNavigationController& _ActorNavCtr;
    Vector3 _MoveOrigin;
    Vector3 _MoveTarget;
    float _DistanceToPath = 0.0f;
    bool _IsOverreachGoal = false;
    std::optional<PathQuery> _CurrPathQuery;
    std::optional<Vector3> _PathQueryGoal;
    /// Worked on apart, so that a failed chase changes nothing.
    PathData _ChasePath;
    ObjectHandle<Actor> _LastChaseTarget;
    Ref<ZombieLane> _Lane;
};

} // namespace Vantreel
