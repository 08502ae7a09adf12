#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorId.h"

namespace Engine {

/// How far a bone is from its authored pose. All zero at rest, so that poses can be weighted and added.
struct BoneOffset {
    Vector3 Position;
    Vector3 Rotation;
    /// The scale factor minus 1.
    Vector3 Growth;
};

/// A controller with every name resolved to a hash or an index. It never changes, and outlives an unloaded controller
/// for as long as an animator plays it.
class AnimationGraph {
public:
    /// Channels that no track moves are left to the game.
    struct Bone {
        std::string Name;
        bool Moves = false;
        bool Turns = false;
        bool Grows = false;
    };

    struct Track {
        std::size_t BoneIndex;
        AnimationTrack Keys;

        void AddTo(std::span<BoneOffset> pose, float share, float weight) const;
    };

    struct Condition {
        std::int32_t Parameter;
        EAnimatorTest Test;
        float Value;

        bool HoldsFor(float value) const;
    };

    struct Transition {
        std::size_t Target;
        std::vector<Condition> Conditions;
        float ExitTime;
        float Duration;
    };

    struct State {
        std::int32_t ShortNameHash;
        std::int32_t FullPathHash;
        float Length;
        bool Loop;
        Vector3 RootMotion;
        float RootYaw;
        /// Ordered by time, and within the clip.
        std::vector<AnimationEvent> Events;
        std::vector<Track> Tracks;
        std::vector<Track> BlendTracks;
        std::int32_t BlendParameter;
        std::int32_t CycleOffsetParameter;
        std::vector<Transition> Transitions;
    };

    struct Layer {
        std::vector<State> States;

        const State* Find(AnimatorId name) const;
    };

    explicit AnimationGraph(const AnimatorController& controller);

    std::span<const Layer> Layers() const { return _Layers; }
    std::span<const Bone> Bones() const { return _Bones; }

private:
    State Compile(const AnimatorState& state, const AnimatorLayer& layer);
    std::vector<Track> Compile(const std::vector<AnimationTrack>& tracks);

    std::vector<Layer> _Layers;
    std::vector<Bone> _Bones;
};

} // namespace Engine
