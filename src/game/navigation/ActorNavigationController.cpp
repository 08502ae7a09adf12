/*
 * Turns movement requests into a goal and, frame by frame, into orders for the agent's body.
 * `UpdateMovement` refreshes the path when needed, then drops gone neighbours, updates navigation
 * and avoidance, and steers the move controller with the direction and speed that avoidance found.
 * `_IsStopped` decides whether the agent steers, and `_LastMovementResult` collects the outcome of
 * the frame. The late update reads that outcome to notice a stuck agent or the end of a walk in a
 * direction. `WhenCreated` must run first, because it makes the move controller and fetches the
 * configuration.
 */
#include "game/navigation/ActorNavigationController.h"

#include "engine/physics/Collider.h"
#include "game/EngineLayers.h"
#include "game/actors/Actor.h"
#include "game/actors/ActorConfig.h"
#include "game/level/LevelInstance.h"

namespace Vantreel {
namespace {

// An agent of radius 0.4 m gets a trigger of 1 m, so two such agents become neighbours when their
// centres are less than 2 m apart.
constexpr float TriggerSizeInRadii = 2.5f;
constexpr float TriggerHeight = 2.0f;
/// Room that each walker's neighbours have from the start.
constexpr std::size_t UsualNeighbourCount = 32;
/// Beyond that, each walker adds this much to the room that the neighbours of a pile may take from the shared storage
/// while the fight goes on: a pile makes some lists long, never all of them.
constexpr std::size_t SpareNeighbourCount = 64;
/// The body's target lies this many target radii ahead, so that it is never reached.
constexpr float SteeringLead = 1.1f;
constexpr float MaxResumeDegrees = 60.0f;
/// An agent slower than this, in metres per second, for that many seconds is stuck.
constexpr float RestingSpeed = 0.01f;
constexpr float StuckSeconds = 5.0f;

bool IsNavigationTrigger(const Collider& collider) {
    return collider.GetSceneObject().Layer() == EngineLayers::Navigation;
}

} // namespace

// Paths are asked for from `LastValidPosition`, so an agent pushed onto a blocked cell still
// starts its next path on free ground. Without a level, any position counts as free.
void MovementValidationModule::Update(NavigationModule& navigation) {
    const Vector3 position = _ActorNavCtr.GetTransform().Position();
    const Ref<LevelInstance> level = LevelInstance::Instance();
    if (!level || !level->IsBlocked(position, _ActorNavCtr.Config().BlockerLayer)) {
        navigation.LastValidPosition = position;
    }
    if (!navigation.IsReachLocalGoal()) {
        IsTargetReachable = true;
    }
    LastMovementResult = IsTargetReachable ? MovementResult::Ok : MovementResult::CannotMove;
}

REFLECT(ActorNavigationController, type) {}

// Gives back exactly what `WhenCreated` promised, or zero bytes if that never ran.
ActorNavigationController::~ActorNavigationController() {
    NeighbourStorage::Shared().Withdraw(_PromisedNeighbourBytes);
}

void ActorNavigationController::WhenCreated() {
    _Config = GetActor().Config()->Movement;
    _WalkSpeed = _Config->WalkSpeedInMeterPerSec;
    _MoveController.emplace(GetTransform(), _Config).Speed = _WalkSpeed;
    // Promises room for 32 + 64 = 96 entries, although the list itself reserves only 32. The same
    // number is kept for the destructor, so that both calls balance.
    _PromisedNeighbourBytes = (UsualNeighbourCount + SpareNeighbourCount) * sizeof(AffectorData);
    NeighbourStorage::Shared().Promise(_PromisedNeighbourBytes);
    _Affectors.reserve(UsualNeighbourCount);
    Navigation.LastValidPosition = GetTransform().Position();
}

void ActorNavigationController::WhenStarted() {
    // Taken again, in case the agent was moved after its creation.
    Navigation.LastValidPosition = GetTransform().Position();
    CreateNavigationTrigger();
}

void ActorNavigationController::CreateNavigationTrigger() {
    Destroy(GetComponent<CapsuleCollider>());

    // The trigger has to be a direct child of the agent, because `AffectorData` finds the
    // controller and the actor through the trigger's parent.
    const Ref<SceneObject> trigger = SceneObject::Create("NavigationCollider", GetTransform());
    trigger->SetLayer(EngineLayers::Navigation);
    const Ref<CapsuleCollider> capsule = trigger->AddComponent<CapsuleCollider>();
    capsule->SetIsTrigger(true);
    capsule->SetDirection(ECapsuleAxis::Y);
    capsule->SetHeight(TriggerHeight);
    capsule->SetRadius(CollisionDetectionRadius());
}

void ActorNavigationController::WhenTriggerEntered(Collider& other) {
    if (!IsNavigationTrigger(other)) {
        return;
    }
    const AffectorData neighbour(other.GetTransform());
    // Handles of a live object are equal only when their lifelines are, which spares the check of each entry's
    // lifeline that an equality with a missing object needs.
    const Lifeline trigger = neighbour.TransformCmp.GetLifeline();
    const bool isKnown =
        neighbour.TransformCmp
            ? std::ranges::any_of(
                  _Affectors, [&](const AffectorData& entry) { return entry.TransformCmp.GetLifeline() == trigger; })
            : std::ranges::find(_Affectors, neighbour.TransformCmp, &AffectorData::TransformCmp) != _Affectors.end();
    // A neighbour that dies later is dropped by `ForgetGoneNeighbours`.
    if (!isKnown && !neighbour.IsDead()) {
        _Affectors.push_back(neighbour);
    }
}

void ActorNavigationController::WhenTriggerExited(Collider& other) {
    if (!IsNavigationTrigger(other)) {
        return;
    }
    // A trigger is in the list at most once (see `WhenTriggerEntered`), so the search ends where it is found.
    const auto entry = std::ranges::find_if(
        _Affectors, [&](const AffectorData& each) { return each.TransformCmp == &other.GetTransform(); });
    // The entry may be gone already, since dead neighbours are dropped before their triggers
    // leave. Erasing keeps the order of the rest.
    if (entry != _Affectors.end()) {
        _Affectors.erase(entry);
    }
}

// Looks the actor up on first use and keeps it, which is why the field is mutable. The agent's own
// object must carry an `Actor`.
Actor& ActorNavigationController::GetActor() const {
    if (!_Actor) {
        _Actor = GetComponent<Actor>();
    }
    return *_Actor;
}

float ActorNavigationController::Radius() const {
    return GetActor().Radius();
}

float ActorNavigationController::CollisionDetectionRadius() const {
    return Radius() * TriggerSizeInRadii;
}

// Measures the velocity and not `CurrSpeedMag`, so the speed cap and the player's restriction to
// one axis are included.
float ActorNavigationController::SpeedInMeterPerSec() const {
    return _MoveController ? _MoveController->CurrSpeed().Magnitude() : 0.0f;
}

bool ActorNavigationController::GetStatusInfo(StatusInfo info) {
    // `IsReachGoal` is answered from the local goal, unlike the checks in `StartUnlessArrived` and
    // `Simulate`.
    return info == StatusInfo::IsReachGoal ? Navigation.IsReachLocalGoal() : Navigation.GetStatusInfo(info);
}

MovementResult ActorNavigationController::MoveToGoal(Vector3 destination, EMovementFlags flags, bool continueMoving) {
    _LastMovementResult = MovementResult::Ok;
    // A walk to a goal replaces a walk in a direction, which must then no longer report
    // `MoveInDirectionDone`.
    _PrevMoveInDir = _CurrMoveInDir = false;

    // Resuming keeps the present goal and ignores `destination` and `flags`.
    if (continueMoving) {
        const Transform& body = GetTransform();
        if (Vector3::Angle(body.Forward(), Navigation.Goal() - body.Position()) > MaxResumeDegrees) {
            _LastMovementResult = MovementResult::CannotMove;
        }
    } else if (!Navigation.SetGoal(Navigation.LastValidPosition, destination, flags)) {
        // `None` keeps `Stop` from asking for the failed path again. `Stop` also sets the result
        // to `Ok`, so `CannotMove` has to be written after it.
        Stop(EMovementFlags::None);
        return _LastMovementResult = MovementResult::CannotMove;
    }
    return StartUnlessArrived();
}

MovementResult ActorNavigationController::MoveInDirection(Vector3 direction, EMovementFlags flags) {
    // The length of the direction counts, because the goal is placed that far ahead; one within
    // the target radius would be reached at once. Such a request changes nothing.
    if (direction.Magnitude() < Config().TargetRadius) {
        return MovementResult::CannotMove;
    }
    _LastMovementResult = MovementResult::Ok;
    Navigation.SetGoal(Navigation.LastValidPosition, GetTransform().Position() + direction,
                       flags | EMovementFlags::IgnorePathfinding);
    _PrevMoveInDir = _CurrMoveInDir = true;
    return StartUnlessArrived();
}

MovementResult ActorNavigationController::ChaseTarget(Actor& actor, float maxChasePathLen, Vector3 offset) {
    if (!Navigation.ChaseTarget(actor, maxChasePathLen, offset)) {
        return MovementResult::OutOfRange;
    }
    _LastMovementResult = MovementResult::Ok;
    return StartUnlessArrived();
}

// Leaves an earlier result in place when the agent may walk.
MovementResult ActorNavigationController::StartUnlessArrived() {
    _IsStopped = Navigation.IsReachGoal() || !MoveValidator.IsTargetReachable;
    if (_IsStopped) {
        _LastMovementResult = MovementResult::CannotMove;
    }
    return _LastMovementResult;
}

void ActorNavigationController::StopAndRotate(Vector3 rotationTarget, EMovementFlags flags) {
    const Vector3 position = GetTransform().Position();
    if (const Vector3 toTarget = rotationTarget - position; ActorMoveController::IsTooShort(toTarget)) {
        Navigation.SetTargetNoOrigin(position + toTarget.Normalized() * Config().TargetRadius);
    }
    ReissueGoalIfAsked(flags);
    MoveController().StopAndRotate(rotationTarget, HasFlag(flags, EMovementFlags::ApplyImmediate));
    // Without this the next frame would steer again, and `MoveTo` would put the body back into the
    // `Move` state.
    _IsStopped = true;
    _LastMovementResult = MovementResult::Ok;
}

void ActorNavigationController::Stop(EMovementFlags flags) {
    ReissueGoalIfAsked(flags);
    MoveController().Stop(HasFlag(flags, EMovementFlags::ApplyImmediate));
    _IsStopped = true;
    _LastMovementResult = MovementResult::Ok;
}

void ActorNavigationController::ReissueGoalIfAsked(EMovementFlags flags) {
    if (HasFlag(flags, EMovementFlags::RecalculatePath)) {
        // Prefers the goal of the path query and falls back to the current goal when there is
        // none.
        Navigation.SetGoal(Navigation.LastValidPosition, Navigation.PathQueryGoal().value_or(Navigation.Goal()), flags);
    }
}

void ActorNavigationController::UpdateMovement() {
    if (!_MoveController) {
        return;
    }
    // An agent that stands must not spend the frame's repaths.
    if (const auto goal = Navigation.PathQueryGoal(); goal && !_IsStopped && Navigation.NeedPathRefresh()) {
        // Going through `MoveToGoal` means that a failed repath also stops the agent.
        MoveToGoal(*goal, EMovementFlags::RecalculatePath, false);
    }
    Simulate(Time::DeltaTime());
    Navigation.SkipWaypoint();
}

void ActorNavigationController::ForgetGoneNeighbours() {
    // The check of an entry waits for its actor, so the actors of the entries a few ahead are asked for meanwhile.
    const auto prefetchOwner = [this](std::size_t index) {
        if (index < _Affectors.size()) {
            if (const Actor* const owner = _Affectors[index].Owner.Get()) {
                owner->PrefetchLife();
            }
        }
    };
    // Asks for the first few actors; after that the loop asks for one more per step, always
    // `NeighbourLookahead` entries ahead.
    for (std::size_t index = 0; index < NeighbourLookahead; ++index) {
        prefetchOwner(index);
    }
    // Survivors move forward over the gaps in one pass: of A, a dead B and C, C moves to slot 1
    // and the list is cut to two entries.
    std::size_t kept = 0;
    for (std::size_t index = 0; index < _Affectors.size(); ++index) {
        prefetchOwner(index + NeighbourLookahead);
        AffectorData& entry = _Affectors[index];
        if (!entry.TransformCmp || entry.IsDead()) {
            continue;
        }
        // Avoidance reads them next, and the lines come while the other entries are checked.
        if (const ActorNavigationController* const neighbour = entry.AffectorNavContr.Get()) {
            neighbour->PrefetchForNeighbours();
        }
        if (kept != index) {
            _Affectors[kept] = std::move(entry);
        }
        ++kept;
    }
    _Affectors.erase(_Affectors.begin() + static_cast<std::ptrdiff_t>(kept), _Affectors.end());
}

void ActorNavigationController::Simulate(float deltaTime) {
    // Must come before avoidance, which reads the list.
    ForgetGoneNeighbours();
    Navigation.Update();
    if (Navigation.IsReachGoal()) {
        _LastMovementResult = MovementResult::CannotMove;
    } else {
        Avoidance.Update(_Affectors);
        MoveValidator.Update(Navigation);
        _LastMovementResult = MoveValidator.LastMovementResult;
    }

    if (_IsStopped) {
        _LastMovementResult = MovementResult::CannotMove;
    } else {
        Steer();
    }
    // Runs for a stopped agent too, since braking and turning on the spot happen in there.
    const MovementResult bodyResult = MoveController().Simulate(deltaTime);
    // The body's result counts only if nothing earlier objected.
    if (_LastMovementResult == MovementResult::Ok) {
        _LastMovementResult = bodyResult;
    }
}

void ActorNavigationController::Steer() {
    ActorMoveController& body = MoveController();
    const Vector3 position = GetTransform().Position();
    // The slowdown is the avoidance speed divided by the walking speed, so the product is the
    // speed that avoidance chose: 2 m/s times 0.5 gives 1 m/s.
    body.Speed = _WalkSpeed * Avoidance.AvoidanceSlowDown;
    body.AngularSpeed = Config().AngularVelocityDeg;
    // With a target radius of 0.2 m the point lies 0.22 m ahead. A zero direction puts it at the
    // agent itself, which the body takes as reached, and it brakes.
    body.MoveTo(position + Avoidance.AvoidDirNorm * (Config().TargetRadius * SteeringLead), false);

    if (GetActor().IsPlayer()) {
        body.AvoidanceDir = Avoidance.AvoidDirNorm;
        if (ActorMoveController::IsTooShort(Avoidance.AvoidDirNorm)) {
            // Halts the player at once and faces it towards the path. `_IsStopped` stays false, so
            // the next frame tries to walk again.
            body.StopAndRotate(position + Navigation.TargetDir, true);
        }
    }
}

void ActorNavigationController::WhenLateUpdated() {
    if (!_MoveController) {
        return;
    }
    // Comes first, while the result is still that of the movement update.
    DetectBeingStuck();
    // A request sets both flags and this update clears the second. A frame without a new request
    // then finds only the first one set and reports the end once.
    if (_PrevMoveInDir && !_CurrMoveInDir) {
        _LastMovementResult = MovementResult::MoveInDirectionDone;
        _PrevMoveInDir = false;
    }
    _CurrMoveInDir = false;
}

void ActorNavigationController::DetectBeingStuck() {
    // `Simulate` reports `CannotMove` for a stopped agent, so standing on purpose doesn't run the
    // timer.
    const bool isResting = _LastMovementResult == MovementResult::Ok && MoveController().CurrSpeedMag() < RestingSpeed;
    _NoMovementTimer = isResting ? _NoMovementTimer + Time::DeltaTime() : 0.0f;
    if (_NoMovementTimer <= StuckSeconds) {
        return;
    }
    _NoMovementTimer = 0.0f;
    // Switched before the new path is requested, so that the request already sees the other
    // offset.
    Navigation.InvertLaneOffset = !Navigation.InvertLaneOffset;
    if (const std::optional<Vector3> goal = Navigation.PathQueryGoal()) {
        MoveToGoal(*goal, EMovementFlags::RecalculatePath, false);
    }
}

} // namespace Vantreel
