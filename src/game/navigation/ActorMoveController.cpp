/*
 * Carries out the orders of a navigating agent by changing the state, speed, heading and place of
 * its body. An order only records the state, target point and direction, and `Simulate` turns them
 * into motion once per frame. The steps share `_CurrSpeed`, `_CurrForwardDir` and `State`, so
 * their order matters: speed first, then the velocity from the heading of the frame before, then
 * the turn and the step.
 */
#include "game/navigation/ActorMoveController.h"

#include "framework/core/Dbg.h"
#include "framework/util/ZzzVantreelExtensions.h"
#include "game/actors/Actor.h"

namespace Vantreel {
namespace {

using ZzzVantreelExtensions::FlattenY;

/// A turning circle of this many target radii or more is left to swing wide.
constexpr float MaxPulledTurnInTargetRadii = 4.0f;
/// While walking, the whole way to the new direction counts as this many degrees.
constexpr float NominalTurnDegrees = 90.0f;

} // namespace

// The lookups go through `owner`, because `_Transform` is declared late in the class and is
// initialised after them.
ActorMoveController::ActorMoveController(Transform& owner, Ref<MovementConfig> config)
    : AngularSpeed(config->AngularVelocityDeg),
      _Config(config),
      _RigidBody(owner.GetComponent<Rigidbody>()),
      _MyActor(owner.GetComponent<Actor>()),
      _Transform(owner) {
    if (!_RigidBody) {
        Dbg::Error("RigidBody missing in '{0}'", owner.Name());
        _RigidBody = owner.GetSceneObject().AddComponent<Rigidbody>();
        // Kinematic, so that physics forces don't compete with the positions and rotations set
        // here.
        _RigidBody->IsKinematic = true;
    }
    _RigidBody->UseGravity = false;
    _RigidBody->Interpolation = ERigidbodyInterpolation::Interpolate;
}

void ActorMoveController::SetMoveDir(Vector3 direction) {
    _MoveDir = direction;
    // Walking turns towards `_MoveDir`, and turning on the spot uses this rotation, so the two are
    // set together.
    _LookAtQuaternion = Quaternion::LookRotation(direction);
}

bool ActorMoveController::IsInRadius(Vector3 target, float radius) const {
    return FlattenY(target - _Transform->Position()).SqrMagnitude() < Math::Square(radius);
}

void ActorMoveController::MoveTo(Vector3 position, bool applyImmediate) {
    _TargetPos = position;
    if (applyImmediate) {
        _CurrSpeed = Speed;
    }
    // A point less than about 3 cm away gives no direction, and the agent then keeps its former
    // one.
    if (const std::optional<Vector3> direction = GetMoveDir(position)) {
        SetMoveDir(*direction);
    }
    State = ControllerState::Move;
}

void ActorMoveController::StopAndRotate(Vector3 position, bool applyImmediate) {
    _TargetPos = position;
    if (applyImmediate) {
        _CurrSpeed = 0.0f;
    }
    if (const std::optional<Vector3> direction = GetMoveDir(position)) {
        SetMoveDir(*direction);
        if (applyImmediate) {
            // The heading is set along with the rotation, or the next velocity would still point
            // the old way.
            _CurrForwardDir = *direction;
            ApplyLookRotation(*direction);
        }
    }
    State = ControllerState::StopAndRotateForward;
}

// Even without `applyImmediate` the body stands at once, since `Simulate` moves nothing in this
// state; only the reported speed fades over the following frames.
void ActorMoveController::Stop(bool applyImmediate) {
    State = ControllerState::Stop;
    if (applyImmediate) {
        _CurrSpeed = 0.0f;
    }
}

MovementResult ActorMoveController::Simulate(float deltaTime) {
    if (_MoveDir.Equals(Vector3::Zero)) {
        Stop(true);
        return MovementResult::ReachTarget;
    }
    if (State == ControllerState::Move) {
        PullIntoTightTurn(deltaTime);
    }
    const MovementResult result = UpdateSpeed(deltaTime);
    UpdateVelocity();
    if (State != ControllerState::Stop) {
        Turn(deltaTime);
        _RigidBody->SetPosition(FlattenY(_RigidBody->Position() + _CurrSpeedVec * deltaTime));
    }
    return result;
}

std::optional<Vector3> ActorMoveController::GetMoveDir(Vector3 position) const {
    const Vector3 direction = FlattenY(position - _Transform->Position());
    return IsTooShort(direction) ? std::nullopt : std::optional(direction.Normalized());
}

void ActorMoveController::ApplyLookRotation(Vector3 lookDirection) {
    if (const Vector3 forward = FlattenY(lookDirection).Normalized(); !IsTooShort(forward)) {
        _RigidBody->SetRotation(Quaternion::LookRotation(forward));
    }
}

/// Keeps the body from circling a target that lies inside its turning circle.
void ActorMoveController::PullIntoTightTurn(float deltaTime) {
    // Radius is speed over angular speed in radians: 2 m/s at 180 degrees per second gives 2 /
    // 3.14, about 0.64 m. With a target radius of 0.25 m that is 2.5 target radii, so a target
    // within 0.64 m pulls the body in.
    const float turningRadius = _CurrSpeed / (AngularSpeed * Math::Deg2Rad);
    const float targetRadius = _Config->TargetRadius;
    if (turningRadius > targetRadius && turningRadius / targetRadius < MaxPulledTurnInTargetRadii &&
        IsInRadius(_TargetPos, turningRadius)) {
        _RigidBody->SetPosition(FlattenY(Vector3::Slerp(_RigidBody->Position(), _TargetPos, deltaTime)));
    }
}

MovementResult ActorMoveController::UpdateSpeed(float deltaTime) {
    const bool isMoving = State == ControllerState::Move;
    // Closes a share of the remaining gap per frame: from 0 towards 2 with an acceleration of 5
    // and 0.02 s, the speed becomes 0.2, then 0.38.
    _CurrSpeed = Math::Lerp(_CurrSpeed, isMoving ? Speed : 0.0f, _Config->AccelerationSpeed * deltaTime);
    if (isMoving && IsReachTarget(_TargetPos)) {
        State = ControllerState::StopAndRotateForward;
        return MovementResult::ReachTarget;
    }
    return MovementResult::Ok;
}

void ActorMoveController::UpdateVelocity() {
    _CurrSpeedVec = _CurrForwardDir * _CurrSpeed;
    // `_CurrSpeed` lags behind when `Speed` drops, so the velocity is capped here while
    // `_CurrSpeed` itself goes on easing down.
    if (_CurrSpeed > Speed) {
        _CurrSpeedVec = _CurrSpeedVec.Normalized() * Speed;
    }
    if (!_MyActor || !_MyActor->IsPlayer()) {
        return;
    }
    // Exact comparison works because sliding along a wall sets the blocked component to exactly
    // zero. The heading turns only gradually and could otherwise still carry the player into the
    // wall.
    if (AvoidanceDir.x == 0.0f && AvoidanceDir.z != 0.0f) {
        _CurrSpeedVec.x = 0.0f;
    } else if (AvoidanceDir.z == 0.0f && AvoidanceDir.x != 0.0f) {
        _CurrSpeedVec.z = 0.0f;
    }
}

void ActorMoveController::Turn(float deltaTime) {
    const float degrees = AngularSpeed * deltaTime;
    if (State == ControllerState::Move) {
        // At 180 degrees per second and 0.02 s this is 3.6 / 90, or 4% of the remaining angle, so
        // the turn slows as it nears `_MoveDir`.
        _CurrForwardDir = Vector3::Slerp(_CurrForwardDir, _MoveDir, degrees / NominalTurnDegrees);
        ApplyLookRotation(_CurrForwardDir);
        return;
    }
    if (_LookAtQuaternion) {
        _RigidBody->SetRotation(Quaternion::RotateTowards(_RigidBody->Rotation(), *_LookAtQuaternion, degrees));
    }
    // Keeps the heading in step with the body, so that the next walk sets out the way it faces.
    _CurrForwardDir = _Transform->Forward();
}

} // namespace Vantreel
