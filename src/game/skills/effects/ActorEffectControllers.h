#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "game/skills/effects/AbstractSkillEffectController.h"

namespace Vantreel {

/// Shrinks or grows the target for as long as the effect plays.
class ActorScaleEffectController final : public AbstractSkillEffectController {
    REFLECTED(ActorScaleEffectController, AbstractSkillEffectController);

public:
    float Scale = 0.1f;
    float TweenDuration = 0.1f;

    void InitializeEffect(InitializeEffectArgs& args) override;
    void PlayEffect() override;
    void StopEffect(bool stopAsAuthored) override;

private:
    Ref<Transform> _Scaled;
    Vector3 _FormerScale;
    Tween _Tween;
};

/// Outlines an actor for as long as the effect updates.
class OutlineSkillEffectController final : public AbstractSkillEffectController {
    REFLECTED(OutlineSkillEffectController, AbstractSkillEffectController);

public:
    EActorChoice Actor = EActorChoice::Originator;

    void InitializeEffect(InitializeEffectArgs& args) override;
    void PlayEffect() override { _Actor = GetActor(Actor); }
    void UpdateEffect() override;

private:
    Ref<Vantreel::Actor> _Actor;
};

/// Blinks an actor's tint between two colours, ever faster. Grey is the material's own colour.
class MaterialBlinkSkillEffectController final : public AbstractSkillEffectController {
    REFLECTED(MaterialBlinkSkillEffectController, AbstractSkillEffectController);

public:
    EActorChoice Actor = EActorChoice::Originator;
    /// Seconds, in which the rate doubles `BlinkingPeriodChanges` times.
    float BlinkingDurationTotal = 10.0f;
    int BlinkingPeriodChanges = 3;
    /// Seconds from one colour to the other, at first.
    float BlinkingSpeedStart = 1.0f;
    Color Color1{0.5f, 0.5f, 0.5f, 1.0f};
    Color Color2{1.0f, 0.0f, 0.0f, 1.0f};

    void InitializeEffect(InitializeEffectArgs& args) override;
    void PlayEffect() override;
    void UpdateEffect() override;

private:
    Ref<Vantreel::Actor> _Actor;
    float _BlinkSeconds = 0.0f;
    float _Elapsed = 0.0f;
    int _PeriodsDone = 0;
};

/// Slows the animation of the one who lands a hit, for a split second.
class HitFrameFreezeController final : public AbstractSkillEffectController {
    REFLECTED(HitFrameFreezeController, AbstractSkillEffectController);

public:
    float Lifetime = 0.2f;
    /// The share of the animation's speed over the share of the lifetime.
    AnimationCurve Curve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);

    void InitializeEffect(InitializeEffectArgs& args) override;
    void PlayEffect() override;
    void UpdateEffect() override;
    void StopEffect(bool stopAsAuthored) override;

private:
    /// The actor's speed as it is without any freeze.
    float UnfrozenSpeed() const;
    void Thaw();

    static inline std::vector<Ref<HitFrameFreezeController>> _Freezing;

    Ref<Actor> _Actor;
    float _FormerSpeed = 1.0f;
    float _TimeToLive = 0.0f;
};

} // namespace Vantreel
