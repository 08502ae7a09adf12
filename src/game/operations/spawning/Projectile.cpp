/*
 * Flies a spawned projectile along a thrown path, lets it ride on an attachment point, or leaves
 * it where it is. Spawning fills `_Flight` with the config, the context and the lists still to be
 * sent; each update then takes one step, sweeps it for actors and the level, and decides whether
 * to despawn. A list is cleared from `_Flight` when it must not be sent again, which leaves the
 * config untouched for other shots.
 */
#include "game/operations/spawning/Projectile.h"

#include "framework/effects/AttachmentPoint.h"
#include "framework/math/CurveUtils.h"
#include "framework/math/Vector3Helper.h"
#include "game/skills/Skill.h"
#include "game/skills/SkillEffectUtil.h"
#include "game/skills/SkillUtils.h"

namespace Vantreel {

namespace {

float DrawSpeedOrDistance(const SkillNumber& number, const OperationContext& context) {
    constexpr float Min = 0.01f;
    constexpr float Max = 1000.0f;
    // The lower bound keeps a speed of 0 from becoming a division by zero in `SetUpTrajectory`; it
    // is raised to 0.01, and 5000 is cut to 1000.
    return Math::Clamp(number.Random(context.BoostLevel()), Min, Max);
}

// The level of the skill comes before that of the originator; with neither it is 0.
int LevelOfShot(const OperationContext& context) {
    if (context.UsedSkill) {
        return context.UsedSkill->Level;
    }
    return context.Originator ? context.Originator->Level() : 0;
}

} // namespace

REFLECT(ProjectileConfig, type) {
    type.FIELD(FlyVFX).FIELD(AddToActiveActorsList);
}

void ProjectileConfig::OnPreload() {
    Super::OnPreload();
    SkillEffectUtil::Preload(FlyVFX);
}

REFLECT(Projectile, type) {}

void Projectile::WhenEnabled() {
    if (GetProjectileConfig()->AddToActiveActorsList) {
        Super::WhenEnabled();
    }
}

// The spawn arguments must be present. The flight is set up before the effect is played, because
// sticking moves the projectile to its attachment point and the effect starts at the current
// position.
void Projectile::OnSpawn() {
    Super::OnSpawn();
    const SkillSpawnedArgs& args = GetSkillSpawnedArgs().value();
    SetLevelIndex(LevelOfShot(args.OpContext));
    StartFlight(args);

    SkillEffectUtil::Play(
        _FlyVFX, GetProjectileConfig()->FlyVFX,
        {.EffectPosition = Position(), .Originator = args.OpContext.Originator, .LastSelf = this, .Self = this});
    GetSceneObject().SetActive(true);
    SetIsVisible(true);
}

void Projectile::OnDespawned(bool fromOnDestroy) {
    Super::OnDespawned(fromOnDestroy);
    _FlyVFX.Stop(true);
}

void Projectile::OnHitZombieShield() {
    // Without a config no flight has been set up, and there is nothing to stop.
    if (_Flight.Config && !_Flight.Config->PenetrateShields) {
        Despawn(false);
    }
}

void Projectile::StartFlight(const SkillSpawnedArgs& args) {
    const OperationContext& context = args.OpContext;
    const Ref<SpawnProjectileConfig> config = args.Config->ActorType.Cast<SpawnProjectileConfig>();
    const float radius = config->TouchRadiusOverride > 0.0f ? config->TouchRadiusOverride : Radius();
    // Replaces the whole flight, so progress, followed point and target of an earlier one do not
    // carry over.
    _Flight = {
        .Config = config,
        .Context = context,
        .Sweeper = {radius, config->BlockedByLevel, context.LastSelf()},
        .Penetration = {config->Penetration.RandomInt(context.BoostLevel()), config->PenetrationIgnoreFilter.Compile()},
        .OnTouch = config->OnTouch,
        .OnBlocked = config->OnBlocked,
        .OnReachedEnd = config->OnReachedEnd,
    };
    // The target is stored only together with a list to send. Otherwise it stays empty, and `Meet`
    // treats the aimed-at actor like any other.
    if (config->Direction == ESkillDirection::ToActor && config->OnReachedActor &&
        !config->OnReachedActor->Operations.empty()) {
        _Flight.OnReachedActor = config->OnReachedActor;
        _Flight.OnReachedActorTarget = context.Get(config->Actor);
    }

    if (config->MovementType == EProjectileMovementType::Trajectory) {
        SetUpTrajectory();
    } else if (config->MovementType == EProjectileMovementType::StickToAttachmentPoint) {
        SetUpSticking(*args.Config);
    }
}

// The start and the distance must be set before `CalculatePathEnd` reads them. Only the horizontal
// length counts for the time: 10 m across at a speed of 5 takes 2 s, however much the path climbs.
void Projectile::SetUpTrajectory() {
    const float speed = DrawSpeedOrDistance(_Flight.Config->Speed, _Flight.Context);
    _Flight.DesiredDistance = DrawSpeedOrDistance(_Flight.Config->Distance, _Flight.Context);
    _Flight.PathFrom = Position();
    _Flight.PathTo = CalculatePathEnd();
    _Flight.Duration = Vector3Helper::LengthXZ(_Flight.PathTo - _Flight.PathFrom) / speed;
}

void Projectile::SetUpSticking(const SpawnActorConfig& spawnConfig) {
    const Ref<Actor> shooter = _Flight.Context.LastSelf();
    // Without a shooter or a named point, the projectile stays where it was spawned.
    if (!shooter || spawnConfig.AttachmentPoints.empty()) {
        return;
    }
    _Flight.FollowedPoint = shooter->FindAttachmentPoint(spawnConfig.AttachmentPoints.front());
    if (const Ref<AttachmentPoint> point = _Flight.FollowedPoint) {
        GetTransform().SetPositionAndRotation(point->Position(), point->Rotation());
    }
}

/// Without a direction, that is the start.
Vector3 Projectile::CalculatePathEnd() const {
    const SpawnProjectileConfig& config = *_Flight.Config;
    const Vector3 from = _Flight.PathFrom;
    const auto direction =
        SkillUtils::CalculateDirection(from, GetTransform().Forward(), config.Direction, config.Actor, _Flight.Context);
    Vector3 end = from + direction.value_or(Vector3::Zero) * _Flight.DesiredDistance;
    if (!config.Overshoot) {
        end =
            SkillUtils::ClampToAim(from, end, config.Direction, config.Actor, _Flight.Context, _Flight.Sweeper.Radius);
    }
    // A flat path ends at the height of its start, even if the aim lies higher or lower.
    return config.Flat ? end.WithY(from.y) : end;
}

void Projectile::WhenUpdated() {
    Super::WhenUpdated();
    if (IsDespawned() || IsExpired() || !_Flight.Config) {
        return;
    }

    const Vector3 from = Position();
    const Step step = Advance();
    bool willDespawn = step.ReachedEnd;
    // The final position is set before the lists are sent, so that their operations find the
    // projectile at its end. The sweep below still covers the last step from `from`.
    if (step.ReachedEnd) {
        GetTransform().SetPositionAndRotation(step.Position, step.Rotation);
        ReachEnd();
    }

    _Flight.Sweeper.Cast(from, step.Position);
    for (const Ref<Actor>& actor : _Flight.Sweeper.DetectingActors) {
        // `Meet` stands first in the condition, since it has to run even when the projectile is
        // already due to despawn.
        willDespawn = Meet(actor) || willDespawn;
        if (willDespawn) {
            break;
        }
    }
    // If an actor has just blocked the projectile, its list is already cleared and the level does
    // not send it a second time.
    if (_Flight.Sweeper.DetectedLevel()) {
        Block();
        willDespawn = true;
    }

    // A projectile stopped on its way stays where the frame began; only an unhindered one takes
    // the step.
    if (willDespawn) {
        Despawn(false);
    } else {
        GetTransform().SetPositionAndRotation(step.Position, step.Rotation);
    }
}

Projectile::Step Projectile::Advance() {
    if (const Ref<AttachmentPoint> point = _Flight.FollowedPoint) {
        return {point->Position(), point->Rotation()};
    }
    Step step{Position(), Rotation()};
    if (_Flight.Config->MovementType != EProjectileMovementType::Trajectory) {
        return step;
    }

    // The path bends after a moving actor, but its start and duration stay those of the launch. A
    // flight of 2 s still takes 2 s when the actor runs away; the projectile just gets faster.
    if (_Flight.Config->Direction == ESkillDirection::ToActor) {
        _Flight.PathTo = CalculatePathEnd();
        step.Rotation = Quaternion::FromToRotation(Vector3::Forward, _Flight.PathTo - _Flight.PathFrom);
    }
    // With a duration of 2 s, a frame of 0.1 s advances the progress by 0.05. A path without
    // horizontal length has a duration of 0 and is completed in one step.
    const float advance = _Flight.Duration > 0.0f ? Time::DeltaTime() / _Flight.Duration : 1.0f;
    _Flight.PathProgress = std::min(_Flight.PathProgress + advance, 1.0f);
    step.Position =
        CurveUtils::SineThrow(_Flight.PathFrom, _Flight.PathTo, _Flight.PathProgress, _Flight.Config->Curviness);
    step.ReachedEnd = _Flight.PathProgress >= 1.0f;
    return step;
}

/// A despawn skill keeps the projectile at its end for several frames, and still the list is sent only once.
void Projectile::ReachEnd() {
    OperationConfigStatics::Send(std::exchange(_Flight.OnReachedEnd, nullptr), _Flight.Context.SetTarget(this));
    if (ActorStatic::IsSetAndAlive(_Flight.OnReachedActorTarget)) {
        ReachActor();
    }
}

// Reached from the end of the path or from a sweep that meets the target, whichever comes first.
// The list is taken out before it is sent, so the second caller has none left.
void Projectile::ReachActor() {
    OperationConfigStatics::Send(std::exchange(_Flight.OnReachedActor, nullptr),
                                 _Flight.Context.SetTarget(_Flight.OnReachedActorTarget));
}

bool Projectile::Meet(Ref<Actor> actor) {
    // The living target gets `OnReachedActor` in place of `OnTouch`, and does not stop the flight
    // or use up penetration.
    if (actor == _Flight.OnReachedActorTarget && ActorStatic::IsSetAndAlive(actor)) {
        ReachActor();
        return false;
    }

    const SpawnProjectileConfig& config = *_Flight.Config;
    bool stops = false;
    if (config.TouchFilter.Compile()->Passes(actor, _Flight.Context)) {
        OperationConfigStatics::Send(_Flight.OnTouch, _Flight.Context.SetTarget(actor));
        // Penetration is counted for trajectories alone; a projectile that sticks or stands still
        // can go on touching. The touch has already been sent, so the last actor gets it too.
        if (config.MovementType == EProjectileMovementType::Trajectory &&
            !_Flight.Penetration.TryPenetrate(actor, _Flight.Context)) {
            StopHitting();
            stops = true;
        }
    }
    // An actor can be touched and block at once. If the touch used up the penetration, `OnBlocked`
    // is already cleared and is not sent here.
    if (config.BlockFilter.Compile()->Passes(actor, _Flight.Context)) {
        Block();
        stops = true;
    }
    return stops;
}

void Projectile::Block() {
    OperationConfigStatics::Send(_Flight.OnBlocked, _Flight.Context);
    StopHitting();
}

// Keeps a projectile that lingers for its despawn skill from hitting or being blocked again.
// `OnReachedEnd` is left in place.
void Projectile::StopHitting() {
    _Flight.OnTouch = nullptr;
    _Flight.OnBlocked = nullptr;
}

} // namespace Vantreel
