#pragma once

#include "engine/physics/PhysicsListeners.h"
#include "game/navigation/ActorMoveController.h"
#include "game/navigation/AvoidanceModule.h"
#include "game/navigation/NavigationModule.h"
#include "game/navigation/NeighbourStorage.h"

namespace Vantreel {

/// Watches an agent's steps, and remembers where it last stood on free ground.
class MovementValidationModule {
public:
    MovementResult LastMovementResult = MovementResult::Ok;
    bool IsTargetReachable = true;

    explicit MovementValidationModule(ActorNavigationController& owner) : _ActorNavCtr(owner) {}

    void Update(NavigationModule& navigation);
    void Reset() { IsTargetReachable = true; }

private:
    ActorNavigationController& _ActorNavCtr;
};

/// Moves an agent: each frame it follows the path, avoids walls and neighbours, and steers the body. The neighbours are
/// the agents whose navigation triggers overlap its own.
class ActorNavigationController final : public SceneBehaviour, public IAgentMovement, public ITriggerListener {
    REFLECTED(ActorNavigationController, SceneBehaviour);

public:
    NavigationModule Navigation{*this};
    MovementValidationModule MoveValidator{*this};
    AvoidanceModule Avoidance{*this};

    float SpeedInMeterPerSec() const override;
    void SetSpeedInMeterPerSec(float speed) override { _WalkSpeed = speed; }
    void SetLane(Ref<ZombieLane> lane) override { Navigation.SetLane(lane); }
    MovementResult LastResult() const override { return _LastMovementResult; }
    MovementResult MoveToGoal(Vector3 destination, EMovementFlags flags, bool continueMoving) override;
    /// Must be asked for in every frame; the frame after the last request ends in `MoveInDirectionDone`.
    MovementResult MoveInDirection(Vector3 direction, EMovementFlags flags) override;
    bool GetStatusInfo(StatusInfo info) override;
    void StopAndRotate(Vector3 rotationTarget, EMovementFlags flags) override;
    void Stop(EMovementFlags flags) override;
    void UpdateMovement() override;

    /// `offset` is in the chased actor's own space. `OutOfRange` changes nothing.
    MovementResult ChaseTarget(Actor& actor, float maxChasePathLen, Vector3 offset = {});

    /// Throws before the component was created.
    ActorMoveController& MoveController() { return _MoveController.value(); }
    const ActorMoveController& MoveController() const { return _MoveController.value(); }
    Actor& GetActor() const;
    const MovementConfig& Config() const { return *_Config; }
    std::span<const AffectorData> Affectors() const { return _Affectors; }

    bool IsStopped() const { return _IsStopped; }
    float WalkSpeed() const { return _WalkSpeed; }
    Vector3 LastValidPosition() const { return Navigation.LastValidPosition; }
    float Radius() const;
    /// The instance id, kept beside the velocity.
    int AgentInstanceId() const { return _AgentInstanceId; }
    /// Asks the cache for what the agents around read of this one in every frame: the move controller's transform and
    /// velocity, which end it within 48 bytes before the actor, the actor and the instance id.
    void PrefetchForNeighbours() const {
        __builtin_prefetch(reinterpret_cast<const char*>(&_Actor) - 48);
        __builtin_prefetch(&_AgentInstanceId);
    }
    /// The body's place, which avoidance reads after the move controller's end.
    void PrefetchBody() const {
        if (_MoveController) {
            _MoveController->PrefetchBody();
        }
    }
    /// Of the navigation trigger.
    float CollisionDetectionRadius() const;

    ~ActorNavigationController() override;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenLateUpdated() override;
    void WhenTriggerEntered(Collider& other) override;
    void WhenTriggerExited(Collider& other) override;

    void CreateNavigationTrigger();
    /// Ends a move request: the agent walks unless there is no reason to.
    MovementResult StartUnlessArrived();
    void ReissueGoalIfAsked(EMovementFlags flags);
    void Simulate(float deltaTime);
    /// Drops the neighbours that have gone or died, in the order of the list.
    void ForgetGoneNeighbours();
    void Steer();
    void DetectBeingStuck();

    Ref<MovementConfig> _Config;
    /// Its velocity and transform lie at its end, and with them what else the agents around read of this one in
    /// every frame, so that a neighbour takes them from one place.
    std::optional<ActorMoveController> _MoveController;
    mutable Ref<Actor> _Actor;
    int _AgentInstanceId = InstanceId();
    /// In the order in which they came.
    std::pmr::vector<AffectorData> _Affectors{&NeighbourStorage::Shared()};
    /// Bytes of the shared storage's room that this agent promised when it was made.
    std::size_t _PromisedNeighbourBytes = 0;
    MovementResult _LastMovementResult = MovementResult::Ok;
    /// Metres per second.
    float _WalkSpeed = 2.0f;
    /// Seconds spent at rest although nothing is wrong.
    float _NoMovementTimer = 0.0f;
    bool _IsStopped = true;
    bool _PrevMoveInDir = false;
    bool _CurrMoveInDir = false;
};

} // namespace Vantreel
