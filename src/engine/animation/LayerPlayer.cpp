/*
 * Runs the state machine of one layer: a current playhead and, while a cross-fade lasts, a next
 * one. `Advance` moves both, gathers their events and root motion into the caller's
 * `AnimationStep`, lets the next replace the current once the fade is over, and then looks for a
 * transition to take. `AddTo` turns the times that `Advance` left into bone offsets, sharing the
 * weight between the two playheads. `Play` and `CrossFade` change state from outside, and a fade
 * without a duration ends up in `Play`.
 */
#include "engine/animation/LayerPlayer.h"

namespace Engine {

// The layer must have at least one state and must outlive the player, which keeps pointers into
// it.
LayerPlayer::LayerPlayer(const AnimationGraph::Layer& layer) : _Layer(&layer), _Current(layer.States.front(), 0.0) {}

void LayerPlayer::Restart() {
    Play(_Layer->States.front(), 0.0f);
}

void LayerPlayer::Play(const State& state, float normalizedTime) {
    _Current = Playhead(state, normalizedTime);
    _Next.reset();
}

void LayerPlayer::CrossFade(const State& state, float seconds, float normalizedTime) {
    // Of a fade that is cut short, the stronger side is the one to fade from.
    if (NextWeight() >= 0.5f) {
        // A weight of 0.5 or more implies that there is a next playhead, as `NextWeight` is 0
        // without one. At 0.3 s of a 0.4 s fade it is 0.75, so the state being entered becomes the
        // one to leave.
        _Current = *_Next;
    }
    // Set after the copy above, so that it marks whichever playhead is faded from.
    _Current.IsInterrupted = true;
    BeginFade(state, seconds, normalizedTime);
}

void LayerPlayer::Advance(float seconds, float speed, AnimatorParameters& parameters, AnimationStep& step) {
    _Current.Advance(seconds * speed, *this, step);
    if (_Next) {
        _Next->Advance(seconds * speed, *this, step);
        _FadeElapsed += seconds;
        if (_FadeElapsed < _FadeSeconds) {
            return;
        }
        // The new current has already advanced in this step, so its two times still span the step
        // when exit times are tested below.
        _Current = *std::exchange(_Next, std::nullopt);
    }
    TakeFirstOpenTransition(parameters);
}

void LayerPlayer::AddTo(std::span<BoneOffset> pose, const AnimatorParameters& parameters) const {
    _Current.AddTo(pose, parameters, 1.0f - NextWeight());
    if (_Next) {
        _Next->AddTo(pose, parameters, NextWeight());
    }
}

void LayerPlayer::BeginFade(const State& state, float seconds, float normalizedTime) {
    // Written as a negation so that NaN also lands here. A zero duration must not reach
    // `NextWeight`, which divides by it.
    if (!(seconds > 0.0f)) {
        Play(state, normalizedTime);
        return;
    }
    _Next.emplace(state, normalizedTime);
    _FadeElapsed = 0.0f;
    _FadeSeconds = seconds;
}

void LayerPlayer::TakeFirstOpenTransition(AnimatorParameters& parameters) {
    const auto holds = [&](const AnimationGraph::Condition& condition) {
        return condition.HoldsFor(parameters.Get(condition.Parameter));
    };
    for (const AnimationGraph::Transition& transition : _Current.Clip->Transitions) {
        // The first match in the authored order wins. Without conditions `all_of` is true, and the
        // exit time alone decides.
        if (_Current.HasReached(transition.ExitTime) && std::ranges::all_of(transition.Conditions, holds)) {
            // Triggers are used up only now, so one that was tested for a transition not taken
            // stays set.
            for (const AnimationGraph::Condition& condition : transition.Conditions) {
                parameters.Consume(condition.Parameter);
            }
            // Unlike `CrossFade`, this does not mark the current playhead as interrupted: the
            // state being left goes on firing events and moving the root during the fade.
            BeginFade(_Layer->States[transition.Target], transition.Duration, 0.0f);
            return;
        }
    }
}

// An infinite time would keep the loop over rounds in `CollectEvents` from ending.
LayerPlayer::Playhead::Playhead(const State& state, double normalizedTime)
    : Clip(&state), Time(std::isfinite(normalizedTime) ? normalizedTime : 0.0), PreviousTime(Time) {}

AnimatorStateInfo LayerPlayer::Playhead::Info() const {
    return {Clip->ShortNameHash, Clip->FullPathHash, static_cast<float>(Time), Clip->Length, Clip->Loop};
}

void LayerPlayer::Playhead::Advance(float seconds, const LayerPlayer& layer, AnimationStep& step) {
    // Done before the early return, so that a step at speed 0 spans no time and a loop does not
    // pass its exit time again.
    PreviousTime = Time;
    if (seconds == 0.0f) {
        return;
    }
    // Half a second of a clip of 2 s adds 0.25.
    Time += static_cast<double>(seconds) / Clip->Length;
    if (!IsInterrupted) {
        CollectEvents(layer, step);
        AddRootMotion(step);
    }
    HasAdvanced = true;
}

// A loop passes its exit time once in every round.
bool LayerPlayer::Playhead::HasReached(float exitTime) const {
    if (exitTime < 0.0f) {
        return true;
    }
    // With exit time 0.75, a loop going from 1.7 to 1.8 passes it, as the floor rises from 0 to 1;
    // from 1.8 to 1.9 it does not. The first test holds back an exit time of 2.5 until the third
    // round.
    return Time >= exitTime && (!Clip->Loop || std::floor(Time - exitTime) > std::floor(PreviousTime - exitTime));
}

void LayerPlayer::Playhead::AddTo(std::span<BoneOffset> pose, const AnimatorParameters& parameters,
                                  float weight) const {
    const double shifted = Time + parameters.Get(Clip->CycleOffsetParameter);
    // A loop at 2.75 with an offset of 0.5 is read at 0.25. A clip that does not loop ignores the
    // offset and holds its last pose.
    const auto share = static_cast<float>(Clip->Loop ? shifted - std::floor(shifted) : std::clamp(Time, 0.0, 1.0));
    const float blend = Clip->BlendTracks.empty() ? 0.0f : Math::Clamp01(parameters.Get(Clip->BlendParameter));
    const auto add = [&](const std::vector<AnimationGraph::Track>& tracks, float tracksWeight) {
        if (tracksWeight > 0.0f) {
            for (const AnimationGraph::Track& track : tracks) {
                track.AddTo(pose, share, tracksWeight);
            }
        }
    };
    // Weight 0.8 and blend 0.25 give these tracks 0.6 and the blend tracks 0.2.
    add(Clip->Tracks, weight * (1.0f - blend));
    add(Clip->BlendTracks, weight * blend);
}

// An event belongs to the step that reaches it; one at the very moment that the state starts, to the first step.
void LayerPlayer::Playhead::CollectEvents(const LayerPlayer& layer, AnimationStep& step) const {
    if (Clip->Events.empty()) {
        return;
    }
    const double firstRound = Clip->Loop ? std::floor(PreviousTime) : 0.0;
    const double lastRound = Clip->Loop ? std::floor(Time) : 0.0;
    // A step may cross several rounds. From 0.9 to 1.3, an event at a quarter of the clip is tried
    // at 0.25 and 1.25, and the second is due. Played backwards, no moment fits between the two
    // times, so nothing fires.
    for (double round = firstRound; round <= lastRound; ++round) {
        for (const AnimationEvent& event : Clip->Events) {
            const double moment = round + event.Time / Clip->Length;
            if ((HasAdvanced ? moment > PreviousTime : moment >= PreviousTime) && moment <= Time) {
                step.Events.push_back({&layer, &event});
            }
        }
    }
}

// Not weighted by a cross-fade: a leap covers its authored distance however it was entered.
void LayerPlayer::Playhead::AddRootMotion(AnimationStep& step) const {
    // From 0.9 to 1.2 a loop moves by 0.3 of its root motion, but a clip that ends at 1 by the
    // last 0.1.
    const auto share = static_cast<float>(Clip->Loop ? Time - PreviousTime
                                                     : std::clamp(Time, 0.0, 1.0) - std::clamp(PreviousTime, 0.0, 1.0));
    step.RootMotion += Clip->RootMotion * share;
    step.RootYaw += Clip->RootYaw * share;
}

} // namespace Engine
