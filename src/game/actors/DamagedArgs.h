#pragma once

#include "game/actors/DamageType.h"
#include "game/operations/OperationContext.h"

namespace Vantreel {

class Actor;
class DamageConfig;

/// One hit, as the damage, death and coma callbacks hear of it.
struct DamagedArgs {
    Ref<DamageConfig> Config;
    OperationContext OpContext;
    /// Resolved, so never `Default`.
    Vantreel::DamageType DamageType = Vantreel::DamageType::Default;
    /// Before the three factors.
    float BaseDamage = 0.0f;
    float DamageBonusMul = 0.0f;
    float DamageTypeResistanceMul = 0.0f;
    float HeroDamageResistanceMul = 0.0f;
    /// What was subtracted from the health, and what the health really lost within its limits.
    float Damage = 0.0f;
    float HealthChange = 0.0f;
    bool Died = false;
    bool NoAnimations = false;
    bool IgnoreHeavyHit = false;

    /// The attacker, if there is one.
    Ref<Actor> GetOriginatorActor() const { return OpContext.Originator; }
};

} // namespace Vantreel
