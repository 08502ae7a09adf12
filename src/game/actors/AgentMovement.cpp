/*
 * Turns move orders into navigation and keeps the agent's state, speed and animation in line with
 * it. Each order is checked by `CanMove` before it goes to `Movement`, and the agent enters its
 * Move state only if `Movement` accepts. `UpdateMovement` returns an agent that may no longer move
 * to Idle, then sets the speed that the animation code later reads back to choose between idle,
 * walk and run. `PushOutOfBlockers` works apart from orders: it remembers free places and uses
 * them to leave a blocked cell.
 */
#include "game/actors/Agent.h"

#include "app/config/GlobalHashStrings.h"
#include "framework/types/ZSystemRandomExtension.h"
#include "framework/util/AnimatorWrapper.h"
#include "game/actors/ActorConfig.h"
#include "game/level/LevelInstance.h"
#include "game/navigation/ActorNavigationController.h"
#include "game/skills/Skill.h"

namespace Vantreel {

namespace {

// Metres per second.
constexpr float MinSpeedOverride = 0.001f;
constexpr float StandingSpeed = 0.08f;
constexpr float PushOutSpeed = 2.0f;

/// An aim that is nearer than this, in metres, has no direction to turn to.
constexpr float MinAimDistance = 0.25f;

/// How far from the walk cycle's speed to the run cycle's an agent starts to run.
constexpr float RunThreshold = 0.4f;
constexpr float BlendSmoothingFrames = 10.0f;
constexpr float BlendSnap = 0.01f;
constexpr HashString WalkRunBlend = "WalkRunBlend";

// Damping only creeps towards its target, so the last hundredth is cut off: 0.995 becomes 1 and
// 0.004 becomes 0, while 0.5 stays.
float SnapToEnds(float blend) {
    return blend < BlendSnap ? 0.0f : (blend > 1.0f - BlendSnap ? 1.0f : blend);
}

} // namespace

// The first obstacle found is the one reported, so the order matters: an agent that is pushed in
// the middle of a skill answers `BlockedByPush`, not `BlockedBySkill`.
MovementResult Agent::CanMoveDetailed() const {
    if (!Movement) {
        return MovementResult::Failed;
    }
    if (IsPushed()) {
        return MovementResult::BlockedByPush;
    }
    if (IsIncapacitated()) {
        return MovementResult::Failed;
    }
    if (IsExecutingBehaviour()) {
        return MovementResult::BlockedByBehaviour;
    }
    if (IsExecutingSkill()) {
        return MovementResult::BlockedBySkill;
    }
    return CanMoveInternal() ? MovementResult::Ok : MovementResult::BlockedByOverride;
}

MovementResult Agent::MoveToGoal(Vector3 destination, EMovementFlags flags) {
    return CanMove() ? EnterMoveIfOk(Movement->MoveToGoal(destination, flags, false)) : CanMoveDetailed();
}

MovementResult Agent::MoveTo(Vector3 target, EMovementFlags flags) {
    // Set before the request is checked, so it stays set even when the move is refused.
    IsRunning = true;
    return MoveToGoal(target, flags);
}

MovementResult Agent::MoveInDirection(Vector3 direction, EMovementFlags flags) {
    return CanMove() ? EnterMoveIfOk(Movement->MoveInDirection(direction, flags)) : CanMoveDetailed();
}

MovementResult Agent::ChaseTarget(Ref<Actor> targetActor, float maxPathLen, Vector3 offset) {
    // Chasing needs navigation; with any other kind of `Movement`, or none, the result is
    // `Failed`.
    const Ref<ActorNavigationController> controller = Movement.As<ActorNavigationController>();
    if (!controller || !targetActor) {
        return MovementResult::Failed;
    }
    return CanMove() ? EnterMoveIfOk(controller->ChaseTarget(*targetActor, maxPathLen, offset)) : CanMoveDetailed();
}

MovementResult Agent::EnterMoveIfOk(MovementResult result) {
    // A refused request leaves the current state untouched.
    if (result == MovementResult::Ok) {
        _StateHandler.Switch(AgentStates::Move, true);
    }
    return result;
}

void Agent::StopMovement(std::optional<Vector3> lookAtPos, bool stopImediate) {
    if (IsMoving()) {
        _StateHandler.Switch(AgentStates::Idle, true);
    }
    const EMovementFlags flags = stopImediate ? EMovementFlags::ApplyImmediate : EMovementFlags::None;
    // A stunned agent is stopped but not turned.
    if (Movement && lookAtPos && !IsStunned()) {
        Movement->StopAndRotate(*lookAtPos, flags);
    } else {
        StopBody(flags);
    }
}

void Agent::StopBody(EMovementFlags flags) {
    if (Movement) {
        Movement->Stop(flags);
    }
}

void Agent::StandStill() {
    // Looking at a point straight ahead keeps the present facing.
    StopMovement(Position() + GetTransform().Forward(), true);
}

void Agent::TurnToAim(const Skill& skill) {
    // Squares are compared, so no root is needed: the limit is 0.25 * 0.25 = 0.0625. A nearer aim
    // neither turns nor stops the agent.
    if ((skill.AimPos() - Position()).SqrMagnitude() >= Math::Square(MinAimDistance)) {
        StopMovement(skill.AimPos(), skill.TurnInstantly());
    }
}

void Agent::UpdateMovement() {
    // Something may have begun since the order was given that forbids moving, so the check is
    // repeated on each update.
    if (IsMoving() && !CanMove()) {
        _StateHandler.Switch(AgentStates::Idle, false);
    }
    if (!Movement) {
        return;
    }
    const float ownSpeed = IsRunning ? RunSpeed() : WalkSpeed();
    // An override of 0.001 or less counts as not set, and the agent's own speed applies.
    Movement->SetSpeedInMeterPerSec(SpeedOverride > MinSpeedOverride ? SpeedOverride : ownSpeed);
    // During a behaviour the speed is still kept current, but `Movement` is not advanced from
    // here.
    if (!IsExecutingBehaviour()) {
        Movement->UpdateMovement();
    }
}

bool Agent::PlayAnimation(const AnimationArgs& args) {
    return !IsFrozen() && Actor::PlayAnimation(args);
}

void Agent::RefreshMovementAndIdleAnimation(bool interrupt) {
    const bool isFree = (IsMoving() || IsIdle()) && !IsStunned() && !IsComa();
    if (!isFree || Time::FrameCount() < AnimationOverridenUntilFrame || !_AnimatorWrapper) {
        return;
    }
    const float speed = IsMoving() ? Movement->SpeedInMeterPerSec() : 0.0f;
    if (speed > StandingSpeed) {
        RefreshMoveAnimation(speed);
    } else {
        RefreshIdleAnimation(interrupt);
    }
}

void Agent::RefreshIdleAnimation(bool interrupt) {
    const float threshold = Config()->ExhaustedThreshold;
    // A threshold of 0 turns the exhausted idle off. With 0.3 and a maximum health of 200, it
    // plays below 60.
    const bool isExhausted = threshold > 0.0f && Health() < threshold * MaxHealth();
    const HashString idle = isExhausted ? GlobalHashStrings::ExhaustedHash : GlobalHashStrings::IdleHash;
    // Without `interrupt`, an animation other than the move cycle gives way only if it can blend
    // into the idle.
    if (interrupt || IsPlaying(GlobalHashStrings::MoveHash) || CanBlendIntoAnimation(idle)) {
        PlayAnimation(AnimationArgs(idle));
        SetAnimationSpeed(1.0f);
    }
}

// The cycle speeds grow with the agent's scale. With walk 2 and run 6, running starts above 2 +
// 0.4 * 4 = 3.6. At speed 3 the agent walks, and once the blend has reached 0 the walk plays at 3
// / 2 = 1.5 times its normal rate.
void Agent::RefreshMoveAnimation(float speed) {
    if (!IsPlaying(GlobalHashStrings::MoveHash)) {
        PlayAnimation(AnimationArgs(GlobalHashStrings::MoveHash));
    }
    const float scale = GetTransform().WorldScale().x;
    const float walk = scale * _AnimWalkSpeed;
    const float run = scale * _AnimRunSpeed;
    const bool runs = speed > Math::Lerp(walk, run, RunThreshold);

    float blend = _AnimatorWrapper->GetFloat(WalkRunBlend);
    // A frame without elapsed time leaves the blend as it was. The smoothing time is given in
    // frames, so the change takes about as many frames at any frame rate.
    if (const float deltaTime = Time::DeltaTime(); deltaTime > 0.0f) {
        blend = SnapToEnds(Math::SmoothDamp(blend, runs ? 1.0f : 0.0f, _AnimWalkRunBlendDampVelocity,
                                            BlendSmoothingFrames * deltaTime, Math::Infinity, deltaTime));
        _AnimatorWrapper->SetFloat(WalkRunBlend, blend);
    }
    // A walk is stretched so that the feet do not slide.
    SetAnimationSpeed(runs ? 1.0f : speed / Math::Lerp(walk, run, blend));
}

void Agent::SetAnimationVariation() {
    if (!_AnimatorWrapper) {
        return;
    }
    if (const int variations = _AnimatorWrapper->MoveVariations; variations > 1) {
        _AnimatorWrapper->SetFloat("Variation",
                                   static_cast<float>(ZSystemRandomExtension::Range(SharedRandom(), 0, variations)));
    }
    _AnimatorWrapper->SetFloat("CycleOffset", ZSystemRandomExtension::Range(SharedRandom(), 0.0f, 1.0f));
}

// On free ground it only records where the agent is. On blocked ground it slides towards the last
// free position, at 60 frames per second about 0.033 m each frame. If that position is blocked
// too, the agent jumps to the latest remembered cell that is free, and without one it stays put.
void Agent::PushOutOfBlockers(LevelInstance& level) {
    if (!level.IsBlocked(Position(), IsPlayer())) {
        StoreUsedCells(level);
        _LastUnblockedPosition = Position();
    } else if (!level.IsBlocked(_LastUnblockedPosition, IsPlayer())) {
        const Vector3 wayOut = level.GetCellWorldPos(level.GetCell(_LastUnblockedPosition)) -
                               level.GetCellWorldPos(level.GetCell(Position()));
        SetPosition(Position() + wayOut.Normalized() * Time::DeltaTime() * PushOutSpeed);
    } else if (const std::optional<int> cellId = GetLastUnblockedCell(level)) {
        SetPosition(level.GetCellWorldPos(level.GetCell(*cellId)));
    }
}

void Agent::StoreUsedCells(LevelInstance& level) {
    const int cellId = level.GetCellId(Position());
    // Only a change of cell is recorded, so standing still does not flush the history. The oldest
    // entry drops out at the front.
    if (_LastUsedCells.back() != cellId) {
        std::shift_left(_LastUsedCells.begin(), _LastUsedCells.end(), 1);
        _LastUsedCells.back() = cellId;
    }
}

std::optional<int> Agent::GetLastUnblockedCell(LevelInstance& level) const {
    // Searched from the newest entry back. An empty optional compares less than any number, so
    // `cellId >= 0` skips empty entries as well as negative ids.
    for (const std::optional<int> cellId : _LastUsedCells | std::views::reverse) {
        if (cellId >= 0 && !level.IsBlocked(level.GetCell(*cellId), ELevelLayer::Default)) {
            return cellId;
        }
    }
    return std::nullopt;
}

} // namespace Vantreel
