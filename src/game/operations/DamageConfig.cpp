/*
 * Deals damage to a living target or to the level's objects around a point. A hit on an actor
 * first settles its overkill, which may store damage on the originator or replace this config's
 * `Amount`, and then goes to the target's `TakeDamage`. Environment damage picks a centre and
 * leaves the search for objects to `DamagableObjectManager`.
 */
#include "game/operations/DamageConfig.h"

#include "game/actors/Actor.h"
#include "game/level/DamagableObjectManager.h"

namespace Vantreel {

REFLECT(DamageConfig, type) {
    type.FIELD(Type).FIELD(DeathTag).FIELD(InstantKill).FIELD(HeavyDamage).FIELD(MediumHitAnimation);
    type.FIELD(DamageMode).FIELD(Amount).FIELD(OverkillDamage);
}

// Created on the first call. Every caller gets the same object, with whatever values the last one
// left in it.
Ref<DamageConfig> DamageConfig::Default() {
    static Ref<DamageConfig> instance;
    if (!instance) {
        instance = Create<DamageConfig>();
    }
    return instance;
}

SkillTag DamageConfig::DamageTypeToDeathTag(DamageType type) {
    switch (type) {
    case DamageType::Physical:
        return SkillTag::DeathByPhysical;
    case DamageType::Fire:
        return SkillTag::DeathByFire;
    case DamageType::Ice:
        return SkillTag::DeathByIce;
    case DamageType::Electricity:
        return SkillTag::DeathByElectricity;
    case DamageType::Acid:
        return SkillTag::DeathByAcid;
    case DamageType::Explosion:
        return SkillTag::DeathByExplosion;
    case DamageType::Hole:
        return SkillTag::DeathByHole;
    default:
        return SkillTag::None;
    }
}

void DamageConfig::ResetDamageConfig() {
    Type = DamageType::Default;
    DeathTag = SkillTag::None;
    InstantKill = false;
    HeavyDamage = false;
    DamageMode = EDamageMode::Normal;
    Amount.Set(1.0f);
}

void DamageConfig::Apply(const OperationContext& context) {
    const Ref<Actor> target = context.Target();
    if (ActorStatic::IsNullOrDead(target)) {
        return;
    }
    // Must precede the hit: `Store` needs the health from before it, and `Use` sets the `Amount`
    // that the hit then deals.
    HandleOverkill(context);
    target->TakeDamage(*this, context.RunOn(target));
}

void DamageConfig::HandleOverkill(const OperationContext& context) {
    const Ref<Actor> originator = context.Originator;
    if (OverkillDamage == EOverkillDamage::Store) {
        // An amount of 50 against 30 health stores 20. An amount that doesn't exceed the health
        // leaves an earlier stored value in place.
        const float overflow = Amount.Single(0) - context.Target()->Health();
        if (overflow > 0.0f && originator) {
            originator->SetOverflowDamage(overflow);
        }
    } else if (OverkillDamage == EOverkillDamage::Use) {
        // Writes to the config itself, so the value outlasts this hit until the next one sets it
        // again. Without an originator the amount is 0.
        Amount.Set(originator ? originator->OverflowDamage() : 0.0f);
    }
}

REFLECT(DamageEnvironmentConfig, type) {
    type.FIELD(Position).FIELD(Radius).FIELD(FowardOffset);
}

void DamageEnvironmentConfig::Apply(const OperationContext& context) {
    const Ref<Actor> actor = CenterActor(context);
    // With an offset of 2, an actor at (1, 0, 1) facing (0, 0, 1) puts the centre at (1, 0, 3).
    // The aim position gets no offset.
    const Vector3 center =
        actor ? actor->Position() + actor->GetTransform().Forward() * FowardOffset : context.SkillAimPosition;
    DamagableObjectManager::TakeDamage(center, context, Radius);
}

Ref<Actor> DamageEnvironmentConfig::CenterActor(const OperationContext& context) const {
    switch (Position) {
    case EPosition::Originator:
        return context.Originator;
    case EPosition::Target:
        return context.Target();
    case EPosition::Self:
        return context.Self();
    case EPosition::LastSelf:
        return context.LastSelf();
    default:
        return nullptr;
    }
}

} // namespace Vantreel
