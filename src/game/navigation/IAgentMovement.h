#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class ZombieLane;

/// The answer to a movement request.
ENUM(MovementResult, Ok, Failed, RotateNoTarget, CannotMove, MoveInDirectionDone, ReachTarget, BlockedBySkill,
     BlockedByPush, BlockedByBehaviour, BlockedByDebuff, BlockedByOverride, OutOfRange);

/// `ApplyImmediate` stops or turns without slowing down first.
FLAGS(EMovementFlags, None = 0, RecalculatePath = 1, ApplyImmediate = 2, IgnorePathfinding = 4,
      DontCenterWaypointsToLane = 8, DontOffsetWaypoints = 16);

ENUM(StatusInfo, IsLookAtTarget, IsReachGoal);

/// The component that moves an agent.
class IAgentMovement {
public:
    /// Gives the speed that the body has now, but sets the one that it aims for.
    virtual float SpeedInMeterPerSec() const = 0;
    virtual void SetSpeedInMeterPerSec(float speed) = 0;
    virtual void SetLane(Ref<ZombieLane> lane) = 0;
    virtual MovementResult LastResult() const = 0;

    /// `continueMoving` ignores the destination and takes up the previous goal.
    virtual MovementResult MoveToGoal(Vector3 destination, EMovementFlags flags, bool continueMoving) = 0;
    virtual MovementResult MoveInDirection(Vector3 direction, EMovementFlags flags) = 0;
    virtual bool GetStatusInfo(StatusInfo info) = 0;
    virtual void StopAndRotate(Vector3 rotationTarget, EMovementFlags flags) = 0;
    virtual void Stop(EMovementFlags flags) = 0;
    virtual void UpdateMovement() = 0;

protected:
    ~IAgentMovement() = default;
};

} // namespace Vantreel
