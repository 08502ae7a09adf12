/*
 * Follows one requested animation on top of the engine's animator. `Play` starts a state and
 * records it in `_Playing`, `WhenUpdated` polls the animator until that state is over, and
 * `AnimEvent` passes clip events to the request and then to the general listeners. `WhenCreated`
 * fills the clip tables, so clip lengths and events cannot be looked up before it has run.
 */
#include "framework/util/AnimatorWrapper.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "framework/core/CommandLine.h"
#include "framework/core/Dbg.h"

namespace Vantreel {

namespace {

// The first kind found anywhere in the name wins, so the order of the table matters: a name with
// both "Walker" and "Runner" gives 4.
std::optional<int> MoveVariationsOf(std::string_view objectName) {
    static constexpr std::pair<std::string_view, int> Kinds[] = {{"Walker", 4}, {"Runner", 2}, {"Stinker", 2}};
    for (const auto& [kind, variations] : Kinds) {
        if (Strings::Contains(objectName, kind)) {
            return variations;
        }
    }
    return std::nullopt;
}

bool IsCurrentAnimation(HashString animation, const AnimatorStateInfo& state) {
    return state.IsName(animation.GetHashCode());
}

} // namespace

REFLECT(AnimatorWrapper, type) {
    type.FIELD(DefaultCrossFadeLength).FIELD(MoveVariations).HANDLER(AnimEvent).Requires<Animator>();
}

bool AnimatorWrapper::Play(AnimationArgs args) {
    // Returns without calling `OnFinishedOrSkipped`, whereas an unknown state below does call it.
    if (!RuntimeAnimatorController() || HashString::IsNullOrEmpty(args.Name)) {
        return false;
    }
    const std::optional<int> layer = GetAnimationLayer(args.Name);
    if (!layer) {
        args.OnFinishedOrSkipped();
        return false;
    }

    // The previous request has to be told before `_Playing` is overwritten, or its callback would
    // be lost.
    AnimSkippedOrFinished();
    StartState(args, *layer);
    // The callbacks are moved out of `args` here, so the lines below may use only its other
    // fields.
    _Playing = {args.Name, *layer, Time::FrameCount(), std::move(args.OnFinishedOrSkipped), std::move(args.OnEvent)};
    // Advancing by no time lets the animator take up the new state, so that the length read next
    // is that state's and not the old one's.
    CachedAnimator()->Evaluate(0.0f);
    // A clip of 2 seconds with a `Length` of 0.5 plays at speed 4.
    SetSpeed(args.Length > 0.0f ? PlayingAnimationLength() / args.Length : 1.0f);
    if (_Debug) {
        Dbg::Log(this, "{0} plays {1} at speed {2}.", Name(), StateNameHashToString(args.Name), Speed());
    }
    return true;
}

HashString AnimatorWrapper::PlayingAnimationName() const {
    return _Playing ? _Playing->Name : HashString(CachedAnimator()->CurrentState().ShortNameHash);
}

AnimatorStateInfo AnimatorWrapper::PlayingAnimationStateInfo() const {
    const AnimatorStateInfo next = CachedAnimator()->NextState();
    return _Playing && IsCurrentAnimation(_Playing->Name, next) ? next : CachedAnimator()->CurrentState();
}

float AnimatorWrapper::PlayingAnimationLength() const {
    const AnimatorStateInfo state = PlayingAnimationStateInfo();
    // The clip's own length is preferred; a state that shares no clip's name falls back to the
    // length the animator reports.
    const auto clipLength = _StateNameHashes.find(HashString(state.ShortNameHash));
    return clipLength != _StateNameHashes.end() ? clipLength->second : state.Length;
}

bool AnimatorWrapper::CanBlendIntoAnimation(HashString targetStateName, std::optional<float> crossfadeLength,
                                            int) const {
    if (IsInTransition() || IsCurrentAnimation(targetStateName, PlayingAnimationStateInfo())) {
        return false;
    }
    // With a length of 2 seconds and a cross-fade of 0.25, this holds from 1.75 seconds on.
    return PlayingAnimationTime() >= PlayingAnimationLength() - crossfadeLength.value_or(DefaultCrossFadeLength);
}

float AnimatorWrapper::GetClipLength(HashString clipName) const {
    const ClipEntry* clip = GetClip(clipName);
    return clip ? clip->Length : 0.0f;
}

std::optional<AnimationEvent> AnimatorWrapper::FindEvent(HashString animationName, std::string_view functionName,
                                                         std::optional<std::string_view> stringParameter) const {
    const ClipEntry* clip = GetClip(animationName);
    if (!clip) {
        return std::nullopt;
    }
    // The first match in the clip's order is returned as a copy. Without `stringParameter`, the
    // function name alone decides.
    for (const AnimationEvent& event : clip->Events) {
        if (event.FunctionName == functionName && (!stringParameter || event.StringParameter == *stringParameter)) {
            return event;
        }
    }
    return std::nullopt;
}

Ref<Animator> AnimatorWrapper::CachedAnimator() const {
    // Looked up on demand, so callers need not wait for `WhenCreated`, and tried again as long as
    // none was found.
    if (!_CachedAnimator) {
        _CachedAnimator = GetComponent<Animator>();
    }
    return _CachedAnimator;
}

void AnimatorWrapper::AnimEvent(const std::string& arg) {
    if (_Playing) {
        // A copy, since the callback may play something else.
        const auto onEvent = _Playing->OnEvent;
        onEvent(arg);
    }
    OnEvent(arg);
}

void AnimatorWrapper::WhenCreated() {
    _Debug = CommandLine::GetBool("-DebugAnimations", false);
    // A kind found in the object's name overrides the configured count.
    MoveVariations = MoveVariationsOf(Name()).value_or(MoveVariations);
    if (const auto controller = RuntimeAnimatorController()) {
        for (const AnimationClip* clip : controller->Clips()) {
            _StateNameHashes.try_emplace(clip->Name, clip->Length);
            _NameToClip.insert_or_assign(clip->Name, ClipEntry{clip->Length, clip->Events});
        }
    }
}

// No animation is over in the frame of its play or the next, so its requester always sees it playing.
void AnimatorWrapper::WhenUpdated() {
    // An animation played in frame 10 is first checked in frame 12, as 10 is not less than 11 - 1.
    if (_Playing && _Playing->PlayCommandFrame < Time::FrameCount() - 1 &&
        !IsAnimActiveAndNotFinished(_Playing->Name, _Playing->Layer)) {
        AnimSkippedOrFinished();
    }
}

const AnimatorWrapper::ClipEntry* AnimatorWrapper::GetClip(HashString clipName) const {
    const auto clip = _NameToClip.find(clipName);
    return clip == _NameToClip.end() ? nullptr : &clip->second;
}

std::optional<int> AnimatorWrapper::GetAnimationLayer(HashString stateName) const {
    const Animator& animator = *CachedAnimator();
    // If several layers have the state, the lowest wins.
    for (int layer = 0; layer < animator.LayerCount(); ++layer) {
        if (animator.HasState(stateName.GetHashCode(), layer)) {
            return layer;
        }
    }
    return std::nullopt;
}

std::string AnimatorWrapper::StateNameHashToString(HashString stateNameHash) const {
    // Needs a controller, which `Play` has checked before it logs. A state named unlike any clip
    // is shown by its hash's own text.
    for (const AnimationClip* clip : RuntimeAnimatorController()->Clips()) {
        if (HashString(clip->Name) == stateNameHash) {
            return clip->Name;
        }
    }
    return stateNameHash.ToString();
}

bool AnimatorWrapper::IsAnimActiveAndNotFinished(HashString animation, int layer) const {
    const AnimatorStateInfo current = CachedAnimator()->CurrentState(layer);
    // A state that does not loop is over once its normalised time passes 1. A looping one goes on
    // beyond that, unless its length is 0, which would never let it end.
    const bool isUnfinished = current.NormalizedTime <= 1.0f || (current.Loop && current.Length > 0.0f);
    return (IsCurrentAnimation(animation, current) && isUnfinished) ||
           IsCurrentAnimation(animation, CachedAnimator()->NextState(layer));
}

void AnimatorWrapper::StartState(const AnimationArgs& args, int layer) {
    const float crossFadeLength = args.CrossfadeLength.value_or(DefaultCrossFadeLength);
    // Only the first layer cross-fades; elsewhere a requested `CrossfadeLength` is ignored and the
    // state starts at once.
    if (layer == 0 && crossFadeLength > 0.0f) {
        CachedAnimator()->CrossFade(args.Name.GetHashCode(), crossFadeLength, layer, args.StartTime);
    } else {
        CachedAnimator()->Play(args.Name.GetHashCode(), layer, args.StartTime);
    }
}

// The wrapper is idle by the time the callback runs, so that it may start the next animation.
void AnimatorWrapper::AnimSkippedOrFinished() {
    // Emptying `_Playing` in the same step also keeps a nested call from running the same callback
    // twice. When idle, nothing happens.
    if (const auto ended = std::exchange(_Playing, std::nullopt)) {
        ended->OnFinishedOrSkipped();
    }
}

} // namespace Vantreel
