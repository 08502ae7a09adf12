#pragma once

#include "engine/physics/Rigidbody.h"
#include "game/navigation/IAgentMovement.h"
#include "game/navigation/MovementConfig.h"

namespace Vantreel {

class Actor;

/// Accelerates, turns and moves an actor's body on the ground plane. It decides nothing about where to go.
class ActorMoveController {
public:
    ENUM(ControllerState, Stop, Move, StopAndRotateForward);

    /// The speed to aim for, in metres per second.
    float Speed = 1.0f;
    /// Degrees per second.
    float AngularSpeed;
    ControllerState State = ControllerState::Stop;
    /// When this lies along an axis, the player moves only along that axis.
    Vector3 AvoidanceDir;

    ActorMoveController(Transform& owner, Ref<MovementConfig> config);

    /// Whether a vector is too short to steer by.
    static bool IsTooShort(Vector3 vector) { return vector.SqrMagnitude() < 0.001f; }

    Vector3 CurrForwardDir() const { return _Transform->Forward(); }
    /// The velocity.
    Vector3 CurrSpeed() const { return _CurrSpeedVec; }
    /// The transform that it moves: the agent's own.
    Transform& Body() const { return *_Transform; }
    /// Asks the cache for the body's place, for a caller about to read the places of many bodies in turn.
    void PrefetchBody() const {
        if (const Transform* const body = _Transform.Get()) {
            body->PrefetchPosition();
        }
    }
    float CurrSpeedMag() const { return _CurrSpeed; }
    Vector3 MoveDir() const { return _MoveDir; }
    void SetMoveDir(Vector3 direction);

    /// Heights are ignored.
    bool IsInRadius(Vector3 target, float radius) const;
    bool IsReachTarget(Vector3 target) const { return IsInRadius(target, _Config->TargetRadius); }

    /// `applyImmediate` skips the acceleration, the braking and the turn.
    void MoveTo(Vector3 position, bool applyImmediate);
    void StopAndRotate(Vector3 position, bool applyImmediate);
    void Stop(bool applyImmediate);
    void Move() { State = ControllerState::Move; }
    void UpdateTargetPos(Vector3 position) { _TargetPos = position; }

    /// One frame of motion. Gives `Ok` or `ReachTarget`.
    MovementResult Simulate(float deltaTime);

private:
    /// None for a point right at the actor.
    std::optional<Vector3> GetMoveDir(Vector3 position) const;
    void ApplyLookRotation(Vector3 lookDirection);
    void PullIntoTightTurn(float deltaTime);
    MovementResult UpdateSpeed(float deltaTime);
    void UpdateVelocity();
    void Turn(float deltaTime);

    Ref<MovementConfig> _Config;
    Ref<Rigidbody> _RigidBody;
    Ref<Actor> _MyActor;
    Vector3 _TargetPos;
    Vector3 _MoveDir = Vector3::One;
    std::optional<Quaternion> _LookAtQuaternion;
    Vector3 _CurrForwardDir;
    /// The agents around read these two of this one in every frame, so they lie side by side at the end.
    Ref<Transform> _Transform;
    Vector3 _CurrSpeedVec;
    float _CurrSpeed = 0.0f;
};

} // namespace Vantreel
