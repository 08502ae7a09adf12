#pragma once

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/DataAsset.h"

namespace Engine {

class AnimationGraph;

ENUM(EAnimatorTest, If, IfNot, Greater, Less, Equals, NotEqual);

/// One test of a parameter. `If` also serves triggers, which the transition then resets.
struct AnimatorCondition {
    REFLECTED_VALUE(AnimatorCondition);

    std::string Parameter;
    EAnimatorTest Test = EAnimatorTest::If;
    float Value = 0.0f;
};

/// Leaves a state by itself once all conditions hold and the exit time is reached.
struct AnimatorTransition {
    REFLECTED_VALUE(AnimatorTransition);

    std::string To;
    std::vector<AnimatorCondition> Conditions;
    /// A share of the state's length; below 0, any moment will do.
    float ExitTime = -1.0f;
    /// Seconds of cross-fade.
    float Duration = 0.1f;
};

/// A state plays the clip of its own name.
struct AnimatorState : AnimationClip {
    REFLECTED_VALUE(AnimatorState, AnimationClip);

    /// The state that follows when the clip has ended: short for a last transition with exit time 1.
    std::string Then;
    /// Tried in order.
    std::vector<AnimatorTransition> Transitions;
    /// Another state of the layer whose tracks this one borrows, stretched to its own length.
    std::string TracksOf;
    /// A float parameter that blends from `Tracks` at 0 to `BlendTracks` at 1: from a walk to a run.
    std::string BlendParameter;
    std::vector<AnimationTrack> BlendTracks;
    /// A float parameter that shifts a loop's tracks by a share of its length, so that a crowd is out of step.
    std::string CycleOffsetParameter;
};

/// A state machine that starts in its first state. The poses of all layers add up.
struct AnimatorLayer {
    REFLECTED_VALUE(AnimatorLayer);

    std::string Name = "Base Layer";
    std::vector<AnimatorState> States;
    /// Tried from every state but their own target, before that state's transitions.
    std::vector<AnimatorTransition> AnyStateTransitions;
};

/// The start value of a parameter. One that is not listed starts at 0.
struct AnimatorParameter {
    REFLECTED_VALUE(AnimatorParameter);

    std::string Name;
    float Value = 0.0f;
};

/// The states, clips and transitions that any number of animators share.
class AnimatorController final : public DataAsset {
    REFLECTED(AnimatorController, DataAsset);

public:
    std::vector<AnimatorLayer> Layers;
    std::vector<AnimatorParameter> Parameters;

    /// Of every layer, in authored order.
    std::vector<const AnimationClip*> Clips() const;

    /// The form that is played, built on first use; later changes to the fields are not seen. Throws `FormatError`
    /// when a state names another that does not exist.
    std::shared_ptr<const AnimationGraph> Graph() const;

private:
    /// Builds the graph at once, so that a mistake shows when the asset is loaded.
    void Check();

    mutable std::shared_ptr<const AnimationGraph> _Graph;
};

} // namespace Engine
