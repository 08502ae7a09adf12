#pragma once

#include "framework/types/SkillNumber.h"
#include "game/operations/OperationConfig.h"

namespace Vantreel {

ENUM(EDamageMode, Normal, PercentFromTargetMaxHealth, PercentFromTargetCurrentHealth);
/// Damage beyond what the kill took can be stored on the originator, and dealt by a later operation.
ENUM(EOverkillDamage, Ignore, Store, Use);

/// Deals one hit to the target, and runs on it.
class DamageConfig final : public OperationConfig {
    REFLECTED(DamageConfig, OperationConfig);

public:
    /// `Default` takes the context's.
    DamageType Type = DamageType::Default;
    /// The skill with which the target dies of this hit.
    SkillTag DeathTag = SkillTag::None;
    bool InstantKill = false;
    bool HeavyDamage = false;
    bool MediumHitAnimation = false;
    EDamageMode DamageMode = EDamageMode::Normal;
    /// Health points, or a fraction in the percent modes.
    SkillNumber Amount{1.0f};
    EOverkillDamage OverkillDamage = EOverkillDamage::Ignore;

    /// A shared instance for code that deals damage itself. Reset and fill it before each use.
    static Ref<DamageConfig> Default();
    static SkillTag DamageTypeToDeathTag(DamageType type);

    /// Keeps `MediumHitAnimation` and `OverkillDamage`.
    void ResetDamageConfig();

private:
    void Apply(const OperationContext& context) override;
    void HandleOverkill(const OperationContext& context);
};

/// Hits the level's destructible and hittable objects around a point.
class DamageEnvironmentConfig final : public OperationConfig {
    REFLECTED(DamageEnvironmentConfig, OperationConfig);

public:
    ENUM(EPosition, None, Originator, Target, SkillAimTarget, Self, LastSelf);

    /// `None`, `SkillAimTarget` and a missing actor all stand for the aim position.
    EPosition Position = EPosition::None;
    float Radius = 1.0f;
    /// Metres in front of the actor.
    float FowardOffset = 0.0f;

private:
    void Apply(const OperationContext& context) override;
    Ref<Actor> CenterActor(const OperationContext& context) const;
};

} // namespace Vantreel
