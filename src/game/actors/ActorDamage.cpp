/*
 * Carries an actor's health from a hit to coma, death or revival. TakeDamage fills DamagedArgs,
 * lets OnTakeDamagePreprocess alter or reject the hit, computes the damage, lowers the health and
 * reports it, and only then handles a fall. At zero health _RemainingRevives decides between coma
 * and death, and _Fall remembers what was handled, so callbacks that deal damage themselves can't
 * trigger it twice. Heal leads back out of coma through Revive, and SetHealth resets _Fall once
 * health is above zero.
 */
#include "game/actors/Actor.h"

#include "framework/content/GameObjectPool.h"
#include "game/actors/ActorConfig.h"
#include "game/actors/hero/Hero.h"
#include "game/actors/zombie/Zombie.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/actors/zombie/ZombieKillEffectManager.h"
#include "game/operations/DamageConfig.h"
#include "game/session/GameMain.h"
#include "game/skills/VerticalProgression.h"
#include "metagame/island/GameModeConfig.h"

#include <optional>

namespace Vantreel {

namespace {

constexpr float PickupDropHeight = 1.0f;
constexpr const char* UnknownDamageType = "Unknown damage type.";

/// The buffed values that raise a damage type's hits and soften them; a type no buff touches has none.
struct DamageTypeBuffs {
    EBuffableValue Bonus;
    EBuffableValue Resistance;
};

// Types without buffs give no value, which callers treat as a bonus or resistance of 0. A value
// outside the enum throws.
std::optional<DamageTypeBuffs> BuffsOf(DamageType damageType) {
    switch (damageType) {
    case DamageType::Physical:
        return DamageTypeBuffs{EBuffableValue::PhysicalDamageBonus, EBuffableValue::PhysicalDamageResistance};
    case DamageType::Fire:
        return DamageTypeBuffs{EBuffableValue::FireDamageBonus, EBuffableValue::FireDamageResistance};
    case DamageType::Ice:
        return DamageTypeBuffs{EBuffableValue::IceDamageBonus, EBuffableValue::IceDamageResistance};
    case DamageType::Electricity:
        return DamageTypeBuffs{EBuffableValue::ElectricDamageBonus, EBuffableValue::ElectricDamageResistance};
    case DamageType::Acid:
        return DamageTypeBuffs{EBuffableValue::AcidDamageBonus, EBuffableValue::AcidDamageResistance};
    case DamageType::Default:
    case DamageType::Explosion:
    case DamageType::Hole:
        return std::nullopt;
    default:
        throw ArgumentError(UnknownDamageType);
    }
}

// In the percent modes the amount is a fraction: 0.25 against a maximum health of 200 gives 50.
// The current-health mode uses the health before this hit.
float BaseDamageOf(const DamageConfig& config, const OperationContext& context, const Actor& victim) {
    const float amount = VerticalProgressionExtensions::GetProgression(config.Amount, context.UsedSkill);
    switch (config.DamageMode) {
    case EDamageMode::Normal:
        return amount;
    case EDamageMode::PercentFromTargetMaxHealth:
        return amount * victim.MaxHealth();
    case EDamageMode::PercentFromTargetCurrentHealth:
        return amount * victim.Health();
    }
    return 0.0f;
}

// The config's own type goes first, then the context's default, then Physical, so the result is
// never Default.
DamageType DamageTypeOf(const DamageConfig& config, const OperationContext& context) {
    if (config.Type != DamageType::Default) {
        return config.Type;
    }
    return context.DefaultDamageType != DamageType::Default ? context.DefaultDamageType : DamageType::Physical;
}

bool IsPlayerAgainstZombie(const Actor& one, const Actor& other) {
    return (one.IsPlayer() && other.IsZombie()) || (one.IsZombie() && other.IsPlayer());
}

bool IsEndFight() {
    const Ref<GameModeConfig> mode = GameMain::GameModeCfg();
    return mode && mode->GameMode == MissionGameMode::EndFight;
}

} // namespace

// A negative bonus factor is ignored: with a base of 100, a factor of 0.2 gives 120 and -0.5 still
// gives 100.
float Actor::MaxHealth() const {
    const ActorConfig& config = *Config();
    const float health =
        VerticalProgressionExtensions::GetProgression(config.Health, config, _Level, _BoostLevel, false);
    return health * (1.0f + std::max(0.0f, MaxHealthBonusFactor));
}

float Actor::NormalizedHealth() const {
    const float maxHealth = MaxHealth();
    // Avoids dividing by zero; without a positive maximum the actor reads as far above full
    // health.
    return maxHealth > 0.0f ? _Health / maxHealth : Math::MaxFloat;
}

// Health can't drop below _MinHealth, so a positive minimum keeps hits from felling the actor.
// Rising above zero clears _Fall, so that the next fall is handled afresh.
void Actor::SetHealth(float health) {
    _Health = Math::Clamp(health, _MinHealth, MaxHealth());
    if (_Health > 0.0f) {
        _Fall = EFall::None;
    }
}

// Stores an absolute amount: 50 percent of 200 is 100 and stays 100 if MaxHealth changes later.
// Current health is not adjusted until the next SetHealth.
void Actor::SetMinHealth(int percent) {
    _MinHealth = MaxHealth() * static_cast<float>(percent) / 100.0f;
}

bool Actor::IsIndestructible() const {
    return Config()->Indestructible;
}

bool Actor::InstantKillImmumity() const {
    return Config()->InstantKillImmumity;
}

bool Actor::IsDead() const {
    // Comes first, so an actor that has left or is inactive counts as dead even at full health or
    // when indestructible.
    if (HasLeft() || !ObjectActiveInHierarchy()) {
        return true;
    }
    if (_Health > 0.0f || IsIndestructible()) {
        return false;
    }
    return _RemainingRevives < 1 && _RemainingRevives != ActorConfig::InfiniteRevives;
}

// At zero health, one or more remaining revives, or InfiniteRevives, mean coma; with none left
// IsDead holds instead.
bool Actor::IsComa() const {
    return _Health <= 0.0f && _RemainingRevives != 0 && !IsIndestructible();
}

bool Actor::InCombat() const {
    return Time::GameTime() < _InCombatUntil;
}

void Actor::PutInCombat() {
    // Restarts the period rather than extending it; a duration of 0 means the actor is not in
    // combat at all.
    _InCombatUntil = Time::GameTime() + Config()->InCombatDuration;
}

float Actor::GetDamageTypeBonus(DamageType damageType) const {
    if (damageType == DamageType::Physical) {
        return GetPhysicalDamageBonus(); // also follows the attacker's health
    }
    const std::optional<DamageTypeBuffs> buffs = BuffsOf(damageType);
    return buffs ? GetBuffedValue(buffs->Bonus) : 0.0f;
}

float Actor::GetPhysicalDamageBonus() const {
    const float flat = GetBuffedValue(EBuffableValue::PhysicalDamageBonus);
    const float whenHealthy = GetBuffedValue(EBuffableValue::PhysicalDamageBonusBasedOnHealth);
    const float whenHurt = GetBuffedValue(EBuffableValue::PhysicalDamageBonusBasedOnRemainingHealth);
    // Without a positive maximum, NormalizedHealth returns a huge number that would blow up the
    // health-based parts.
    if ((whenHealthy == 0.0f && whenHurt == 0.0f) || MaxHealth() <= 0.0f) {
        return flat;
    }
    const float health = NormalizedHealth();
    // With flat 0.1, whenHealthy 0.4, whenHurt 0.2 and health at 0.75, the bonus is 0.1 + 0.3 +
    // 0.05 = 0.45.
    return flat + whenHealthy * health + whenHurt * (1.0f - health);
}

float Actor::GetDamageTypeResistance(DamageType damageType) const {
    const std::optional<DamageTypeBuffs> buffs = BuffsOf(damageType);
    return buffs ? GetBuffedValue(buffs->Resistance) : 0.0f;
}

void Actor::TakeDamage(DamageConfig& damageConfig, const OperationContext& opContext) {
    if (IsDead() || IsComa() || IsIndestructible()) {
        return;
    }
    // The factors start at 1, so any that SetDamageFactors leaves alone has no effect on the
    // product.
    DamagedArgs args{.Config = damageConfig,
                     .OpContext = opContext,
                     .DamageType = DamageTypeOf(damageConfig, opContext),
                     .BaseDamage = BaseDamageOf(damageConfig, opContext, *this),
                     .DamageBonusMul = 1.0f,
                     .DamageTypeResistanceMul = 1.0f,
                     .HeroDamageResistanceMul = 1.0f};
    if (!PreprocessDamage(args)) {
        return;
    }
    ComputeDamage(args);

    const float healthBefore = _Health;
    SetHealth(healthBefore - args.Damage);
    // The loss after clamping, which can differ from Damage: a hit of 50 on 30 health with a
    // minimum of 0 reports 30.
    args.HealthChange = healthBefore - _Health;
    args.Died = IsDead();
    ReportDamage(args);

    // The callbacks may have healed the actor, or felled it with a hit of their own.
    if (IsDead()) {
        DieOnce(args, args.GetOriginatorActor());
    }
    // _Fall is set before Coma runs, so nothing Coma calls can start it again for the same fall.
    if (IsComa() && _Fall == EFall::None) {
        _Fall = EFall::Coma;
        Coma(args);
    }
}

// Returning false drops the hit before health, combat state or callbacks are touched. A replaced
// base damage still goes through the factors in ComputeDamage.
bool Actor::PreprocessDamage(DamagedArgs& args) {
    TakeDamagePreprocessResult result;
    OnTakeDamagePreprocess(*args.Config, args.OpContext, args.DamageType, result);
    if (result.ReplaceBaseDamage) {
        args.BaseDamage = result.BaseDamage;
    }
    args.NoAnimations = result.NoAnimations;
    args.IgnoreHeavyHit = result.IgnoreHeavyHit;
    return !result.IgnoreCompletely;
}

void Actor::ComputeDamage(DamagedArgs& args) const {
    // An instant kill uses the current health as damage and leaves the factors at 1, so
    // resistances don't soften it. An immune victim takes the configured amount as a normal hit.
    if (args.Config->InstantKill && !InstantKillImmumity()) {
        args.BaseDamage = _Health;
    } else {
        SetDamageFactors(args);
    }
    args.Damage = args.BaseDamage * args.DamageBonusMul * args.DamageTypeResistanceMul * args.HeroDamageResistanceMul;

    // The hit is still reported with zero damage, so it puts both sides in combat and shows the
    // health bar.
    if (_InvincibleTimer > 0.0f) {
        args.Damage = 0.0f;
    }
    // Applied last and in both directions, so it scales instant kills as well.
    if (const Ref<Actor> attacker = args.GetOriginatorActor(); attacker && IsPlayerAgainstZombie(*this, *attacker)) {
        args.Damage *= GetDMRFactor();
    }
}

// A bonus of 0.5, a resistance of 0.2 and a hero resistance of 0.1 multiply to 1.5 * 0.8 * 0.9 =
// 1.08. Each factor stops at 0, as a negative one would turn damage into healing. The bonus needs
// a living attacker; the resistances don't.
void Actor::SetDamageFactors(DamagedArgs& args) const {
    const Ref<Actor> attacker = args.GetOriginatorActor();
    if (ActorStatic::IsSetAndAlive(attacker)) {
        args.DamageBonusMul = std::max(1.0f + attacker->GetDamageTypeBonus(args.DamageType), 0.0f);
    }
    args.DamageTypeResistanceMul = std::max(1.0f - GetDamageTypeResistance(args.DamageType), 0.0f);
    if (attacker.Is<Hero>()) {
        args.HeroDamageResistanceMul = std::max(1.0f - GetBuffedValue(EBuffableValue::HeroDamageResistance), 0.0f);
    }
}

// The victim's hook and callbacks run before the attacker's. The attacker is checked after them,
// because they may have killed it.
void Actor::ReportDamage(const DamagedArgs& args) {
    PutInCombat();
    OnTakeDamage(args);
    DamagedCBs(args);
    if (const Ref<Actor> attacker = args.GetOriginatorActor(); attacker && attacker->IsAlive()) {
        attacker->PutInCombat();
        attacker->DamagedOtherAsOriginatorCBs(args);
    }
}

void Actor::OnTakeDamage(const DamagedArgs&) {
    SetIsHealthbarEnabled(true);
}

void Actor::InstantDie(const DamagedArgs& args) {
    // The dead, and actors that have despawned, die no more.
    if (IsDead()) {
        return;
    }
    // Cleared before the health, so that zero health means death and not coma.
    _RemainingRevives = 0;
    SetHealth(0.0f);
    // The actor is its own originator, so its own type's VictimsGeneratePickups decides whether it
    // leaves a drop.
    DieOnce(args, this);
}

// Also lets an actor in coma go on to die, since only an earlier Death blocks the call. The flag
// is set before Die, so its callbacks can't start a second death.
void Actor::DieOnce(const DamagedArgs& args, Ref<Actor> originator) {
    if (std::exchange(_Fall, EFall::Death) != EFall::Death) {
        Die(args, originator);
    }
}

// DyingCBs run while skills and buffs are still active, DiedCBs after they have been stopped. The
// originator hears of the kill last, and only if it is still alive.
void Actor::Die(const DamagedArgs& args, Ref<Actor> originator) {
    CheckZombieKillEffect(originator);
    DyingCBs(args);
    if (originator && originator->Config()->Type->VictimsGeneratePickups) {
        CreatePickupDrop();
    }
    InterruptSkills(ESkillInterruptFlags::Death, true);
    StopBuffs(false);
    SetIsHealthbarEnabled(false);
    SetIsTargetable(false);
    OnDeath(args);
    DiedCBs(args);
    if (originator && originator->IsAlive()) {
        originator->OnKilledOther(args);
        originator->KilledOtherAsOriginatorCBs(args);
    }
}

// Only a hero's kill of a zombie with a ZombieConfig counts.
void Actor::CheckZombieKillEffect(Ref<Actor> originator) {
    const Ref<Zombie> zombie = Ref(this).As<Zombie>();
    const Ref<ZombieConfig> config = Config().As<ZombieConfig>();
    if (!originator.Is<Hero>() || !zombie || !config) {
        return;
    }
    if (const Ref<ZombieKillEffectManager> effects = ZombieKillEffectManager::Instance()) {
        effects->CheckZombieKillEffect(*config, *zombie);
    }
}

void Actor::CreatePickupDrop() {
    if (Config()->PickupDrop.IsNullOrEmpty()) {
        return;
    }
    const Ref<SceneObject> pickup =
        GameObjectPool::TryAcquire(Config()->PickupDrop, Position() + Vector3::Up * PickupDropHeight);
    if (!pickup) {
        return;
    }
    pickup->SetActive(true);
    // Only a new copy spawns by itself.
    if (const Ref<Actor> actor = pickup->GetComponent<Actor>(); actor && !actor->IsPrespawn()) {
        actor->Spawn();
    }
}

// Unlike Die, this leaves the actor targetable and its health bar as it was.
void Actor::Coma(const DamagedArgs& args) {
    InterruptSkills(ESkillInterruptFlags::Coma, true);
    StopBuffs(false);
    OnComa();
    ComaCBs(args);
}

void Actor::Heal(float amount) {
    // In an end fight, a heal smaller than the full maximum doesn't lift an actor out of coma.
    if (IsDead() || (IsComa() && IsEndFight() && amount < MaxHealth())) {
        return;
    }
    // The real gain: a heal of 50 at 80 of 100 health yields 20. A gain of zero or less ends here
    // without callbacks.
    const float gained = Math::Clamp(_Health + amount, 0.0f, MaxHealth()) - _Health;
    if (gained <= 0.0f) {
        return;
    }
    // Must precede SetHealth, since IsComa is false once health is positive. OnRevive therefore
    // runs while health is still zero.
    if (IsComa()) {
        Revive();
    }
    SetHealth(_Health + gained);
    OnHeal(gained);
    HealedCBs(gained);
}

void Actor::Revive() {
    // InfiniteRevives is negative and so is never counted down.
    if (_RemainingRevives > 0) {
        --_RemainingRevives;
    }
    OnRevive();
}

} // namespace Vantreel
