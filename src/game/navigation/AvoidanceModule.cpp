#include "game/navigation/AvoidanceModule.h"

#include "game/actors/Actor.h"
#include "game/level/LevelInstance.h"
#include "game/navigation/ActorNavigationController.h"

namespace Vantreel {
namespace {

/// A blocked cell counts as a wall of this size, in metres, lying across the way to it.
constexpr float WallHalfLength = 1.5f;
constexpr float WallHalfDepth = 0.5f;

/// With this many neighbours an agent shrinks, so that it can squeeze through.
constexpr std::size_t CrowdAroundPlayer = 5;
constexpr std::size_t CrowdAroundAgent = 11;
constexpr float PlayerRadiusFactor = 0.25f;
constexpr float CrowdedPlayerRadiusFactor = 0.05f;
constexpr float CrowdedRadiusFactor = 0.5f;
/// Metres per second from which a neighbour counts with its whole radius.
constexpr float WalkingSpeed = 1.0f;

/// The cells next to an agent's, each a wall when blocked.
constexpr std::size_t MostWalls = 4;

/// With less than this left of its direction on both axes, the player stands.
constexpr float MinSlideComponent = 0.1f;
constexpr float MinSlideSpeedFactor = 0.7f;

/// The neighbours of the agent being steered, as its avoidance sees them. All agents share the list, as they share the
/// constraints.
std::vector<VelocityConstraints::Neighbour>& SharedNeighbours() {
    static std::vector<VelocityConstraints::Neighbour> neighbours;
    return neighbours;
}

Vector2 OnGround(Vector3 vector) {
    return {vector.x, vector.z};
}

/// The first edge faces the agent.
VelocityConstraints::Wall WallAt(Vector2 centre, Vector2 awayFromAgent) {
    const Vector2 along = Vector2(awayFromAgent.y, -awayFromAgent.x) * WallHalfLength;
    const Vector2 depth = awayFromAgent * WallHalfDepth;
    return {centre - along - depth, centre + along - depth, centre + along + depth, centre - along + depth};
}

} // namespace

AffectorData::AffectorData(Transform& trigger) : TransformCmp(trigger) {
    if (const Ref<Transform> parent = trigger.Parent()) {
        AffectorNavContr = parent->GetComponent<ActorNavigationController>();
        Owner = parent->GetComponent<Actor>();
    }
}

bool AffectorData::IsDead() const {
    // The trigger's parent matters only for a dead owner, so the trigger is read only then.
    return Owner && Owner->IsDead() && TransformCmp && TransformCmp->Parent();
}

void AvoidanceModule::Update(std::span<const AffectorData> affectors) {
    if (Time::DeltaTime() <= 0.0f) {
        return;
    }
    _Position = _ActorNavCtr.GetTransform().Position();
    const Vector2 velocity = CalculateAvoidanceVelocity(affectors);
    const float speed = velocity.Magnitude();
    if (!std::isfinite(speed)) {
        return;
    }

    const float walkSpeed = _ActorNavCtr.WalkSpeed();
    AvoidDirNorm = speed > 0.0f ? Vector3(velocity.x, 0.0f, velocity.y) / speed : Vector3::Zero;
    AvoidanceSlowDown = walkSpeed > 0.0f ? speed / walkSpeed : speed;
    if (_ActorNavCtr.GetActor().IsPlayer()) {
        Slide();
    }
}

VelocityConstraints& AvoidanceModule::Constraints() {
    static VelocityConstraints constraints;
    return constraints;
}

Vector2 AvoidanceModule::CalculateAvoidanceVelocity(std::span<const AffectorData> affectors) {
    VelocityConstraints& constraints = Constraints();
    // Every neighbour is an active actor, so the room grows only when the horde does, never as it piles up.
    const std::size_t mostNeighbours = std::max(affectors.size(), Actor::ActiveActors.size());
    constraints.Reserve(MostWalls + mostNeighbours);
    SharedNeighbours().reserve(mostNeighbours);
    constraints.Reset(OnGround(_ActorNavCtr.MoveController().CurrSpeed()));
    if (!_ActorNavCtr.GetActor().IsPlayer()) {
        CreateStaticOrcaLines();
    }
    CreateAgentOrcaLines(affectors);

    const float walkSpeed = _ActorNavCtr.WalkSpeed();
    return Constraints().Solve(OnGround(_ActorNavCtr.Navigation.TargetDir).Normalized() * walkSpeed, walkSpeed);
}

void AvoidanceModule::CreateStaticOrcaLines() {
    const Ref<LevelInstance> level = LevelInstance::Instance();
    if (!level) {
        return;
    }
    const MovementConfig& config = _ActorNavCtr.Config();
    const float radius = _ActorNavCtr.Radius() * config.StaticObstacleRadiusFactor;
    const CellPos cell = level->GetCell(_Position);
    for (const CellPos step : {CellPos(0, 1), CellPos(0, -1), CellPos(1, 0), CellPos(-1, 0)}) {
        if (level->IsBlocked(cell + step, config.BlockerLayer)) {
            const Vector2 centre = OnGround(level->GetCellWorldPos(cell + step) - _Position);
            Constraints().AddWall(WallAt(centre, Vector2(step.X, step.Z)), radius);
        }
    }
}

void AvoidanceModule::CreateAgentOrcaLines(std::span<const AffectorData> affectors) {
    const float ownRadius = OwnRadius(affectors.size());
    const float slowRadiusFactor = _ActorNavCtr.Config().OtherDynamicObstacleRadiusFactor;
    const int ownId = _ActorNavCtr.AgentInstanceId();
    // All neighbours are read before the first line is made, so that the loads of one overlap those of the next
    // instead of waiting behind the arithmetic of a line. Making a line changes nothing that is read.
    // The place and the actor of the neighbours a few ahead are asked for meanwhile: the ends of their move
    // controllers, which say where to find the place, were asked for when the neighbours were checked.
    const auto prefetch = [affectors](std::size_t index) {
        if (index < affectors.size()) {
            const AffectorData& affector = affectors[index];
            if (const ActorNavigationController* const other = affector.AffectorNavContr.Get()) {
                other->PrefetchBody();
            }
            if (const Actor* const owner = affector.Owner.Get()) {
                owner->PrefetchLife();
            }
        }
    };
    for (std::size_t index = 0; index < NeighbourLookahead; ++index) {
        prefetch(index);
    }
    std::vector<VelocityConstraints::Neighbour>& neighbours = SharedNeighbours();
    neighbours.clear();
    for (std::size_t index = 0; index < affectors.size(); ++index) {
        prefetch(index + NeighbourLookahead);
        const AffectorData& affector = affectors[index];
        const ActorNavigationController* const other = affector.AffectorNavContr.Get();
        if (!other) {
            continue;
        }
        // A neighbour's velocity, transform, actor and id lie side by side: the move controller's end and what follows.
        const ActorMoveController& body = other->MoveController();
        const Vector2 velocity = OnGround(body.CurrSpeed());
        const float radiusFactor = velocity.SqrMagnitude() < Math::Square(WalkingSpeed) ? slowRadiusFactor : 1.0f;
        const bool isOlder = ownId < other->AgentInstanceId();
        // Written in place, so that no copy from the stack waits for the radius just stored there.
        VelocityConstraints::Neighbour& neighbour = neighbours.emplace_back();
        neighbour.RelativePosition = OnGround(body.Body().Position() - _Position);
        neighbour.Velocity = velocity;
        neighbour.CombinedRadius = ownRadius + radiusFactor * other->Radius();
        neighbour.SeparatingDirection = isOlder ? Vector2::Right : Vector2::Left;
    }
    const float deltaTime = Time::DeltaTime();
    VelocityConstraints& constraints = Constraints();
    for (const VelocityConstraints::Neighbour& neighbour : neighbours) {
        constraints.AddNeighbour(neighbour, deltaTime);
    }
}

float AvoidanceModule::OwnRadius(std::size_t neighbourCount) const {
    const Actor& actor = _ActorNavCtr.GetActor();
    if (actor.IsPlayer()) {
        return actor.Radius() * (neighbourCount < CrowdAroundPlayer ? PlayerRadiusFactor : CrowdedPlayerRadiusFactor);
    }
    const float radius = actor.Radius() * _ActorNavCtr.Config().OwnDynamicObstacleRadiusFactor;
    return neighbourCount >= CrowdAroundAgent || actor.HasAggro() ? radius * CrowdedRadiusFactor : radius;
}

void AvoidanceModule::Slide() {
    const Ref<LevelInstance> level = LevelInstance::Instance();
    const auto runsIntoWall = [&](Vector3 axis) {
        const float share = Vector3::Dot(AvoidDirNorm, axis);
        const Vector3 ahead = _Position + axis * (Math::Sign(share) * _ActorNavCtr.Radius());
        return share != 0.0f && level &&
               level->IsBlocked(level->GetCell(ahead), _ActorNavCtr.Config().BlockerLayer, true);
    };
    const bool isBlockedInX = runsIntoWall(Vector3::Right);
    const bool isBlockedInZ = runsIntoWall(Vector3::Forward);
    const Vector3 free(isBlockedInX ? 0.0f : AvoidDirNorm.x, 0.0f, isBlockedInZ ? 0.0f : AvoidDirNorm.z);

    if (std::abs(free.x) < MinSlideComponent && std::abs(free.z) < MinSlideComponent) {
        AvoidDirNorm = Vector3::Zero;
        AvoidanceSlowDown = 0.0f;
    } else if (isBlockedInX || isBlockedInZ) {
        AvoidDirNorm = free.Normalized();
        AvoidanceSlowDown = Math::Lerp(MinSlideSpeedFactor, 1.0f, free.Magnitude());
    }
}

} // namespace Vantreel
