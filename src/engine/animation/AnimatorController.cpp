/*
 * Registers the fields through which controllers and their parts are loaded, and builds the
 * playable graph from them. After loading, `Check` asks for the graph, which is then kept and
 * shared by every animator that uses the controller.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationGraph.h"
#include "engine/reflection/MathContent.h"

namespace Engine {

REFLECT(AnimationEvent, type) {
    type.FIELD(Time).FIELD(StringParameter).FIELD(FunctionName);
}

REFLECT(AnimationTrack, type) {
    type.FIELD(Bone).FIELD(Position).FIELD(Rotation).FIELD(Scale).FIELD(Times);
}

REFLECT(AnimationClip, type) {
    type.FIELD(Name).FIELD(Length).FIELD(Loop).FIELD(Events).FIELD(Tracks).FIELD(RootMotion).FIELD(RootYaw);
}

REFLECT(AnimatorCondition, type) {
    type.FIELD(Parameter).FIELD(Test).FIELD(Value);
}

REFLECT(AnimatorTransition, type) {
    type.FIELD(To).FIELD(Conditions).FIELD(ExitTime).FIELD(Duration);
}

REFLECT(AnimatorState, type) {
    // Lists only what a state adds to its clip; name, length, tracks and the like are registered
    // with `AnimationClip`.
    type.FIELD(Then).FIELD(Transitions).FIELD(TracksOf);
    type.FIELD(BlendParameter).FIELD(BlendTracks).FIELD(CycleOffsetParameter);
}

REFLECT(AnimatorLayer, type) {
    type.FIELD(Name).FIELD(States).FIELD(AnyStateTransitions);
}

REFLECT(AnimatorParameter, type) {
    type.FIELD(Name).FIELD(Value);
}

REFLECT(AnimatorController, type) {
    type.FIELD(Layers).FIELD(Parameters).AfterLoad(&AnimatorController::Check);
}

std::vector<const AnimationClip*> AnimatorController::Clips() const {
    std::vector<const AnimationClip*> clips;
    for (const AnimatorLayer& layer : Layers) {
        for (const AnimatorState& state : layer.States) {
            // A state is itself a clip, so these pointers lead into `Layers` and dangle once its
            // vectors are changed.
            clips.push_back(&state);
        }
    }
    return clips;
}

std::shared_ptr<const AnimationGraph> AnimatorController::Graph() const {
    if (!_Graph) {
        // If building throws, `_Graph` stays empty and the next call tries again.
        _Graph = std::make_shared<AnimationGraph>(*this);
    }
    return _Graph;
}

void AnimatorController::Check() {
    Graph();
}

} // namespace Engine
