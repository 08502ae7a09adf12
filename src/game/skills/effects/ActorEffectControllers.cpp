/*
 * Effect controllers that alter an actor's scale, outline, tint or animation speed. In
 * `InitializeEffect` each sets the order of the calls it takes part in. The scale and freeze
 * controllers remember the former value when played and bring it back when stopped. Freezes also
 * share the list `_Freezing`, so that overlapping ones on one actor agree on its normal speed.
 */
#include "game/skills/effects/ActorEffectControllers.h"

#include "engine/tween/Tweens.h"
#include "framework/effects/EffectRoot.h"
#include "game/actors/Actor.h"

namespace Vantreel {

REFLECT(ActorScaleEffectController, type) {
    type.FIELD(Scale).FIELD(TweenDuration);
}

void ActorScaleEffectController::InitializeEffect(InitializeEffectArgs& args) {
    args.PlayOrder = args.StopOrder = EffectCallOrder::Low;
}

void ActorScaleEffectController::PlayEffect() {
    // The last play's way back may still be running.
    _Tween.Kill(true);
    if (const Ref<Actor> actor = GetActor(EActorChoice::Target)) {
        _Scaled = actor->GetTransform();
        // Has to be read after the previous tween was ended and before the new one starts, since
        // `StopEffect` returns to this scale.
        _FormerScale = _Scaled->LocalScale();
        _Tween = Tweens::Scale(_Scaled, _FormerScale * Scale, TweenDuration);
    }
}

void ActorScaleEffectController::StopEffect(bool) {
    // Taking the transform out makes a second stop, or one without a play, do nothing.
    if (const Ref<Transform> scaled = std::exchange(_Scaled, nullptr)) {
        _Tween.Kill();
        // Kept in `_Tween` so that the next play can end it.
        _Tween = Tweens::Scale(scaled, _FormerScale, TweenDuration);
    }
}

REFLECT(OutlineSkillEffectController, type) {
    type.FIELD(Actor);
}

void OutlineSkillEffectController::InitializeEffect(InitializeEffectArgs& args) {
    args.PlayOrder = args.UpdateOrder = EffectCallOrder::Low;
}

void OutlineSkillEffectController::UpdateEffect() {
    constexpr Color Amber{1.0f, 0.8f, 0.0f, 1.0f};
    if (_Actor) {
        _Actor->EnableOutline(true, Amber);
    }
}

REFLECT(MaterialBlinkSkillEffectController, type) {
    type.FIELD(Actor).FIELD(BlinkingDurationTotal).FIELD(BlinkingPeriodChanges).FIELD(BlinkingSpeedStart);
    type.FIELD(Color1).FIELD(Color2);
}

void MaterialBlinkSkillEffectController::InitializeEffect(InitializeEffectArgs& args) {
    args.PlayOrder = args.UpdateOrder = EffectCallOrder::Low;
}

void MaterialBlinkSkillEffectController::PlayEffect() {
    _Actor = GetActor(Actor);
    _BlinkSeconds = BlinkingSpeedStart;
    _Elapsed = 0.0f;
    _PeriodsDone = 0;
}

void MaterialBlinkSkillEffectController::UpdateEffect() {
    _Elapsed += Time::DeltaTime();
    // Testing the count first also keeps a count of 0 away from the division. With a total of 3
    // seconds, 3 changes and a start of 0.4, the blink time falls to 0.2, 0.1 and 0.05, one
    // halving about every second.
    if (_PeriodsDone < BlinkingPeriodChanges &&
        _Elapsed >= BlinkingDurationTotal / static_cast<float>(BlinkingPeriodChanges)) {
        _Elapsed = 0.0f;
        _BlinkSeconds /= 2.0f;
        ++_PeriodsDone;
    }
    if (_Actor) {
        // The blend goes from `Color1` to `Color2` in `_BlinkSeconds` and back in as many, so a
        // full cycle takes twice that. It follows game time, so resetting `_Elapsed` does not
        // restart it.
        const float blend = Math::PingPong(Time::GameTime() / _BlinkSeconds, 1.0f);
        _Actor->SetTintMultiply2(Color::Lerp(Color1, Color2, blend).ToVector4());
    }
}

REFLECT(HitFrameFreezeController, type) {
    type.FIELD(Lifetime).FIELD(Curve);
}

void HitFrameFreezeController::InitializeEffect(InitializeEffectArgs& args) {
    args.PlayOrder = args.StopOrder = args.UpdateOrder = EffectCallOrder::Normal;
}

void HitFrameFreezeController::PlayEffect() {
    _Actor = GetActor(EActorChoice::Self);
    if (!_Actor) {
        return;
    }
    // Must run before `_TimeToLive` is set again, or this controller's own finished entry would
    // pass for a running one. It also keeps `UnfrozenSpeed` from using the speed of a freeze that
    // is over.
    std::erase_if(_Freezing, [](const auto& freeze) { return !freeze || freeze->_TimeToLive <= 0.0f; });
    _FormerSpeed = UnfrozenSpeed();
    _TimeToLive = Lifetime;
    _Freezing.emplace_back(this);
}

// An actor under a running freeze shows a slowed speed, so the speed recorded by that freeze is
// used. If an actor of speed 1 is down to 0.2, a second freeze still records 1.
float HitFrameFreezeController::UnfrozenSpeed() const {
    for (const Ref<HitFrameFreezeController>& freeze : _Freezing) {
        if (freeze->_Actor == _Actor) {
            return freeze->_FormerSpeed;
        }
    }
    return _Actor->AnimationSpeed();
}

void HitFrameFreezeController::UpdateEffect() {
    if (!_Actor || _TimeToLive <= 0.0f) {
        return;
    }
    _TimeToLive -= Root->DeltaTime();
    if (_TimeToLive > 0.0f) {
        // The curve runs over the elapsed share: with a lifetime of 0.2 and 0.15 left, it is read
        // at 0.25. The clamp keeps the result between a standstill and the former speed.
        // `Lifetime` is above 0 here, because the countdown started from it.
        _Actor->SetAnimationSpeed(Math::Clamp01(Curve.Evaluate(1.0f - _TimeToLive / Lifetime)) * _FormerSpeed);
    } else {
        Thaw();
    }
}

void HitFrameFreezeController::StopEffect(bool) {
    Thaw();
}

void HitFrameFreezeController::Thaw() {
    // Marks the freeze as over, which ends its updates and lets the next play of any freeze drop
    // it from the list.
    _TimeToLive = 0.0f;
    if (_Actor) {
        _Actor->SetAnimationSpeed(_FormerSpeed);
    }
}

} // namespace Vantreel
