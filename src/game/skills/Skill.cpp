/*
 * Runs an actor's skill from activation through cast, channel and recharge. `Execute` activates it
 * only when `CanExecute` finds no failure that is not waived; `Activate` then fixes the aim, the
 * timings and the tick plan and enters the first phase. `Update` drives recharge, phase, channel
 * buff and movement, in that order, and is needed for as long as `IsResting` is false. Finishing,
 * interruption and destruction all end an active skill through `Deactivate`, which settles the
 * charge and picks the next phase.
 */
#include "game/skills/Skill.h"

#include "app/config/GlobalConfig.h"
#include "framework/core/Dbg.h"
#include "framework/core/Globals.h"
#include "framework/util/AnimatorWrapper.h"
#include "game/actors/BuffCategoryConfig.h"
#include "game/actors/hero/Hero.h"
#include "game/actors/hero/HeroConfig.h"
#include "game/operations/BuffConfig.h"
#include "game/operations/FindTargetsConfig.h"
#include "game/skills/SkillAudioConfig.h"
#include "game/skills/SkillMovement.h"
#include "game/skills/VerticalProgression.h"

namespace Vantreel {

namespace {

using VerticalProgressionExtensions::GetProgression;

// `UpdateChannel` caps its tick count with this, so a channel configured for more ticks ends
// without sending the rest.
constexpr int MaxTicksPerChannel = 99;
/// A point nearer than this, squared, lies in every direction.
constexpr float MinSqrTurnDistance = 0.01f;
/// A movement that is due this soon starts with the activation.
constexpr float MinMovementDelay = 0.0001f;

} // namespace

void Skill::ActorInterface::OnDestroy(const Shared<Skill>& skill) {
    if (skill) {
        skill->OnDestroy();
    }
}

Skill::Skill(Ref<Actor> actor, Ref<SkillConfig> config, Ref<ConfigWithVerticalProgression> progressionConfig, int level)
    : Config(config), ProgressionConfig(progressionConfig), Level(level), _Actor(actor) {
    Dbg::Verify(config && progressionConfig, "A skill needs a configuration and a progression configuration.");
    // Fractions are cut and the result is at least one: 2.9 gives 2 charges, and 0 gives 1.
    _ChargesCapacity = _ChargesLeft = std::max(1, Math::TruncateToInt(GetProgression(config->ChannelCharges, *this)));
    _RechargeDuration = GetProgression(config->RechargeDuration, *this);
    _CastDuration = GetProgression(config->CastDuration, *this);
    _ChannelDuration = GetProgression(config->ChannelDuration, *this);
    SetUpPhases();
    SetUpAnimations();
}

int Skill::BoostLevel() const {
    return _Actor ? _Actor->BoostLevel() : 0;
}

// The reference to the skill goes into a copy, so that `_OpContext` itself is left without one
// back to its owner.
OperationContext Skill::Context() {
    OperationContext context = _OpContext;
    context.UsedSkill = SharedFrom(this);
    return context;
}

ESkillRequirements Skill::CanExecute(const SkillExecuteArgs& args) {
    using enum ESkillRequirements;
    ESkillRequirements failures = None;
    // A failed check does not stop the later ones, so the caller gets all the reasons at once,
    // less the waived ones.
    const auto require = [&failures](bool condition, ESkillRequirements failure) {
        failures |= condition ? None : failure;
    };

    SkillAim aim = args.Aim;
    require(Config->Enabled, Disabled);
    require(Actor::SkillInterface::CanExecuteSkill(*_Actor, *this), ActorNotReady);
    // Has to precede the checks of loss, range and turning, because it may replace `aim` with the
    // target that the skill finds itself.
    require(OverrideTarget(aim), NoTargetFound);
    require(!aim.ActorLost(), TargetLost);
    require(!_Actor->ActiveSkill(), AlreadyExecutingSkill);
    require(!MustRecharge(), NoChargesLeft);
    require(IsIdle(), SkillNotIdle);
    require(IsInRange(aim), OutOfRange);
    require(IsTurnedTo(aim), NotTurnedTo);
    require(!LacksStamina(), NoStamina);
    require(Config->OriginatorFilter.Compile()->Passes(_Actor, OperationContext::None), OriginatorDoesNotPassFilter);
    return failures & ~WaivedRequirements(args);
}

bool Skill::LacksStamina() const {
    const Ref<Hero> player = Hero::Player();
    return player && Config->StaminaCost > 0.0f && player->Stamina() < Config->StaminaCost;
}

ESkillRequirements Skill::WaivedRequirements(const SkillExecuteArgs& args) const {
    ESkillRequirements waived = args.IgnoreRequirements | Config->IgnoreSkillRequirements;
    if (Config->Instant || Config->InstantActivation) {
        waived |= ESkillRequirements::ActorNotReady | ESkillRequirements::AlreadyExecutingSkill;
    }
    // Spawn and despawn skills run while the actor is not ready for anything else.
    if (!_Actor->IsSpawned()) {
        waived |= ESkillRequirements::ActorNotReady;
    }
    return waived;
}

/// False when the skill chooses its own target and finds none.
bool Skill::OverrideTarget(SkillAim& aim) {
    if (!Config->OverrideTargeting) {
        return true;
    }
    // The exchange stores this frame and returns the one of the last search, so the search runs
    // once per frame at most. `Activate` thereby gets the same target that `CanExecute` has just
    // judged, and a second call in the frame gets it whatever aim it passes.
    if (std::exchange(_OverrideTargetFrame, Time::FrameCount()) != Time::FrameCount()) {
        const Ref<Actor> found = Config->FindTarget->GetFirstTarget({_Actor, aim}, _OverrideTargetResultCache);
        _OverrideTargetResult = found ? std::optional(SkillAim::AtActor(found)) : std::nullopt;
    }
    aim = _OverrideTargetResult.value_or(aim);
    return _OverrideTargetResult.has_value();
}

bool Skill::IsInRange(Ref<Actor> target) const {
    // A range of zero or less means no limit.
    return Range() <= 0.0f || _Actor->IsInRange(target, Range(), true);
}

bool Skill::IsInRange(Vector3 point) const {
    return Range() <= 0.0f || _Actor->IsInRange(point, Range(), true);
}

bool Skill::IsInRange(const SkillAim& aim) const {
    const Ref<Actor> target = aim.ActorRef();
    return target ? IsInRange(target) : IsInRange(aim.Position());
}

bool Skill::IsTurnedTo(Vector3 point) const {
    // Height is dropped, so a target above or below counts as faced when its horizontal direction
    // fits.
    const Vector3 offset = (point - _Actor->Position()).WithY(0.0f);
    if (!TurnToTarget() || offset.SqrMagnitude() <= MinSqrTurnDistance) {
        return true;
    }
    // The dot product of two unit vectors is the cosine of the angle between them, so a higher
    // threshold is stricter: 0.5 accepts up to 60 degrees.
    return Vector3::Dot(_Actor->GetTransform().Forward(), offset.Normalized()) >=
           Globals<GlobalConfig>::Instance()->TurnRangeThresholdCosAngle;
}

ESkillRequirements Skill::Execute(const SkillExecuteArgs& args) {
    const ESkillRequirements failures = CanExecute(args);
    if (failures == ESkillRequirements::None) {
        Activate(args);
    }
    return failures;
}

void Skill::Activate(const SkillExecuteArgs& args) {
    // Keeps the skill alive until the method returns, whatever the calls to the actors below
    // release.
    const Shared<Skill> keepAlive = SharedFrom(this);
    Wake();
    _Aim = args.Aim;
    OverrideTarget(_Aim);
    _OpContext = OperationContext(_Actor, _Aim);
    _OpContext.RechargeCycle = _RechargeCycle;
    _OpContext.DefaultDamageType = args.DefaultDamageType;

    _VisualVariationOverride = args.VisualVariationOverride;
    _IgnoredRequirementsByExecute = args.IgnoreRequirements;
    // Ignored interrupts are removed from this activation's flags and not from the shared
    // configuration, so the next use starts afresh.
    _CastInterruptFlags = Config->CastInterrupts & ~args.IgnoreInterrupts;
    _ChannelInterruptFlags = Config->ChannelInterrupts & ~args.IgnoreInterrupts;
    _TurnWhileExecuting = Config->TurnWhileExecuting && !Config->Move;
    _TurnInstantly = Config->TurnInstantly;

    // Sets the movement timer, the channel duration and the first tick's delay, so it must come
    // before the movement check and `ActivateSetupTicks`, which read them.
    ActivateSetupEventBasedTimings();
    _Movement = nullptr;
    if (Config->Move && _MovementStartTimer <= MinMovementDelay) {
        StartMovement();
    }
    ActivateSetupTicks();

    // An instant skill is not reported to its actor, in keeping with the waiver that lets it run
    // beside an active skill.
    if (!Config->Instant) {
        Actor::SkillInterface::OnExecuteSkill(*_Actor, *this);
    }
    if (const Ref<Actor> target = _Aim.ActorRef()) {
        Actor::SkillInterface::OnSkillExecutesAndAimsAtThis(*target, *this, args);
    }
    StartListening();
    Present(_Active, &SkillAudioConfig::ActiveAudioCue, Config->ActiveVFX);
    _StateHandler.Switch(_CastDuration > 0.0f ? States::Cast : States::Channel, false);
}

/// The channel animation's events set the timeline. It is stretched so that its release falls on the channel's end.
void Skill::ActivateSetupEventBasedTimings() {
    const float authoredDuration = Config->ChannelDuration.Single(BoostLevel());
    _ChannelDuration = authoredDuration;
    _FirstTickDelay = Config->FirstTickDelay;
    _ChannelAnimationLength = 0.0f;
    _MovementStartTimer = 0.0f;
    const Ref<AnimatorWrapper> animator = _Actor->GetAnimatorWrapper();
    if (!animator) {
        return;
    }

    _SelectedChannelAnimation = PickAnimation(_ChannelAnimation);
    const float clipLength = animator->GetClipLength(_SelectedChannelAnimation);
    const auto findEvent = [&](std::string_view name) {
        return animator->FindEvent(_SelectedChannelAnimation, "AnimEvent", name);
    };
    const auto release = findEvent("Release");
    // Without a configured duration the animation decides: the channel lasts until the release
    // event, or for the whole clip if there is none.
    if (authoredDuration <= 0.0f) {
        _ChannelDuration = release ? release->Time : clipLength;
    }
    // Without a release the other two events fall on the start of the channel.
    const float stretch = release && release->Time > 0.0f ? _ChannelDuration / release->Time : 0.0f;
    // A channel of 2 s with a release at 0.5 s gives a stretch of 4. A clip of 0.8 s then lasts
    // 3.2 s, past the channel's end, and a first tick authored at 0.25 s falls at 1 s.
    _ChannelAnimationLength = clipLength * stretch;
    if (const auto firstTick = findEvent("FirstTick")) {
        _FirstTickDelay = firstTick->Time * stretch;
    }
    if (const auto startMoving = findEvent("StartMoving")) {
        _MovementStartTimer = startMoving->Time * stretch;
    }

    if (const Ref<Hero> player = Hero::Player(); player == _Actor) {
        _ComboInterruptionTime = player->GetHeroConfig()->ComboInterruptionTimer;
    }
}

void Skill::ActivateSetupTicks() {
    _Ticks = std::max(1, Config->Ticks.SingleInt(BoostLevel()));
    _TicksExecuted = 0;
    const float authoredTotal = Config->TicksTotalDuration.Single(BoostLevel());
    // Without a configured total, the ticks spread over what remains of the channel after the
    // first tick's delay.
    _TicksTotalDuration =
        std::min(authoredTotal > 0.0f ? authoredTotal : _ChannelDuration - _FirstTickDelay, _ChannelDuration);
    // Pulls the first tick forward if the last would otherwise miss the channel: in a channel of 1
    // s with a total of 0.8 s, a delay of 0.4 s becomes 0.2 s, and the last tick falls at 1 s.
    _FirstTickDelay = std::min(_FirstTickDelay, _ChannelDuration - _TicksTotalDuration);
}

void Skill::Update(std::uint64_t& activeBuffCategories) {
    // Comes before the phase update, so that `UpdateRecharge` can leave its phase in the same call
    // that restores the charges.
    if (_RechargeTime && *_RechargeTime <= Time::GameTime()) {
        Recharge();
    }
    _StateHandler.Update();
    // Follows the phase update, so that a first tick made in this call already counts as the
    // buff's start.
    UpdateChannelBuff(activeBuffCategories);
    if (Config->UpdateAim == ESkillUpdateAim::Continuously && !_OpContext.IsNone()) {
        _OpContext = _OpContext.UpdateAim(_Aim);
    }
    UpdateMovement();
}

// Each condition stands for work that `Update` would still have to do. Code that gives a resting
// skill such work must call `Wake`, as `StartMovement` and `StartRechargeTimer` do.
bool Skill::IsResting() const {
    // The idle phase's elapsed time, the one thing that its update changes, is never read.
    const bool followsAim = Config->UpdateAim == ESkillUpdateAim::Continuously && !_OpContext.IsNone();
    return IsIdle() && !_RechargeTime && !_Movement && !followsAim && _StateHandler.UpdatesOnlyTime();
}

void Skill::Wake() const {
    if (_Actor) {
        Actor::SkillInterface::OnSkillWakes(*_Actor, *this);
    }
}

void Skill::UpdateCast() {
    if (_StateHandler.ElapsedTime >= _CastDuration) {
        _StateHandler.Switch(States::Channel, false);
    }
}

void Skill::UpdateChannel() {
    if (_ComboInterruptionTime > 0.0f) {
        _ComboInterruptionTime -= Time::DeltaTime();
    }
    const bool hasEnded = _StateHandler.ElapsedTime >= _ChannelDuration;
    // At the channel's end the full number is due, and the loop below catches up, so a long frame
    // does not swallow ticks.
    const int due = std::min(hasEnded ? _Ticks : TicksDue(_StateHandler.ElapsedTime), MaxTicksPerChannel);
    while (_TicksExecuted < due) {
        ChannelTick();
        ++_TicksExecuted;
    }
    if (hasEnded) {
        Deactivate(EEnd::Finished);
    }
}

int Skill::TicksDue(float elapsed) const {
    if (elapsed < _FirstTickDelay) {
        return 0;
    }
    // A single tick, or ticks without a span to spread over, are all due once the delay has
    // passed. This also keeps the divisions below from dividing by zero.
    if (_Ticks < 2 || _TicksTotalDuration <= 0.0f) {
        return _Ticks;
    }
    // Five ticks have four gaps, so a total of 2 s gives an interval of 0.5 s. With a delay of 0.5
    // s, at 1.6 s the quotient is 2.2, cut to 2, and adding the first tick makes 3 due.
    const float interval = _TicksTotalDuration / static_cast<float>(_Ticks - 1);
    return std::min(Math::SaturateToInt((elapsed - _FirstTickDelay) / interval), _Ticks - 1) + 1;
}

void Skill::ChannelTick() {
    if (!_FirstTickVFX.IsValid()) {
        PlayEffect(_FirstTickVFX, Config->FirstTickVFX);
    }
    EffectHandle tickEffect;
    PlayEffect(tickEffect, Config->TickVFX);

    if (Config->UpdateAim == ESkillUpdateAim::EveryTick) {
        _OpContext = _OpContext.UpdateAim(_Aim);
    }
    if (!Config->OnTick) {
        return;
    }
    // A lost target ends the channel as finished and not as interrupted, so the active sound and
    // effect run out instead of being cut off.
    if (_Aim.ActorLost() && !HasFlag(IgnoredRequirements(), ESkillRequirements::TargetLost)) {
        Deactivate(EEnd::Finished);
    } else {
        OperationConfigStatics::Send(Config->OnTick, Context());
    }
}

void Skill::UpdateChannelBuff(std::uint64_t& activeBuffCategories) {
    const bool hasStarted = WasFirstTickExecuted() || (Config->StartAtChannelStart && IsChanneling());
    if (!Config->ChannelBuff || !IsActive() || !hasStarted) {
        return;
    }
    // The category is merged into the caller's mask, so bits that are already set there are kept.
    if (Config->Category) {
        activeBuffCategories |= Config->Category->EnumValue().RawValue();
    }
    for (const Ref<BuffedValueConfig>& value : Config->ValueBuffs) {
        OperationConfigStatics::Send(value, Context());
    }
}

void Skill::StartMovement() {
    Wake();
    _Movement = MakeShared<SkillMovement>(*this, *Config->Movement, _OpContext, _TurnInstantly);
}

void Skill::UpdateMovement() {
    if (IsActive() && Config->Move && !_Movement) {
        _MovementStartTimer -= Time::DeltaTime();
        if (_MovementStartTimer <= 0.0f) {
            StartMovement();
        }
    }
    // A copy, since an operation that the movement sends may end the skill.
    if (const Shared<SkillMovement> movement = _Movement; movement && movement->Update()) {
        Deactivate(EEnd::Interrupted);
    }
}

// During a cast or channel, the flags of that phase alone decide. Otherwise there is only a
// recharge to cut short, which takes `instantRecharge` and a skill that must recharge.
bool Skill::CanInterrupt(ESkillInterruptFlags reason, bool instantRecharge) const {
    if (IsActive()) {
        return HasAnyFlag(reason, IsCasting() ? _CastInterruptFlags : _ChannelInterruptFlags);
    }
    return instantRecharge && MustRecharge();
}

bool Skill::Interrupt(ESkillInterruptFlags reason, bool instantRecharge) {
    if (!CanInterrupt(reason, instantRecharge)) {
        return false;
    }
    // Comes before `Deactivate`, which then finds the restored charges when it picks the next
    // phase. A skill that was only recharging is not active, so `Deactivate` returns at once and
    // `UpdateRecharge` makes the switch to idle.
    if (instantRecharge) {
        Recharge();
    }
    Deactivate(instantRecharge ? EEnd::InterruptedAndRecharged : EEnd::Interrupted);
    return true;
}

void Skill::OnDestroy() {
    const Shared<Skill> keepAlive = SharedFrom(this);
    Deactivate(EEnd::Destroyed);
    // Stopped here as well, because `Deactivate` does nothing for a skill that is not active and
    // does not touch the idle effect.
    _Idle.Effect.Stop(true);
    StopAllSounds(false);
}

void Skill::Deactivate(EEnd end) {
    if (!IsActive()) {
        return;
    }
    const Shared<Skill> keepAlive = SharedFrom(this);
    const bool wasInterrupted = end != EEnd::Finished;
    _Movement = nullptr;
    StopListening();
    if (wasInterrupted) {
        _Active.Sound.Stop(false);
        _Active.Effect.Stop(false);
    } else {
        _Active.LetRunOut();
    }

    // Must precede the switch at the end: `UseCharge` asks whether the skill is still casting, and
    // the next phase depends on the charges left.
    if (end != EEnd::InterruptedAndRecharged) {
        UseCharge(wasInterrupted);
    }
    // Reported only if the actor holds this skill as its active one, which passes over an instant
    // skill that ran beside another.
    if (_Actor && _Actor->ActiveSkill().Get() == this) {
        Actor::SkillInterface::OnExecutedSkill(*_Actor, *this, wasInterrupted, end == EEnd::Destroyed);
    }
    _StateHandler.Switch(MustRecharge() ? States::Recharge : States::Idle, true);
}

void Skill::UseCharge(bool wasInterrupted) {
    // An interrupted cast costs no charge; an interrupted channel does.
    if (!wasInterrupted || !IsCasting()) {
        --_ChargesLeft;
    }
    switch (Config->RechargeType) {
    case ERechargeType::CompletelyWhenEmpty:
        if (_ChargesLeft <= 0) {
            StartRechargeTimer();
        }
        break;
    case ERechargeType::CompletelyAfterFirstChannel:
        // A running timer is left alone, so the time counts from the first use and later uses do
        // not put it off.
        if (RechargeTimeLeft() <= 0.0f) {
            StartRechargeTimer();
        }
        break;
    case ERechargeType::ChargeOneAtATime:
        // Each use sets the timer anew, even one that is already running.
        StartRechargeTimer();
        break;
    }
}

void Skill::StartRechargeTimer() {
    Wake();
    _RechargeTime = Time::GameTime() + _RechargeDuration;
}

float Skill::RechargeTimeLeft() const {
    return _RechargeTime ? *_RechargeTime - Time::GameTime() : 0.0f;
}

// Brings the end time nearer and has no effect without a timer. The recharge itself waits for the
// next `Update`.
void Skill::DecreaseRechargeTime(float seconds) {
    if (_RechargeTime) {
        *_RechargeTime -= seconds;
    }
}

void Skill::Recharge() {
    // Called before the cycle number and the charges change, so it still sees those of the cycle
    // that is ending.
    RegisterUsedCharges();
    ++_RechargeCycle;
    const bool oneAtATime = Config->RechargeType == ERechargeType::ChargeOneAtATime;
    // With a capacity of 3 and none left, one at a time gives 1 and the timer starts again below;
    // the other types give 3 and the timer stays off.
    _ChargesLeft = oneAtATime ? std::min(_ChargesLeft + 1, _ChargesCapacity) : _ChargesCapacity;
    _RechargeTime.reset();
    if (_ChargesLeft < _ChargesCapacity) {
        StartRechargeTimer();
    }
}

void Skill::UpdateRecharge() {
    if (!MustRecharge()) {
        _StateHandler.Switch(States::Idle, false);
    }
}

} // namespace Vantreel
