/*
 * Measures what one frame step costs, in time and allocations, for a scene of 500 figures with six
 * bones each, all playing one shared looping walk.
 */
#include "AllocationCounter.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Application.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr float FrameSeconds = 1.0f / 30.0f;
constexpr std::array BoneNames{"Body", "Head", "ArmL", "ArmR", "LegL", "LegR"};

Ref<AnimatorController> MakeWalk() {
    AnimatorState walk;
    walk.Name = "Move";
    walk.Loop = true;
    walk.Events = {{0.25f, "Step"}, {0.75f, "Step"}};
    for (const char* bone : BoneNames) {
        // The first and last keys are equal, so the pose does not jump where the loop starts over.
        walk.Tracks.push_back({.Bone = bone, .Rotation = {{25, 0, 0}, {-25, 0, 0}, {25, 0, 0}}});
    }
    const auto controller = DataAsset::Create<AnimatorController>();
    controller->Layers = {{.States = {walk}}};
    return controller;
}

void WalkingCrowd(benchmark::State& state) {
    const auto controller = MakeWalk();
    for (int i = 0; i < state.range(0); ++i) {
        const auto figure = SceneObject::Create("Figure");
        for (const char* bone : BoneNames) {
            SceneObject::Create(bone, figure->GetTransform());
        }
        figure->AddComponent<Animator>()->SetController(controller);
    }
    // About 30 steps run before the counter exists, so what they allocate stays out of the figure.
    for (float warmUp = 0; warmUp < 1; warmUp += FrameSeconds) {
        Frame::Step(FrameSeconds);
    }
    {
        // Its block ends before the shutdown, so that nothing allocated there is counted.
        const AllocationCounter counter(state);
        for (auto _ : state) {
            Frame::Step(FrameSeconds);
        }
    }
    Application::Shutdown();
}

BENCHMARK(WalkingCrowd)->Arg(500);

} // namespace
} // namespace Engine
