/*
 * Runs one grab attempt as a state machine: wind-up, straight charge, hold, shove-off, stand-up,
 * then a pause. IsRunnable starts an attempt and OnUpdate drives the current state, whose update
 * handler picks the next one. A missed or broken-off attempt goes straight to Cooldown, while a
 * hold that ends by taps or time passes through ShoveOff first. Cleanup sits in the leave
 * handlers, so every exit, including deactivation and destruction, has to go through SwitchTo. The
 * hold is kept by calling Grab on the hero again in each update of Grab and ShoveOff.
 */
#include "game/ai/behaviours/GrabBehaviour.h"

#include "engine/input/Input.h"
#include "framework/audio/AudioCueConfig.h"
#include "framework/audio/SoundManager.h"
#include "framework/content/ContentManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/effects/EffectParameterCollection.h"
#include "framework/util/AnimatorWrapper.h"
#include "game/actors/hero/Hero.h"
#include "game/actors/hero/HeroConfig.h"
#include "game/operations/BuffConfig.h"
#include "game/session/CameraCenterAndZoom.h"
#include "game/skills/SkillAim.h"
#include "game/skills/SkillEffectUtil.h"
#include "ui/hud/ResistProgressWidget.h"

namespace Vantreel {

BEHAVIOUR(GrabBehaviour);

namespace {

constexpr float Irresistible = 999.0f;
constexpr std::pair<EBuffableValue, float> ChargeResistances[] = {
    {EBuffableValue::PushResistance, Irresistible},
    {EBuffableValue::Stun, -Irresistible},
    {EBuffableValue::StunFreeze, -Irresistible},
    {EBuffableValue::HeavyHitResistance, Irresistible},
};

constexpr float HoldZoomInFactor = 0.33f;
constexpr float ForcedAggroSeconds = 3.0f;
constexpr int AnimationOverrideFrames = 2;

// Offsets shorter than about 0.03 m have no usable direction, so they give the fixed forward axis
// instead of a normalised near-zero vector.
Vector3 DirectionOrForward(Vector3 offset) {
    constexpr float MinSqrLength = 0.001f;
    return offset.SqrMagnitude() < MinSqrLength ? Vector3::Forward : offset.Normalized();
}

void PlayIfAlive(Hero& hero, const AnimationsProperty& animations) {
    if (ActorStatic::IsSetAndAlive(hero)) {
        hero.PlayAnimation(AnimationArgs(animations.Get()));
    }
}

void StandFacing(Agent& agent, Quaternion rotation) {
    agent.StopMovement(agent.Position() + rotation * Vector3::Forward, true);
}

} // namespace

void GrabBehaviour::Presentation::Stop() const {
    Effect.Stop(true);
    Sound.Stop(true);
}

void GrabBehaviour::OnPreload() {
    Config().Preload();
    for (const auto& [type, value] : ChargeResistances) {
        const auto resistance = _ChargeResistances.emplace_back(DataAsset::Create<BuffedValueConfig>());
        resistance->Type = type;
        resistance->Value = SkillNumber(value);
    }

    using Self = GrabBehaviour;
    _StateHandler.Add(EState::None);
    _StateHandler.Add(EState::Cast, {this, &Self::EnterCast}, {this, &Self::LeaveCast}, {this, &Self::UpdateCast});
    _StateHandler.Add(EState::Charge, {this, &Self::EnterCharge}, {this, &Self::LeaveCharge},
                      {this, &Self::UpdateCharge});
    _StateHandler.Add(EState::Grab, {this, &Self::EnterGrab}, {this, &Self::LeaveGrab}, {this, &Self::UpdateGrab});
    _StateHandler.Add(EState::ShoveOff, {this, &Self::EnterShoveOff}, nullptr, {this, &Self::UpdateShoveOff});
    _StateHandler.Add(EState::Standup, {this, &Self::EnterStandup}, nullptr, {this, &Self::UpdateStandup});
    _StateHandler.Add(EState::Cooldown, {this, &Self::EnterCooldown});
}

void GrabBehaviour::OnDestroy() {
    // No deactivation has come first, and a hold must not outlast the zombie.
    SwitchTo(EState::None);
    for (const Ref<BuffedValueConfig>& resistance : std::exchange(_ChargeResistances, {})) {
        ContentManager::Destroy(resistance);
    }
}

// An expired pause falls back to None and can start a new attempt in the same call. Once begun, an
// attempt stays runnable whatever the hero's distance, until it reaches Cooldown.
bool GrabBehaviour::IsRunnable() {
    if (IsDead()) {
        return false;
    }
    if (State() == EState::Cooldown) {
        if (_CooldownPeriod.IsOngoing()) {
            return false;
        }
        SwitchTo(EState::None);
    }
    if (State() == EState::None && CanStartAttempt()) {
        // Copied before the switch, because the hold and the shove-off read this copy instead of
        // asking the hero again.
        _HeroVisuals = Player()->GetHeroConfig()->HunterVisuals;
        SwitchTo(EState::Cast);
    }
    return State() != EState::None;
}

bool GrabBehaviour::CanStartAttempt() const {
    return IsPlayerInRange(Config().Balance.TriggerRange) &&
           !IsPathBlocked(Position(), PlayerPosition(), ELevelLayer::Default) && !Player()->IsGrabbed() &&
           !Player()->HunterCooldown.IsOngoing();
}

void GrabBehaviour::OnActivate() {
    ZombieBehaviour::OnActivate();
    _StateHandler.Switch(EState::Cast, false);
}

void GrabBehaviour::OnDeactivate() {
    ZombieBehaviour::OnDeactivate();
    // The switch runs the leave handler of the state that was cut short, so an interrupted hold is
    // released and still costs a full pause.
    SwitchTo(EState::Cooldown);
}

void GrabBehaviour::OnUpdate() {
    if (_CooldownPeriod.IsOngoing()) {
        return;
    }
    // The test that notices a death may be frames away, and a corpse must not go on to grab.
    if (!Player() || IsDead()) {
        SwitchTo(EState::Cooldown);
        return;
    }
    // The override reaches only two frames ahead, so it has to be renewed here and lapses by
    // itself once updates stop.
    Context()->AnimationOverridenUntilFrame = Time::FrameCount() + AnimationOverrideFrames;
    // The handlers use Player() without a test, which the return above makes possible.
    _StateHandler.Update();
}

void GrabBehaviour::EnterCast() {
    const GrabConfigVisuals& visuals = Config().Visuals;
    AnimationArgs windUp(visuals.CastAnimation.Get());
    windUp.Length = Config().Balance.CastDuration;
    PlayAnimation(windUp);
    _Presentation = {PlayVFX(visuals.CastVFX), PlaySound(visuals.CastAudioCue)};
}

void GrabBehaviour::UpdateCast() {
    StopMovement(PlayerPosition(), true);
    if (_StateHandler.ElapsedTime > Config().Balance.CastDuration) {
        SwitchTo(EState::Charge);
    }
}

void GrabBehaviour::EnterCharge() {
    const GrabConfigVisuals& visuals = Config().Visuals;
    SetSpeedOverride(Config().Balance.ChargeSpeed);
    // Fixed for the whole charge, so a hero who steps aside can be missed.
    _ChargeDirection = DirectionOrForward(PlayerPosition() - Position());
    PlayAnimation(visuals.ChargeLoopAnimation);
    _Presentation = {PlayVFX(visuals.ChargeVFX), PlaySound(visuals.ChargeAudioCue)};
}

void GrabBehaviour::UpdateCharge() {
    SetIsRunning(true);
    const MovementResult movement = MoveInDirection(_ChargeDirection, EMovementFlags::IgnorePathfinding);
    const OperationContext context(*Context());
    for (const Ref<BuffedValueConfig>& resistance : _ChargeResistances) {
        OperationConfigStatics::Send(resistance, context);
    }

    const GrabConfigBalance& balance = Config().Balance;
    // Negative while the hero is ahead and positive once it is passed: 6 m before it gives -6, and
    // with a ChargeOvershoot of 4 the charge ends beyond 4.
    const float overshoot = Vector3::Dot(_ChargeDirection, Position() - PlayerPosition());
    // The time limit stands in for the distance: 15 m at 5 m/s allow 3 s. These ends are tested
    // before the grab, so a charge that is over cannot still catch the hero.
    if (overshoot > balance.ChargeOvershoot || movement != MovementResult::Ok ||
        _StateHandler.ElapsedTime > balance.ChargeDistance / balance.ChargeSpeed) {
        SwitchTo(EState::Cooldown);
    } else if (IsPlayerInRange(balance.GrabTriggerRange)) {
        SwitchTo(Player()->Grab(*Context()) ? EState::Grab : EState::Cooldown);
    }
}

void GrabBehaviour::LeaveCharge() {
    SetSpeedOverride(0.0f);
    _Presentation.Stop();
}

void GrabBehaviour::EnterGrab() {
    Hero& hero = *Player();
    OperationConfigStatics::Send(Config().GrabBuff, OperationContext(*Context(), SkillAim::AtActor(hero)));

    // The start poses are stored once, since BlendIntoHold changes the poses and measures from
    // these in each update.
    _GrabBlendStartPos = Position();
    _GrabBlendStartRot = Rotation();
    _GrabBlendStartPlayerRot = hero.Rotation();
    // The height is dropped so that both actors stay upright. The direction runs from zombie to
    // hero, so the hero ends up with its back to the zombie.
    _GrabBlendTargetRot = Quaternion::LookRotation(DirectionOrForward((hero.Position() - Position()).WithY(0.0f)));
    _ResistsLeft = Config().Balance.ResistCount.RandomInt(0);

    SetIsTargetable(false);
    SetIsHealthbarEnabled(false);
    PlayAnimation(_HeroVisuals.HunterGrabStartAnimation);

    hero.InterruptActiveSkill(ESkillInterruptFlags::AIAndInput, false);
    hero.ResetAutoTarget();
    hero.StopMovement(std::nullopt, true);
    PlayIfAlive(hero, _HeroVisuals.HeroGrabStartAnimation);
    hero.PlayGrabSound();

    if (const Ref<CameraCenterAndZoom> camera = CameraCenterAndZoom::Instance) {
        camera->Activate(false, HoldZoomInFactor);
    }
    if (const Ref<ResistProgressWidget> widget = ResistProgressWidget::Instance()) {
        widget->Show(_ResistsLeft);
    }
}

void GrabBehaviour::UpdateGrab() {
    Hero& hero = *Player();
    // A refused renewal ends the hold without a shove-off, and so without starting the hero's own
    // cooldown.
    if (!hero.Grab(*Context())) {
        SwitchTo(EState::Cooldown);
        return;
    }
    BlendIntoHold(hero);
    if (CheckTap(hero) || _StateHandler.ElapsedTime > Config().GrabBuff->Duration.Single(0)) {
        SwitchTo(EState::ShoveOff);
    }
}

// The turn runs twice as fast as the slide: with a clip of 1 s, after 0.5 s both actors face the
// final way while the zombie has covered half of the distance. A clip length of 0 would divide by
// zero, so it counts as a finished slide.
void GrabBehaviour::BlendIntoHold(Hero& hero) const {
    const float clipLength = GetAnimator()->GetClipLength(_HeroVisuals.HunterGrabStartAnimation.Get(0));
    const float slide = clipLength > 0.0f ? _StateHandler.ElapsedTime / clipLength : 1.0f;
    const float turn = 2.0f * slide;

    StandFacing(hero, Quaternion::Lerp(_GrabBlendStartPlayerRot, _GrabBlendTargetRot, turn));
    StandFacing(*Context(), Quaternion::Lerp(_GrabBlendStartRot, _GrabBlendTargetRot, turn));
    SetPosition(Vector3::Lerp(_GrabBlendStartPos, hero.Position(), slide));
}

bool GrabBehaviour::CheckTap(Hero& hero) {
    // A press during the cooldown is dropped, not saved up; at 0.125 s about 8 taps can count in a
    // second.
    if (!Input::WasPointerPressed() || _ResistCooldown.IsOngoing()) {
        return false;
    }
    _ResistCooldown.Start(Config().Balance.ResistCooldown);
    if (const Ref<ResistProgressWidget> widget = ResistProgressWidget::Instance()) {
        widget->Resist();
    }
    // The tap that brings the count to 0 returns before the reaction below, which leaves the
    // animations to the shove-off. With 6 drawn, that is the sixth counted tap.
    if (--_ResistsLeft <= 0) {
        return true;
    }

    if (!hero.IsPlaying(_HeroVisuals.HeroGrabResistAnimation) && !hero.IsPlaying(_HeroVisuals.HeroGrabStartAnimation)) {
        PlayAnimation(_HeroVisuals.HunterResistAnimation);
        PlayIfAlive(hero, _HeroVisuals.HeroGrabResistAnimation);
        PlayVFX(Config().Visuals.ResistVFX);
    }
    return false;
}

void GrabBehaviour::LeaveGrab() {
    // A zombie that died in the hold stays untargetable and without a health bar.
    if (!IsDead()) {
        SetIsTargetable(true);
        SetIsHealthbarEnabled(true);
    }
    if (const Ref<Hero> hero = Player()) {
        hero->StopGrabSound();
        CancelGrabBuff(*hero);
        hero->AnimationOverridenUntilFrame = -1;
        hero->InterruptAnimation();
        hero->SetLockWeapon(false);
    }
    if (const Ref<CameraCenterAndZoom> camera = CameraCenterAndZoom::Instance) {
        camera->Deactivate();
    }
    if (const Ref<ResistProgressWidget> widget = ResistProgressWidget::Instance()) {
        widget->Hide();
    }
}

void GrabBehaviour::EnterShoveOff() {
    Hero& hero = *Player();
    PlayAnimation(_HeroVisuals.HunterShoveOffAnimation);
    PlayIfAlive(hero, _HeroVisuals.HeroGrabShoveOffAnimation);
    CancelGrabBuff(hero);
    hero.HunterCooldown.Start(Config().Balance.PlayerCooldown);

    PlayVFX(Config().Visuals.ShoveOffVFX);
    // This sound is kept apart from _Presentation, as no leave handler ends it and it may outlast
    // the state.
    _ShoveOffSound.Stop(true);
    _ShoveOffSound = PlaySound(Config().Visuals.ShoveOffAudioCue);
}

void GrabBehaviour::UpdateShoveOff() {
    Player()->Grab(*Context());
    SetPosition(Position() + GetAnimator()->DeltaPosition());
    if (!IsPlaying(_HeroVisuals.HunterShoveOffAnimation)) {
        SwitchTo(EState::Standup);
    }
}

void GrabBehaviour::EnterStandup() {
    Player()->SetAutoAttackTarget(*Context());
}

void GrabBehaviour::UpdateStandup() {
    // Nothing here starts the animation; if it is not playing at the first update, the pause
    // begins at once.
    if (!IsPlaying(Config().Visuals.StandUpAnimation)) {
        SwitchTo(EState::Cooldown);
    }
}

void GrabBehaviour::EnterCooldown() {
    _CooldownPeriod.Start(Config().Balance.Cooldown);
    Context()->ForcedAggroPeriod.Start(ForcedAggroSeconds);
}

void GrabBehaviour::CancelGrabBuff(Hero& hero) const {
    // When the level ends during a hold, the config may go before the zombie.
    if (UserData()) {
        hero.CancelOrSuppressBuffsOfCategory(Config().GrabBuff->Category, 0.0f, false);
    }
}

EffectHandle GrabBehaviour::PlayVFX(const WeakAssetReference& effect) const {
    const EffectHandle handle = EffectManager::CreateInstance(effect, Position(), Rotation());
    if (handle) {
        EffectParameterCollection actors;
        actors.SetObject(EffectParameterNames::SelfActor, *Context());
        actors.SetObject(EffectParameterNames::TargetActor, Player());
        handle.Play(actors);
    }
    return handle;
}

SoundHandle GrabBehaviour::PlaySound(const WeakAssetReference& audioCue) const {
    const SoundHandle sound = SoundManager::Play(audioCue.Load<AudioCueConfig>(), Position());
    if (sound.IsLoop()) {
        sound.SetParent(GetTransform());
    }
    return sound;
}

} // namespace Vantreel
