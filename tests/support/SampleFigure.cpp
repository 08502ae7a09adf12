/*
 * Builds a small animated figure in code: a root, "Body" below it and "Arm" below that, with the
 * animator on the root. `BodyLayer` and `UpperLayer` fill the controller's two layers through
 * `AddState`, and `ArmTrack` supplies the keys that move the arm.
 */
#include "support/SampleFigure.h"

namespace Engine {

namespace {

// Finish with the returned reference before adding the next state to the layer, since growing the
// list can move the earlier ones.
AnimatorState& AddState(AnimatorLayer& layer, std::string name, float length, bool loop) {
    AnimatorState& state = layer.States.emplace_back();
    state.Name = std::move(name);
    state.Length = length;
    state.Loop = loop;
    return state;
}

// `channel` picks the key list to fill, such as `&AnimationTrack::Rotation`; the other lists keep
// their defaults.
AnimationTrack ArmTrack(std::vector<Vector3> AnimationTrack::* channel, std::vector<Vector3> keys) {
    AnimationTrack track;
    track.Bone = "Arm";
    track.*channel = std::move(keys);
    return track;
}

AnimatorLayer BodyLayer() {
    AnimatorLayer layer;
    AddState(layer, "Idle", 2, true).Transitions = {{.To = "Strike", .Conditions = {{"Pose"}}, .Duration = 0}};

    AnimatorState& strike = AddState(layer, "Strike", 1, false);
    // The list is not in order of time, so whatever plays it cannot go by position.
    strike.Events = {{1, "End"}, {0, "Begin"}, {0.5f, "Hit"}};
    strike.Tracks = {ArmTrack(&AnimationTrack::Rotation, {{0, 0, 0}, {0, 0, 80}, {0, 0, 0}})};
    strike.RootMotion = {0, 0, 2};
    strike.Then = "Idle";

    AnimatorState& move = AddState(layer, "Move", 0.2f, true);
    move.Events = {{0.1f, "Step"}};
    move.Tracks = {ArmTrack(&AnimationTrack::Rotation, {{0, 0, 10}})};
    // A single key on either side makes two still poses, so an even mix of 10 and 50 degrees is
    // 30.
    move.BlendTracks = {ArmTrack(&AnimationTrack::Rotation, {{0, 0, 50}})};
    move.BlendParameter = "Run";
    return layer;
}

AnimatorLayer UpperLayer() {
    AnimatorLayer layer;
    layer.Name = "Upper";
    AddState(layer, "Calm", 1, true);
    // Fills the position channel, while the states of the body layer turn the arm by rotation.
    AddState(layer, "Flinch", 0.5f, false).Tracks = {ArmTrack(&AnimationTrack::Position, {{0, 1, 0}})};
    return layer;
}

} // namespace

Ref<Animator> MakeSampleFigure(std::string name) {
    const auto controller = DataAsset::Create<AnimatorController>();
    controller->Layers = {BodyLayer(), UpperLayer()};

    const auto figure = SceneObject::Create(std::move(name));
    const auto body = SceneObject::Create("Body", figure->GetTransform());
    // The tracks find their bone by this name, so it has to match the one in `ArmTrack`.
    SceneObject::Create("Arm", body->GetTransform())->GetTransform().SetLocalPosition({1, 0, 0});
    const auto animator = figure->AddComponent<Animator>();
    animator->SetController(controller);
    return animator;
}

} // namespace Engine
