#pragma once

#include "framework/effects/EffectHandle.h"
#include "game/actors/Actor.h"
#include "game/actors/ActorConfig.h"
#include "game/operations/spawning/SpawnProjectileConfig.h"
#include "game/skills/SkillSweepingShape.h"

namespace Vantreel {

/// What all projectiles of one template have in common. Its radius is that of the sweep.
class ProjectileConfig final : public ActorConfig {
    REFLECTED(ProjectileConfig, ActorConfig);

public:
    /// Plays for as long as the projectile exists.
    WeakAssetReference FlyVFX;
    /// Lets searches for targets find the projectile.
    bool AddToActiveActorsList = false;

private:
    void OnPreload() override;
};

/// A pooled actor that flies, or sticks to its shooter, and sends operations to whatever it meets.
class Projectile final : public Actor {
    REFLECTED(Projectile, Actor);

public:
    Ref<ProjectileConfig> GetProjectileConfig() const { return Config().Cast<ProjectileConfig>(); }
    /// Ends the flight, unless it penetrates shields.
    void OnHitZombieShield();

private:
    /// Everything that belongs to one flight. A spawn makes it anew.
    struct Flight {
        Ref<SpawnProjectileConfig> Config;
        /// `Self` is the projectile and `LastSelf` its shooter.
        OperationContext Context;
        /// The one sweep serves touching, blocking actors and the level.
        SkillSweepingShape Sweeper;
        PenetrationCounter Penetration;
        // These four are dropped when they must not be sent again.
        Ref<OperationList> OnTouch;
        Ref<OperationList> OnBlocked;
        Ref<OperationList> OnReachedEnd;
        Ref<OperationList> OnReachedActor;
        Ref<Actor> OnReachedActorTarget;
        Ref<AttachmentPoint> FollowedPoint;
        float DesiredDistance = 0.0f;
        Vector3 PathFrom;
        Vector3 PathTo;
        /// Seconds, by the path as it was at the start.
        float Duration = 0.0f;
        float PathProgress = 0.0f;
    };
    /// Where one frame takes the projectile.
    struct Step {
        Vector3 Position;
        Quaternion Rotation;
        bool ReachedEnd = false;
    };

    void WhenEnabled() override;
    void WhenUpdated() override;
    void OnSpawn() override;
    void OnDespawned(bool fromOnDestroy) override;

    void StartFlight(const SkillSpawnedArgs& args);
    void SetUpTrajectory();
    void SetUpSticking(const SpawnActorConfig& spawnConfig);
    Vector3 CalculatePathEnd() const;
    Step Advance();
    void ReachEnd();
    void ReachActor();
    /// True when the actor ends the flight.
    bool Meet(Ref<Actor> actor);
    void Block();
    void StopHitting();

    Flight _Flight;
    EffectHandle _FlyVFX;
};

} // namespace Vantreel
