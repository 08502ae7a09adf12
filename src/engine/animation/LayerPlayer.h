#pragma once

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace Engine {

class LayerPlayer;

/// What the layers of an animator produced in one step.
struct AnimationStep {
    struct Event {
        const LayerPlayer* Layer;
        const AnimationEvent* Authored;
    };

    /// In the figure's own axes.
    Vector3 RootMotion;
    float RootYaw = 0.0f;
    std::vector<Event> Events;
};

/// Runs the state machine of one layer for one animator.
class LayerPlayer {
public:
    using State = AnimationGraph::State;

    explicit LayerPlayer(const AnimationGraph::Layer& layer);

    const State* Find(AnimatorId name) const { return _Layer->Find(name); }
    bool IsInTransition() const { return _Next.has_value(); }
    bool IsSettledIn(const State& state) const { return !_Next && _Current.Clip == &state; }
    AnimatorStateInfo Current() const { return _Current.Info(); }
    AnimatorStateInfo Next() const { return _Next ? _Next->Info() : AnimatorStateInfo(); }

    void Restart();
    void Play(const State& state, float normalizedTime);
    /// The state that is left fires no more events and moves the root no further.
    void CrossFade(const State& state, float seconds, float normalizedTime);

    /// `speed` scales the clips, not the cross-fade, which would never end at speed 0.
    void Advance(float seconds, float speed, AnimatorParameters& parameters, AnimationStep& step);
    void AddTo(std::span<BoneOffset> pose, const AnimatorParameters& parameters) const;

private:
    /// A state being played.
    struct Playhead {
        Playhead(const State& state, double normalizedTime);

        AnimatorStateInfo Info() const;
        void Advance(float seconds, const LayerPlayer& layer, AnimationStep& step);
        bool HasReached(float exitTime) const;
        void AddTo(std::span<BoneOffset> pose, const AnimatorParameters& parameters, float weight) const;

        const State* Clip;
        /// Normalised; double so that an idle loop of an hour still moves smoothly.
        double Time;
        double PreviousTime;
        bool HasAdvanced = false;
        bool IsInterrupted = false;

    private:
        void CollectEvents(const LayerPlayer& layer, AnimationStep& step) const;
        void AddRootMotion(AnimationStep& step) const;
    };

    float NextWeight() const { return _Next ? _FadeElapsed / _FadeSeconds : 0.0f; }
    void BeginFade(const State& state, float seconds, float normalizedTime);
    void TakeFirstOpenTransition(AnimatorParameters& parameters);

    const AnimationGraph::Layer* _Layer;
    Playhead _Current;
    std::optional<Playhead> _Next;
    float _FadeElapsed = 0.0f;
    float _FadeSeconds = 0.0f;
};

} // namespace Engine
