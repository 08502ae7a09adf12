#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/SceneBehaviour.h"
#include "framework/types/HashString.h"

namespace Vantreel {

ENUM(EWrapMode, Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8);

/// One request to play an animation.
struct AnimationArgs {
    AnimationArgs() = default;
    explicit AnimationArgs(HashString name) : Name(name) {}

    HashString Name;
    /// Seconds into the state when the play cross-fades, but a normalised time when it does not.
    float StartTime = 0.0f;
    /// Seconds to stretch the clip to; 0 or less plays it at normal speed.
    float Length = 0.0f;
    /// Called once: when the animation ends, is replaced, or is no state of the animator.
    Callback<void()> OnFinishedOrSkipped;
    /// Called with the text of each clip event while this is the playing animation.
    Callback<void(const std::string&)> OnEvent;
    /// Seconds; the wrapper's default when absent.
    std::optional<float> CrossfadeLength;
    /// Carried along; whether a state loops is up to its controller.
    EWrapMode WrapMode = EWrapMode::Default;
};

/// The game's way to the animator beside it: plays one animation at a time and tells its requester when that is over.
class AnimatorWrapper final : public SceneBehaviour {
    REFLECTED(AnimatorWrapper, SceneBehaviour);

public:
    /// Seconds.
    float DefaultCrossFadeLength = 0.0f;
    /// How many ways of moving the float parameter "Variation" chooses from.
    int MoveVariations = 1;
    /// Hears every clip event, after the callback of the playing animation.
    Delegate<void(const std::string&)> OnEvent;

    /// False, and the playing animation goes on, when there is no such state.
    bool Play(HashString animationName) { return Play(AnimationArgs(animationName)); }
    bool Play(AnimationArgs args);

    bool IsPlaying(HashString animation) const { return PlayingAnimationName() == animation; }
    /// What was last played until it has finished, then whatever state the animator is in.
    HashString PlayingAnimationName() const;
    /// During a cross-fade into the played state, that state.
    AnimatorStateInfo PlayingAnimationStateInfo() const;
    float PlayingAnimationNormalizedTime() const { return PlayingAnimationStateInfo().NormalizedTime; }
    float PlayingAnimationTime() const { return PlayingAnimationNormalizedTime() * PlayingAnimationLength(); }
    float PlayingAnimationLength() const;
    bool IsInTransition() const { return CachedAnimator()->IsInTransition(); }

    /// True once the rest of another playing animation is no longer than the cross-fade. Only the first layer counts.
    bool CanBlendIntoAnimation(HashString targetStateName, std::optional<float> crossfadeLength = std::nullopt,
                               int layer = 0) const;

    bool HasAnimation(HashString stateName) const { return GetAnimationLayer(stateName).has_value(); }
    /// This and `FindEvent` know the clips of the controller that the animator had at creation. 0 for any other.
    float GetClipLength(HashString clipName) const;
    std::optional<AnimationEvent> FindEvent(HashString animationName, std::string_view functionName,
                                            std::optional<std::string_view> stringParameter = std::nullopt) const;

    Vector3 DeltaPosition() const { return CachedAnimator()->DeltaPosition(); }
    Quaternion DeltaRotation() const { return CachedAnimator()->DeltaRotation(); }

    /// Holds until the next play.
    float Speed() const { return CachedAnimator()->Speed; }
    void SetSpeed(float speed) { CachedAnimator()->Speed = speed; }

    float GetFloat(HashString id) const { return CachedAnimator()->GetFloat(id.GetHashCode()); }
    void SetFloat(HashString id, float value) { CachedAnimator()->SetFloat(id.GetHashCode(), value); }
    bool GetBool(HashString id) const { return CachedAnimator()->GetBool(id.GetHashCode()); }
    void SetBool(HashString id, bool value) { CachedAnimator()->SetBool(id.GetHashCode(), value); }

    Ref<Animator> CachedAnimator() const;

    /// The handler that clip events name.
    void AnimEvent(const std::string& arg);

private:
    /// A copy, since the controller may be unloaded before its figure goes.
    struct ClipEntry {
        float Length;
        std::vector<AnimationEvent> Events;
    };

    struct PlayingAnimation {
        HashString Name;
        int Layer;
        int PlayCommandFrame;
        Callback<void()> OnFinishedOrSkipped;
        Callback<void(const std::string&)> OnEvent;
    };

    void WhenCreated() override;
    void WhenUpdated() override;

    Ref<AnimatorController> RuntimeAnimatorController() const { return CachedAnimator()->Controller(); }
    const ClipEntry* GetClip(HashString clipName) const;
    std::optional<int> GetAnimationLayer(HashString stateName) const;
    std::string StateNameHashToString(HashString stateNameHash) const;
    bool IsAnimActiveAndNotFinished(HashString animation, int layer) const;
    void StartState(const AnimationArgs& args, int layer);
    void AnimSkippedOrFinished();

    bool _Debug = false;
    std::optional<PlayingAnimation> _Playing;
    /// Of several clips with one name, the first gives the length while playing and the last is found by name.
    std::unordered_map<HashString, float> _StateNameHashes;
    std::unordered_map<HashString, ClipEntry> _NameToClip;
    mutable Ref<Animator> _CachedAnimator;
};

} // namespace Vantreel
