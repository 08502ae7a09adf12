#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorPlayback.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

namespace Engine {

ENUM(EAnimatorUpdateMode, Normal, UnscaledTime);
ENUM(EAnimatorCullingMode, AlwaysAnimate, CullUpdateTransforms, CullCompletely);

/// Plays a controller's states on the objects below it, once a frame between the updates and the late updates.
///
/// A clip's event goes by name, with its text as a `std::string`, to the handlers on the same object. Commands show in
/// the queries at once. Disabling the component holds the animation; deactivating the object starts it over.
class Animator final : public Component {
    REFLECTED(Animator, Component);

public:
    /// The first layer that has the state.
    static constexpr int AnyLayer = -1;

    float Speed = 1.0f;
    /// Whether root motion moves the object. `DeltaPosition` reports it either way.
    bool ApplyRootMotion = false;
    EAnimatorUpdateMode UpdateMode = EAnimatorUpdateMode::Normal;
    /// Only recorded: play must not depend on what is in view.
    EAnimatorCullingMode CullingMode = EAnimatorCullingMode::AlwaysAnimate;

    Animator();
    ~Animator() override;

    Ref<AnimatorController> Controller() const { return _Controller; }
    /// Puts the bones back and starts over, with the parameters at their start values.
    void SetController(Ref<AnimatorController> controller);

    int LayerCount() const;
    bool HasState(AnimatorId state, int layer = AnyLayer) const;

    /// Without a finite time the state starts from its beginning, unless it is playing already. An unknown state is
    /// ignored, here and in `CrossFade`.
    void Play(AnimatorId state, int layer = AnyLayer, float normalizedTime = -Math::Infinity);
    /// Blends into the state over `seconds`, starting `startSeconds` into it.
    void CrossFade(AnimatorId state, float seconds, int layer = AnyLayer, float startSeconds = 0.0f);

    /// Advances by hand, even while disabled. A step of 0 only shows the present pose.
    void Evaluate(float seconds);
    /// Makes the playback and finds the bones now rather than in the first frame that shows a pose, so that showing an
    /// object made in advance allocates nothing. Changes no pose.
    void Prepare();

    /// During a transition the current state is the one being left and the next state the one being entered.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    AnimatorStateInfo NextState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    /// The root motion of the last step, in world axes and unscaled.
    Vector3 DeltaPosition() const { return _DeltaPosition; }
    Quaternion DeltaRotation() const { return _DeltaRotation; }

    float GetFloat(AnimatorId name) const;
    int GetInteger(AnimatorId name) const;
    bool GetBool(AnimatorId name) const;
    void SetFloat(AnimatorId name, float value);
    void SetInteger(AnimatorId name, int value);
    void SetBool(AnimatorId name, bool value);
    /// Stays set until a transition uses it.
    void SetTrigger(AnimatorId name);
    void ResetTrigger(AnimatorId name);

private:
    using Playback = AnimatorPlayback;

    void WhenCreated() override;
    void WhenDisabled() override;

    /// Made on first need, since neighbours may give commands before this component's hooks have run.
    Playback& GetPlayback() const;
    void MoveRoot(Vector3 localMotion, float yaw);
    void ShowPose();
    void DeliverEvents();

    Ref<AnimatorController> _Controller;
    /// In the animator itself, as every frame reads it.
    mutable std::optional<Playback> _Playback;
    Vector3 _DeltaPosition;
    Quaternion _DeltaRotation;
};

} // namespace Engine
