#pragma once

#include "game/skills/SkillMovementConfig.h"
#include "game/skills/SkillSweepingShape.h"

namespace Vantreel {

/// Moves a skill's owner for one activation, along a straight path or by its animation, and touches those it meets.
class SkillMovement {
public:
    /// May move the player a step to the side, to where the dash is free.
    SkillMovement(Skill& skill, const SkillMovementConfig& config, const OperationContext& opContext,
                  bool turnInstantly);

    /// True when the skill should end as interrupted.
    bool Update();

private:
    bool IsPlayer() const;
    /// Both set the end of the path and the rotation along it, and answer false when there is no direction.
    bool CreatePath();
    bool FindPlayerDashPath();
    Vector3 ApplyOvershootClamp(Vector3 end) const;
    Vector3 ApplyPassThrough(Vector3 end) const;

    void UpdateMovingRotation();
    Vector3 NextPosition();
    bool HasReachedAimTarget(Vector3 position) const;
    bool IsCollidingWithLevel(Vector3 from, Vector3 to) const;
    void TouchActors(Vector3 from, Vector3 to);
    void SendEndOperations() const;
    void Send(Ref<OperationList> operations, OperationContext context) const;

    Ref<Skill> _Skill;
    Ref<Actor> _Owner;
    Ref<const SkillMovementConfig> _Config;
    /// Without its skill, which owns this movement.
    OperationContext _Context;
    SkillSweepingShape _TouchSweeper;
    SkillSweepingShape _InterruptSweeper;
    Ref<Actor> _OnReachedActorTarget;

    float _DesiredDistance = 0.0f;
    float _PassThroughDistance = 0.0f;
    Vector3 _StartPos;
    Vector3 _EndPos;
    Quaternion _StartRot;
    Quaternion _EndRot;
    float _MovingDuration = 0.0f;
    float _MovingTime = 0.0f;

    bool _HasPath = false;
    bool _ReachedEnd = false;
    /// The owner then stays where it is for the rest of the movement.
    bool _CollidedWithLevel = false;
};

} // namespace Vantreel
