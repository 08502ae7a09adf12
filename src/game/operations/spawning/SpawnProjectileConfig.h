#pragma once

#include "game/operations/ActorFilter.h"
#include "game/operations/spawning/SpawnActorConfig.h"

namespace Vantreel {

ENUM(EProjectileMovementType, Trajectory, StickToAttachmentPoint, Static);

/// How a spawned projectile flies, and what it does to whatever it meets.
class SpawnProjectileConfig final : public SpawnActorTypeConfig {
    REFLECTED(SpawnProjectileConfig, SpawnActorTypeConfig);

public:
    static constexpr int CurrentVersion = 1;

    int Version = CurrentVersion;
    EProjectileMovementType MovementType = EProjectileMovementType::Trajectory;
    ESkillDirection Direction = ESkillDirection::DontChange;
    /// The flight ends at the height at which it began.
    bool Flat = false;
    /// Whom the actor-based directions mean.
    EContextActor Actor = EContextActor::LastSelf;
    /// Fly on past the aim position or the actor.
    bool Overshoot = false;
    /// Metres per second over the ground.
    SkillNumber Speed{1.0f};
    SkillNumber Distance{100.0f};
    /// 0 is straight and 1 a high arc.
    float Curviness = 0.0f;
    /// How many touched actors it passes; -1 is all.
    SkillNumber Penetration{-1.0f};
    ActorFilter PenetrationIgnoreFilter = DefaultFilters::NonePass();
    bool PenetrateShields = false;
    bool BlockedByLevel = true;
    ActorFilter BlockFilter = DefaultFilters::NonePass();
    Ref<OperationList> OnBlocked;
    ActorFilter TouchFilter = DefaultFilters::OnlyZombies();
    /// Replaces the projectile's radius when it is above 0.
    float TouchRadiusOverride = 0.0f;
    /// The target is the touched actor.
    Ref<OperationList> OnTouch;
    /// For the actor of a `ToActor` flight, which is then neither touched nor blocking.
    Ref<OperationList> OnReachedActor;
    /// The target is the projectile.
    Ref<OperationList> OnReachedEnd;

    void GetChildOperations(OperationConfig::List& result) const override;
    bool Verify(const SpawnActorConfig& config) const override;
    bool UsePooling() const override { return true; }
};

} // namespace Vantreel
