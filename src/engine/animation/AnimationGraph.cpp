/*
 * Turns an authored controller into the form that animators play, and samples and tests that form.
 * The constructor walks layers and states in authored order, so an index found among the authored
 * states also fits the compiled ones. State names become indices, parameter names become hashes,
 * and the bones of all layers gather in one list that grows as tracks are compiled. A transition
 * to an unknown state, or a layer without states, ends the build with a `FormatError`. During
 * play, tracks add weighted offsets to a pose that is indexed like that list of bones.
 */
#include "engine/animation/AnimationGraph.h"

namespace Engine {

namespace {

/// A clip of no length is given this one, so that it is over in its first step without a division by zero.
constexpr float ShortestClipSeconds = 0.001f;

// Needs at least one key, which `AddTo` checks first. Five evenly spread keys at share 0.6 give
// place 2.4, so the result lies 0.4 of the way from key 2 to key 3, counted from 0.
Vector3 Sample(const std::vector<Vector3>& keys, const std::vector<float>& times, float share) {
    if (keys.size() == 1) {
        return keys.front();
    }
    const std::size_t lastSpan = keys.size() - 2;
    // Times count only for a channel with exactly as many keys. The search stops at the last span,
    // so `span + 1` is a valid index even at share 1.
    if (times.size() == keys.size()) {
        std::size_t span = 0;
        while (span < lastSpan && share >= times[span + 1]) {
            ++span;
        }
        return Vector3::Lerp(keys[span], keys[span + 1], Math::InverseLerp(times[span], times[span + 1], share));
    }
    const float place = share * static_cast<float>(lastSpan + 1);
    // At share 1 the place equals the number of spans, so it is capped to the last span and the
    // blend ends on the last key. A negative place must not be cast to an unsigned type.
    const std::size_t span = place > 0.0f ? std::min(static_cast<std::size_t>(place), lastSpan) : 0;
    return Vector3::Lerp(keys[span], keys[span + 1], place - static_cast<float>(span));
}

std::size_t IndexOfState(const AnimatorLayer& layer, const std::string& name) {
    const auto state = std::ranges::find(layer.States, name, &AnimatorState::Name);
    if (state == layer.States.end()) {
        throw FormatError("The animator layer '" + layer.Name + "' has no state '" + name + "'.");
    }
    return static_cast<std::size_t>(state - layer.States.begin());
}

AnimationGraph::Transition CompileTransition(const AnimatorTransition& transition, const AnimatorLayer& layer) {
    AnimationGraph::Transition compiled{
        IndexOfState(layer, transition.To), {}, transition.ExitTime, transition.Duration};
    for (const AnimatorCondition& condition : transition.Conditions) {
        compiled.Conditions.push_back({NameHash(condition.Parameter), condition.Test, condition.Value});
    }
    return compiled;
}

std::vector<AnimationGraph::Transition> CompileTransitions(const AnimatorState& state, const AnimatorLayer& layer) {
    std::vector<AnimationGraph::Transition> transitions;
    for (const AnimatorTransition& transition : layer.AnyStateTransitions) {
        if (transition.To != state.Name) {
            transitions.push_back(CompileTransition(transition, layer));
        }
    }
    for (const AnimatorTransition& transition : state.Transitions) {
        transitions.push_back(CompileTransition(transition, layer));
    }
    // Comes last and without conditions, so the authored transitions are tried first. It keeps the
    // default cross-fade of 0.1 seconds.
    if (!state.Then.empty()) {
        transitions.push_back(CompileTransition({.To = state.Then, .Conditions = {}, .ExitTime = 1.0f}, layer));
    }
    return transitions;
}

std::vector<AnimationEvent> InPlayingOrder(std::vector<AnimationEvent> events, float length) {
    for (AnimationEvent& event : events) {
        event.Time = std::clamp(event.Time, 0.0f, length);
    }
    // Stable, so that events at the same time keep their authored order.
    std::ranges::stable_sort(events, {}, &AnimationEvent::Time);
    return events;
}

} // namespace

void AnimationGraph::Track::AddTo(std::span<BoneOffset> pose, float share, float weight) const {
    BoneOffset& offset = pose[BoneIndex];
    if (!Keys.Position.empty()) {
        offset.Position += Sample(Keys.Position, Keys.Times, share) * weight;
    }
    if (!Keys.Rotation.empty()) {
        offset.Rotation += Sample(Keys.Rotation, Keys.Times, share) * weight;
    }
    // A key of 1.5 at weight 0.5 adds 0.25, and a key of 1 adds nothing.
    if (!Keys.Scale.empty()) {
        offset.Growth += (Sample(Keys.Scale, Keys.Times, share) - Vector3::One) * weight;
    }
}

bool AnimationGraph::Condition::HoldsFor(float value) const {
    switch (Test) {
    case EAnimatorTest::If:
        return value != 0.0f;
    case EAnimatorTest::IfNot:
        return value == 0.0f;
    case EAnimatorTest::Greater:
        return value > Value;
    case EAnimatorTest::Less:
        return value < Value;
    case EAnimatorTest::Equals:
        return value == Value;
    case EAnimatorTest::NotEqual:
        return value != Value;
    }
    return false;
}

// Accepts the hash of the bare state name or of the layer and state joined by a dot; the first
// match wins.
const AnimationGraph::State* AnimationGraph::Layer::Find(AnimatorId name) const {
    const auto state = std::ranges::find_if(States, [name](const State& candidate) {
        return candidate.ShortNameHash == name.Hash || candidate.FullPathHash == name.Hash;
    });
    return state == States.end() ? nullptr : &*state;
}

AnimationGraph::AnimationGraph(const AnimatorController& controller) {
    for (const AnimatorLayer& layer : controller.Layers) {
        if (layer.States.empty()) {
            throw FormatError("The animator layer '" + layer.Name + "' has no states.");
        }
        Layer& compiled = _Layers.emplace_back();
        for (const AnimatorState& state : layer.States) {
            compiled.States.push_back(Compile(state, layer));
        }
    }
}

AnimationGraph::State AnimationGraph::Compile(const AnimatorState& state, const AnimatorLayer& layer) {
    // Only `Tracks` is borrowed: length, events, root motion and blend tracks remain the state's
    // own.
    const AnimatorState& owner = state.TracksOf.empty() ? state : layer.States[IndexOfState(layer, state.TracksOf)];
    const float length = std::max(state.Length, ShortestClipSeconds);
    return {.ShortNameHash = NameHash(state.Name),
            .FullPathHash = NameHash(layer.Name + "." + state.Name),
            .Length = length,
            .Loop = state.Loop,
            .RootMotion = state.RootMotion,
            .RootYaw = state.RootYaw,
            .Events = InPlayingOrder(state.Events, length),
            .Tracks = Compile(owner.Tracks),
            .BlendTracks = Compile(state.BlendTracks),
            .BlendParameter = NameHash(state.BlendParameter),
            .CycleOffsetParameter = NameHash(state.CycleOffsetParameter),
            .Transitions = CompileTransitions(state, layer)};
}

std::vector<AnimationGraph::Track> AnimationGraph::Compile(const std::vector<AnimationTrack>& tracks) {
    std::vector<Track> compiled;
    for (const AnimationTrack& track : tracks) {
        // Bones are shared by all layers, so a bone has one index however many tracks name it, and
        // its flags gather over all of them. `insert` hands back a fresh iterator, as growing the
        // vector invalidates the old one.
        auto bone = std::ranges::find(_Bones, track.Bone, &Bone::Name);
        if (bone == _Bones.end()) {
            bone = _Bones.insert(bone, Bone{track.Bone});
        }
        bone->Moves |= !track.Position.empty();
        bone->Turns |= !track.Rotation.empty();
        bone->Grows |= !track.Scale.empty();
        compiled.push_back({static_cast<std::size_t>(bone - _Bones.begin()), track});
    }
    return compiled;
}

} // namespace Engine
