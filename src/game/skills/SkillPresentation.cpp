/*
 * Shows the phases of a skill through sounds, effects and animations. `SetUpPhases` binds enter,
 * leave and update handlers to the states; entering a phase presents its sound and effect and may
 * play an animation, and leaving it lets the sound and effect run out. `SetUpAnimations` fills the
 * animation properties that the enter handlers read, so it has to run before a phase with an
 * animation is entered. The `Presentation` of a phase keeps its sound and effect, so that the same
 * ones can be stopped later.
 */
#include "game/skills/Skill.h"

#include "framework/util/AnimatorWrapper.h"
#include "game/actors/Actor.h"
#include "game/skills/SkillAudioConfig.h"
#include "game/skills/SkillEffectUtil.h"

namespace Vantreel {

namespace {

/// A shorter wait has no sound, effect or animation.
constexpr float MinShownRechargeSeconds = 0.5f;

void FillIfEmpty(AnimationsProperty& animations, const AnimatorWrapper& animator, const std::string& name) {
    if (!animations.HasAny() && animator.HasAnimation(name)) {
        animations = {name};
    }
}

} // namespace

void Skill::Presentation::LetRunOut() {
    Sound.Stop(true);
    Effect.StopLooping(true);
}

void Skill::SetUpPhases() {
    // This state has only an update handler, so idling begins with the first update and not during
    // the setup.
    _StateHandler.Add(States::Initialize, nullptr, nullptr,
                      {this, [this] { _StateHandler.Switch(States::Idle, false); }});
    _StateHandler.Add(States::Idle,
                      {this, [this] { Present(_Idle, &SkillAudioConfig::IdleAudioCue, Config->IdleVFX); }},
                      {this, [this] { _Idle.LetRunOut(); }});
    _StateHandler.Add(States::Cast, {this, &Skill::EnterCast}, {this, [this] { _Cast.LetRunOut(); }},
                      {this, &Skill::UpdateCast});
    _StateHandler.Add(States::Channel, {this, &Skill::EnterChannel}, {this, &Skill::LeaveChannel},
                      {this, &Skill::UpdateChannel});
    _StateHandler.Add(States::Recharge, {this, &Skill::EnterRecharge}, {this, [this] { _Recharge.LetRunOut(); }},
                      {this, &Skill::UpdateRecharge});
    _StateHandler.Switch(States::Initialize, false);
}

void Skill::SetUpAnimations() {
    _CastAnimation = Config->CastAnimation;
    _ChannelAnimation = Config->ChannelAnimation;
    _RechargeAnimation = Config->RechargeAnimation;
    if (const Ref<AnimatorWrapper> animator = _Actor->GetAnimatorWrapper()) {
        FillIfEmpty(_CastAnimation, *animator, "Cast");
        FillIfEmpty(_ChannelAnimation, *animator, "Channel");
        // The order matters: when the animator has both names, `Reload` fills the property and
        // `Recharge` then finds it taken.
        FillIfEmpty(_RechargeAnimation, *animator, "Reload");
        FillIfEmpty(_RechargeAnimation, *animator, "Recharge");
    }
}

void Skill::EnterCast() {
    Present(_Cast, &SkillAudioConfig::CastAudioCue, Config->CastVFX);
    if (_CastAnimation.HasAny()) {
        PlayAnimation(PickAnimation(_CastAnimation), Config->ScaleCastAnimation ? _CastDuration : 0.0f);
    }
}

void Skill::EnterChannel() {
    Present(_Channel, &SkillAudioConfig::ChannelAudioCue, Config->ChannelVFX);
    if (_ChannelAnimation.HasAny()) {
        PlayAnimation(_SelectedChannelAnimation, Config->ScaleChannelAnimation ? _ChannelAnimationLength : 0.0f);
    }
}

void Skill::LeaveChannel() {
    _Channel.LetRunOut();
    _FirstTickVFX.StopLooping(true);
}

void Skill::EnterRecharge() {
    // The time left is read on entering, so it has to be set before the state is switched. A wait
    // of exactly 0.5 seconds still shows nothing.
    if (RechargeTimeLeft() <= MinShownRechargeSeconds) {
        return;
    }
    Present(_Recharge, &SkillAudioConfig::RechargeAudioCue, Config->RechargeVFX);
    if (_RechargeAnimation.HasAny()) {
        PlayAnimation(PickAnimation(_RechargeAnimation), Config->ScaleRechargeAnimation ? _RechargeDuration : 0.0f);
    }
}

HashString Skill::PickAnimation(const AnimationsProperty& animations) const {
    // What counts is whether an override is set, so a variation of 0 is a valid choice too.
    return _VisualVariationOverride ? animations.Get(*_VisualVariationOverride) : animations.Get();
}

/// A length of 0 plays it at its own speed.
void Skill::PlayAnimation(HashString name, float length) const {
    AnimationArgs args(name);
    args.Length = length;
    // An active spawn or despawn starts its animation without blending in from the previous pose.
    if (IsActive() && (Tag() == SkillTag::Spawn || Tag() == SkillTag::Despawn)) {
        args.CrossfadeLength = 0.0f;
    }
    if (_Actor) {
        _Actor->PlayAnimation(args);
    }
}

void Skill::Present(Presentation& presentation, CueGetter cue, const WeakAssetReference& effect) const {
    // The sound needs an audio config but the effect does not, so a skill without one still shows
    // its effects.
    if (_Actor && Config->AudioConfig) {
        _Actor->PlaySound(presentation.Sound, std::invoke(cue, *Config->AudioConfig));
    }
    PlayEffect(presentation.Effect, effect);
}

void Skill::PlayEffect(EffectHandle& handle, const WeakAssetReference& effect) const {
    if (effect.IsNullOrEmpty() || !_Actor) {
        return;
    }
    // Without an aimed-at actor the effect gets the skill's own actor as its target.
    const Ref<Actor> target = _Aim.ActorRef();
    SkillEffectUtil::Play(handle, effect,
                          {.EffectPosition = _Actor->Position(),
                           .EffectRotation = _Actor->Rotation(),
                           .Originator = _Actor,
                           .LastSelf = _Actor,
                           .Self = _Actor,
                           .Target = target ? target : _Actor});
}

void Skill::StopAllSounds(bool asAuthored) {
    // Effects are left alone here. `LetRunOut` stops a sound with a fixed `true`, while here the
    // caller chooses.
    for (const Presentation* presentation : {&_Idle, &_Cast, &_Channel, &_Recharge, &_Active}) {
        presentation->Sound.Stop(asAuthored);
    }
}

} // namespace Vantreel
