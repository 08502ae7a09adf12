#pragma once

#include "engine/tween/Tween.h"
#include "framework/statemachines/StateTransitionHandler.h"

namespace Vantreel {

/// Animates a rectangle or its graphic. It is the one handler that state switches, menus and lists can wait for.
class StateTransitionTween final : public StateTransitionHandler {
    REFLECTED(StateTransitionTween, StateTransitionHandler);

public:
    ENUM(EAnimation, Fade, Color, MoveBy, MoveTo, Rotate, Scale, PunchScale, PunchMove, PunchRotate);
    /// Whether a forced end jumps to the end value or stays where it is.
    ENUM(EForceStopType, Complete, Kill);

    EAnimation Animation = EAnimation::Fade;

    void ForceEnd() override;
    bool IsTransitioning() const override { return _IsTransitioning; }

    /// Prepares the tween and leaves it to `sequence` to play.
    void JoinTweenerInSequence(Tween sequence);

    /// Animates the container of a menu's window in place of its own object.
    void SetTargetForWindow(Ref<RectTransform> windowContainer);

    /// Reports an authoring mistake.
    void Verify() const;

private:
    /// Where the target was authored to be.
    struct Pose {
        Vector3 LocalScale;
        /// Relative to the anchors, so that it still holds when the parent has been resized.
        Vector3 AnchoredPosition;
        Quaternion LocalRotation;
        /// Of a canvas group, only the alpha is used.
        Color Tint;
    };

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDestroyed() override;
    void OnTrigger() override;

    RectTransform& Target();
    bool CacheInitialTransform() const;
    void CacheInitialTransformIfNeeded();
    void RestoreInitialTransformIfNeeded();
    Tween MakeTween();
    void UpdateTweener();
    void PrepareTweener();
    void OnTransitionEnd() { _IsTransitioning = false; }

    /// Builds a new tween, from the values of that moment, at every trigger instead of once.
    bool _Dynamic = false;
    EForceStopType _ForceStopType = EForceStopType::Complete;
    /// Seconds.
    float _Duration = 0.5f;
    float _Delay = 0.0f;
    EEase _Ease = EEase::InOutCubic;
    float _Alpha = 0.0f;
    Color _Color = Color::White;
    /// The offset of `MoveBy` and `PunchMove`.
    Vector2 _Pos2d;
    /// Degrees about z.
    float _Rotation = 0.0f;
    float _Scaling = 0.0f;
    int _Vibrato = 3;
    float _Elasticity = 0.5f;
    /// The destination of `MoveTo`.
    Ref<SceneObject> _ReferencePosition;
    bool _Relative = false;
    /// Plays from the end value back to the present one.
    bool _From = false;
    int _Loops = 0;
    ELoopType _LoopType = ELoopType::Restart;

    bool _IsTransitioning = false;
    Tween _CachedTweener;
    Ref<RectTransform> _Target;
    std::optional<Pose> _InitialPose;
};

} // namespace Vantreel
