/*
 * Runs a buff from its constructor to `Deactivate`. Time and events are the two sources of its
 * operations: `Update` counts the timers and fires ticks, while handlers subscribed in `Listen`
 * filter what happens to the actors. Both go through `Trigger`, which applies the delay, the
 * cooldown and the trigger limit. `_Completed` is checked throughout, since sent operations can
 * end the buff in the middle of a step. The timers move only in `Update`, so it has to be called
 * once a frame.
 */
#include "game/actors/Buff.h"

#include "framework/core/SeededRandom.h"
#include "framework/types/ZSystemRandomExtension.h"
#include "game/actors/BuffCategoryConfig.h"
#include "game/actors/hero/Hero.h"
#include "game/operations/BuffConfig.h"
#include "game/operations/DamageConfig.h"
#include "game/skills/SkillEffectUtil.h"
#include "game/skills/VerticalProgression.h"

namespace Vantreel {

namespace {

using ETrigger = EBuffOperationTrigger;

SeededRandom delayRandom{23};

constexpr ECancelBuff AnyHit = ECancelBuff::Hit | ECancelBuff::HeavyHit;
// Bits 1 to 7, `Physical` to `Hole`. `Player`, `BasicAttack` and `Hero` lie above them and are
// tested separately.
constexpr auto AnyDamageType = static_cast<EDamageTypeFilter>(0xFE);

// A damage type with the number 3 gives 1 << 3 = 8, the bit of `Ice`.
EDamageTypeFilter FilterBitOf(DamageType damageType) {
    return static_cast<EDamageTypeFilter>(1 << ToInt(damageType));
}

bool IsBasicAttack(SkillTag tag) {
    return tag >= SkillTag::BasicAttack1 && tag <= SkillTag::BasicAttack4;
}

} // namespace

Buff::Buff(Actor& owner, std::uint64_t& activeBuffCategories, BuffConfig& config, const OperationContext& context)
    : _Actor(owner), _OpContext(context), _Config(config) {
    _OpContext.SetIsCausedByBuff(true);
    // An infinite buff keeps `_Duration` at infinity, so its age never passes it. Filling the
    // elapsed time in advance makes a `TickDuration` buff fire on its first active update instead
    // of one interval later.
    if (config.InfiniteDuration) {
        _ElapsedTickDuration = config.TickDuration;
    } else {
        _Duration = VerticalProgressionExtensions::GetProgression(config.Duration, context.UsedSkill);
    }

    // Ticks are paced by their own schedule and take no cooldown. Their initial delay is drawn
    // here once, whereas other triggers draw theirs in `Trigger`.
    if (config.Trigger != ETrigger::Tick && config.Trigger != ETrigger::TickDuration) {
        _TriggerCooldown = config.TriggerCooldown;
    } else if (config.InitialDelay.Max() > 0.0f) {
        _InitialTickDelayTimer = DrawInitialDelay();
    }
    _Ticks = std::max(1, config.Ticks.SingleInt(context.BoostLevel()));

    // Without a category the bit is 0, and merging it changes nothing.
    _CategoryBit = config.Category ? config.Category->EnumValue().RawValue() : 0;
    activeBuffCategories |= _CategoryBit;
    if (ActorStatic::IsSetAndAlive(context.Originator)) {
        _PushWatched = context.Originator.As<Agent>();
    }

    PlaySound();
    PlayVFX();
    if (config.SingleTrigger == ETrigger::Activate) {
        OperationConfigStatics::Send(config.SingleOperations, _OpContext);
    }
    if (config.Trigger == ETrigger::Activate) {
        Trigger(true);
    }
    // The trigger above may already have used up `MaxTriggerCount`. Subscribing after that would
    // leave handlers that no later `Deactivate` removes.
    if (!_Completed) {
        Listen(EListen::Start);
    }
}

// Start and stop evaluate the same conditions, so the config's triggers and flags must not change
// while the buff runs, or handlers stay subscribed.
void Buff::Listen(EListen listen) {
    const auto listenIf = [&](bool wanted, auto& event, auto handler) {
        if (wanted && listen == EListen::Start) {
            event += {this, handler};
        } else if (wanted) {
            event -= {this, handler};
        }
    };
    Actor& owner = *_Actor;

    const ETrigger trigger = _Config->Trigger;
    listenIf(trigger == ETrigger::Damaged, owner.DamagedCBs, &Buff::HandleDamagedCB);
    listenIf(trigger == ETrigger::Dying, owner.DyingCBs, &Buff::HandleDamagedCB);
    listenIf(trigger == ETrigger::Coma, owner.ComaCBs, &Buff::HandleDamagedCB);
    listenIf(trigger == ETrigger::DamagedFromNewSource, owner.DamagedCBs, &Buff::HandleDamagedFromNewSourceCB);
    listenIf(trigger == ETrigger::DamagedOtherAsOriginator, owner.DamagedOtherAsOriginatorCBs,
             &Buff::HandleDamagedOtherAsOriginatorCB);
    listenIf(trigger == ETrigger::KilledOtherAsOriginator, owner.KilledOtherAsOriginatorCBs,
             &Buff::HandleDamagedOtherAsOriginatorCB);
    listenIf(trigger == ETrigger::Healed, owner.HealedCBs, &Buff::HandleHealedCB);

    const ECancelBuff cancel = _Config->CancelBuff;
    const ECancelBuff suppress = _Config->SuppressBuff;
    listenIf(HasAnyFlag(cancel, AnyHit), owner.DamagedCBs, &Buff::HandleCancelOnHitCB);
    listenIf(HasFlag(cancel, ECancelBuff::Stunned), owner.StunnedCB, &Buff::HandleCancelCB);
    listenIf(HasAnyFlag(suppress, AnyHit), owner.DamagedCBs, &Buff::HandleSuppressOnHitCB);
    listenIf(HasFlag(suppress, ECancelBuff::Stunned), owner.StunnedCB, &Buff::HandleSuppressCB);
    if (_PushWatched) {
        listenIf(HasFlag(cancel, ECancelBuff::Pushed), _PushWatched->PushedCB, &Buff::HandleCancelCB);
    }
}

void Buff::PlaySound() {
    if (_Config->AudioConfig && _OpContext.Self()) {
        _OpContext.Self()->PlaySound(_ActiveSound, _Config->AudioConfig->ActiveAudioCue());
    }
}

bool Buff::PlayVFX() {
    return SkillEffectUtil::Play(_Effect, _Config->Effect, SkillEffectPlayArgs::At(_Actor->Position(), _OpContext));
}

float Buff::DrawInitialDelay() const {
    return ZSystemRandomExtension::Range(delayRandom, _Config->InitialDelay.Min(), _Config->InitialDelay.Max());
}

void Buff::Update(std::uint64_t& activeBuffCategories) {
    if (_Completed || UpdateWaiting()) {
        return;
    }
    _Age += Time::DeltaTime();
    activeBuffCategories |= _CategoryBit;

    if (_Config->Trigger == ETrigger::TickDuration) {
        UpdateTickDuration();
    } else if (_Config->Trigger == ETrigger::Tick) {
        // Passing the end of the duration makes all remaining ticks due, so a long last frame
        // loses none before the buff is deactivated.
        UpdateTicks(_Age > _Duration);
    }
    if (!_Completed) {
        UpdateValueBuffs();
    }
    if (_Age > _Duration) {
        Deactivate(false);
    }
}

// Only one timer runs per update, in this order; a suppression does not count down while a trigger
// delay is running. The update in which a timer runs out still counts as waiting, so ageing
// resumes on the next.
bool Buff::UpdateWaiting() {
    if (_DelayTimer > 0.0f) {
        _DelayTimer -= Time::DeltaTime();
        if (_DelayTimer <= 0.0f) {
            Trigger(false);
        }
    } else if (_SuppressDuration > 0.0f) {
        _SuppressTime += Time::DeltaTime();
        if (_SuppressTime >= _SuppressDuration) {
            _SuppressDuration = 0.0f;
        }
    } else if (_InitialTickDelayTimer > 0.0f) {
        _InitialTickDelayTimer -= Time::DeltaTime();
    } else {
        return false;
    }
    return true;
}

void Buff::UpdateTickDuration() {
    const float interval = _Config->TickDuration;
    _ElapsedTickDuration += Time::DeltaTime();
    // Catches up after a long frame: with an interval of 0.5 and 1.25 elapsed it fires twice and
    // carries 0.25 over.
    while (!_Completed && _ElapsedTickDuration >= interval) {
        _ElapsedTickDuration -= interval;
        Trigger(false);
        // An interval of 0 would never use up the elapsed time, so such a buff fires once per
        // update.
        if (interval <= 0.0f) {
            break;
        }
    }
}

void Buff::UpdateTicks(bool willDeactivate) {
    const int due = std::min(DueTicks(willDeactivate), MaxTickNumber);
    for (; !_Completed && _TicksExecuted < due; ++_TicksExecuted) {
        Trigger(false);
    }
}

// Gives the total due so far, not the number still to run. With a duration of 4 and 5 ticks the
// interval is 4 / 4 = 1: at age 0 one tick is due, at age 2 three. An infinite duration with
// several ticks yields just the first.
int Buff::DueTicks(bool willDeactivate) const {
    if (willDeactivate || _Ticks == 1 || _Duration <= 0.0f) {
        return _Ticks;
    }
    // The first tick is at the start, the last at the end.
    const float interval = _Duration / static_cast<float>(_Ticks - 1);
    return std::min(Math::SaturateToInt(_Age / interval), _Ticks - 1) + 1;
}

void Buff::UpdateValueBuffs() {
    for (const Ref<BuffedValueConfig> value : _Config->ValueBuffs) {
        OperationConfigStatics::Send(value, _OpContext);
    }
}

void Buff::Trigger(bool checkDelay, Ref<Actor> overrideTarget) {
    // A trigger that arrives during a cooldown or delay is dropped, not queued.
    if (_Completed || _TickCooldown.IsOngoing() || _DelayTimer > 0.0f) {
        return;
    }
    if (checkDelay && _Config->InitialDelay.Max() > 0.0f) {
        _DelayTimer = DrawInitialDelay();
        return;
    }
    // Started before sending, so that operations which set off the same event again are held back
    // by the cooldown.
    if (_TriggerCooldown > 0.0f) {
        _TickCooldown.Start(_TriggerCooldown);
    }

    // An operation that applies at once may make the owner drop its buffs.
    const auto keepAlive = weak_from_this().lock();
    OperationConfigStatics::Send(_Config->Operations,
                                 overrideTarget ? _OpContext.SetTarget(overrideTarget) : _OpContext);
    ++_TriggerCallCount;
    // A `MaxTriggerCount` of 0 means no limit.
    if (_Config->MaxTriggerCount > 0 && _TriggerCallCount >= _Config->MaxTriggerCount) {
        Deactivate(false);
    }
}

void Buff::Deactivate(bool fromOnDestroy) {
    // The flag is set before anything else, so a nested call returns at once and the operations
    // sent below cannot trigger the buff again.
    if (std::exchange(_Completed, true)) {
        return;
    }
    const auto keepAlive = weak_from_this().lock();
    _ActiveSound.Stop(true);
    _Effect.Stop(true);
    FilterValues::Set(_Actor->FilterFlags.ActiveBuffCategories, _CategoryBit, false);
    Listen(EListen::Stop);
    if (fromOnDestroy) {
        return;
    }
    if (_Config->SingleTrigger == ETrigger::Deactivate) {
        OperationConfigStatics::Send(_Config->SingleOperations, _OpContext);
    }
    if (_Config->Trigger == ETrigger::Deactivate) {
        OperationConfigStatics::Send(_Config->Operations, _OpContext);
    }
}

void Buff::Suppress(float duration) {
    // A new suppression replaces the running one instead of adding to it: 3 seconds given after 2
    // of 5 have passed leave 3, not 6.
    _SuppressDuration = duration;
    _SuppressTime = 0.0f;
}

bool Buff::Renew() {
    if (!_Completed) {
        // `_TicksExecuted` stays, so ticks pause until the age catches up. If 3 of 5 ticks over 4
        // seconds have run, the fourth comes 3 seconds after the renewal.
        _Age = 0.0f;
    }
    return !_Completed;
}

// The type bits are alternatives, while `Hero`, `Player` and `BasicAttack` are each an added
// demand. `Fire | Ice | Hero` takes fire or ice damage, but only from a hero. With no type bit
// set, every type passes.
bool Buff::DamageArgsPass(const DamagedArgs& args) const {
    const EDamageTypeFilter filter = _Config->DamageTypeFilter;
    const Ref<Actor> attacker = args.GetOriginatorActor();
    if (HasAnyFlag(filter, AnyDamageType) && !HasFlag(filter, FilterBitOf(args.DamageType))) {
        return false;
    }
    if (HasFlag(filter, EDamageTypeFilter::Hero) && !attacker.Is<Hero>()) {
        return false;
    }
    if (HasFlag(filter, EDamageTypeFilter::Player) && !(attacker && attacker == Actor::Player)) {
        return false;
    }
    return !HasFlag(filter, EDamageTypeFilter::BasicAttack) || IsBasicAttack(args.OpContext.SkillTag());
}

void Buff::HandleDamagedCB(const DamagedArgs& args) {
    if (DamageArgsPass(args)) {
        Trigger(true);
    }
}

void Buff::HandleDamagedFromNewSourceCB(const DamagedArgs& args) {
    const Ref<Actor> attacker = args.GetOriginatorActor();
    const ObjectHandle<Actor> source = attacker ? attacker->Handle() : ObjectHandle<Actor>();
    // The filter comes first, so a hit that fails it does not use up its source. Hits without an
    // attacker share the empty handle and count as one source.
    if (DamageArgsPass(args) && std::ranges::find(_DamageSources, source) == _DamageSources.end()) {
        _DamageSources.push_back(source);
        Trigger(true);
    }
}

void Buff::HandleDamagedOtherAsOriginatorCB(const DamagedArgs& args) {
    // The event's own target is the victim, and it replaces the buff's target for this one
    // trigger. Kills come through here too.
    const Ref<Actor> victim = args.OpContext.Self();
    if (DamageArgsPass(args) && _Config->Filter.Compile()->Passes(victim, OperationContext::None)) {
        Trigger(true, victim);
    }
}

void Buff::HandleCancelOnHitCB(const DamagedArgs& args) {
    // `Hit` accepts every hit that passes the filter; with `HeavyHit` alone the damage must be
    // marked as heavy.
    if (DamageArgsPass(args) && (HasFlag(_Config->CancelBuff, ECancelBuff::Hit) || args.Config->HeavyDamage)) {
        Deactivate(false);
    }
}

void Buff::HandleSuppressCB() {
    Suppress(_Config->SuppressDuration);
}

} // namespace Vantreel
