#include "framework/statemachines/StateTransitionTween.h"

#include "engine/tween/UiTweens.h"
#include "framework/core/Dbg.h"

namespace Vantreel {

REFLECT(StateTransitionTween, type) {
    type.FIELD(Animation).FIELD(_Dynamic).FIELD(_ForceStopType).FIELD(_Duration).FIELD(_Delay).FIELD(_Ease);
    type.FIELD(_Alpha).FIELD(_Color).FIELD(_Pos2d).FIELD(_Rotation).FIELD(_Scaling).FIELD(_Vibrato).FIELD(_Elasticity);
    type.FIELD(_ReferencePosition).FIELD(_Relative).FIELD(_From).FIELD(_Loops).FIELD(_LoopType);
    type.Requires<RectTransform>();
}

void StateTransitionTween::WhenCreated() {
    Super::WhenCreated();
    CacheInitialTransformIfNeeded();
    if (!_Dynamic) {
        UpdateTweener();
    }
}

void StateTransitionTween::WhenEnabled() {
    Super::WhenEnabled();
    RestoreInitialTransformIfNeeded();
}

void StateTransitionTween::WhenDestroyed() {
    _CachedTweener.Kill();
    Super::WhenDestroyed();
}

RectTransform& StateTransitionTween::Target() {
    if (!_Target) {
        _Target = GetRectTransform();
    }
    return *_Target;
}

bool StateTransitionTween::CacheInitialTransform() const {
    using enum EAnimation;
    return !_Dynamic && (Animation == Fade || Animation == MoveBy || Animation == MoveTo || Animation == Rotate ||
                         Animation == Scale);
}

void StateTransitionTween::CacheInitialTransformIfNeeded() {
    if (!CacheInitialTransform() || _InitialPose) {
        return;
    }
    const RectTransform& target = Target();
    _InitialPose = Pose{target.LocalScale(), target.AnchoredPosition3D(), target.LocalRotation(), Color::White};
    if (const auto group = target.GetComponent<CanvasGroup>()) {
        _InitialPose->Tint.a = group->Alpha();
    } else if (const auto graphic = target.GetComponent<Graphic>()) {
        _InitialPose->Tint = graphic->GetColor();
    }
}

void StateTransitionTween::RestoreInitialTransformIfNeeded() {
    if (!CacheInitialTransform() || !_InitialPose) {
        return;
    }
    RectTransform& target = Target();
    target.SetLocalScale(_InitialPose->LocalScale);
    target.SetAnchoredPosition3D(_InitialPose->AnchoredPosition);
    target.SetLocalRotation(_InitialPose->LocalRotation);
    if (const auto group = target.GetComponent<CanvasGroup>()) {
        group->SetAlpha(_InitialPose->Tint.a);
    } else if (const auto graphic = target.GetComponent<Graphic>()) {
        graphic->SetColor(_InitialPose->Tint);
    }
}

Tween StateTransitionTween::MakeTween() {
    RectTransform& target = Target();
    const Vector3 offsetPosition = target.AnchoredPosition3D() + Vector3(_Pos2d);
    const Vector3 turn(0.0f, 0.0f, _Rotation);
    switch (Animation) {
    case EAnimation::Fade:
        if (const auto group = target.GetComponent<CanvasGroup>()) {
            return Tweens::Fade(group, _Alpha, _Duration);
        }
        return Tweens::Fade(target.GetComponent<Graphic>(), _Alpha, _Duration);
    case EAnimation::Color:
        return Tweens::Tint(target.GetComponent<Graphic>(), _Color, _Duration);
    case EAnimation::MoveBy:
        return Tweens::MoveAnchored3D(target, offsetPosition, _Duration);
    case EAnimation::MoveTo:
        return Tweens::Move(target, _ReferencePosition->GetTransform().Position(), _Duration);
    case EAnimation::Rotate:
        return Tweens::RotateBy(target, turn, _Duration);
    case EAnimation::Scale:
        return Tweens::Scale(target, _Scaling, _Duration);
    case EAnimation::PunchScale:
        return Tweens::PunchScale(target, Vector3::One * _Scaling, _Duration, _Vibrato, _Elasticity);
    case EAnimation::PunchMove:
        return Tweens::PunchPosition(target, offsetPosition, _Duration, _Vibrato, _Elasticity);
    case EAnimation::PunchRotate:
        return Tweens::PunchRotation(target, turn, _Duration, _Vibrato, _Elasticity);
    }
    throw InvalidOperationError(Format("The animation {0} is not implemented", Animation));
}

void StateTransitionTween::UpdateTweener() {
    const Tween tween = MakeTween().Pause().SetLoops(_Loops, _LoopType).SetEase(_Ease).SetDelay(_Delay);
    tween.OnComplete({this, &Self::OnTransitionEnd}).OnKill({this, &Self::OnTransitionEnd});
    tween.SetAutoKill(false).SetUnscaled(_UseUnscaledTime);
    std::exchange(_CachedTweener, tween).Kill();
}

void StateTransitionTween::PrepareTweener() {
    CacheInitialTransformIfNeeded();
    if (_Dynamic || !_CachedTweener.IsActive()) {
        UpdateTweener();
    }
    if (_From) {
        _CachedTweener.From(_Relative);
    } else {
        _CachedTweener.SetRelative(_Relative);
    }
    // A target with nothing to animate gives no tween, and nobody must wait for that.
    _IsTransitioning = _CachedTweener.IsActive();
    _CachedTweener.Restart();
}

void StateTransitionTween::OnTrigger() {
    PrepareTweener();
    _CachedTweener.Play();
}

void StateTransitionTween::JoinTweenerInSequence(Tween sequence) {
    PrepareTweener();
    sequence.Join(_CachedTweener.Pause());
}

void StateTransitionTween::SetTargetForWindow(Ref<RectTransform> windowContainer) {
    if (_Target == windowContainer) {
        return;
    }
    _Target = windowContainer;
    _InitialPose.reset();
    CacheInitialTransformIfNeeded();
    if (!_Dynamic) {
        UpdateTweener();
    }
}

void StateTransitionTween::ForceEnd() {
    if (_ForceStopType == EForceStopType::Kill) {
        _CachedTweener.Kill();
    } else {
        _CachedTweener.Complete();
    }
}

void StateTransitionTween::Verify() const {
    if (Animation == EAnimation::MoveTo && !_ReferencePosition) {
        Dbg::Error(this, "Missing ReferencePosition for TranslateTo.");
    }
}

} // namespace Vantreel
