/*
 * Measures whole frames of two scenes heavy on physics: a crowd of overlapping triggers and a row
 * of jointed ragdolls. Each benchmark sets the physics step to the frame's length, builds its
 * scene, plays the warm-up uncounted and then counts allocations over the measured frames alone.
 * Shutting the application down at the end clears the scene for the next run.
 */
#include "AllocationCounter.h"

#include "engine/Core.h"
#include "engine/math/NameHash.h"
#include "engine/math/Random.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Application.h"
#include "engine/scene/Frame.h"

#include <LinearMath/btAlignedAllocator.h>

namespace Engine {
namespace {

constexpr float FrameSeconds = 1.0f / 30.0f;
constexpr int WarmUpFrames = 400;

/// Lets the allocation counter see the physics library too.
[[maybe_unused]] const bool countsLibrary = [] {
    // Both functions are set together, as memory from the one must be released by the other. This
    // runs while statics are initialised, before any benchmark.
    btAlignedAllocSetCustom([](std::size_t size) { return ::operator new(size); },
                            [](void* memory) { ::operator delete(memory); });
    return true;
}();

template <class Shape>
Ref<Shape> Place(Vector3 position, Ref<Transform> parent = nullptr) {
    const Ref<SceneObject> object = SceneObject::Create("Object", parent);
    object->GetTransform().SetLocalPosition(position);
    return object->AddComponent<Shape>();
}

/// Walks in a circle with a trigger capsule, as an agent does.
class Circler final : public SceneBehaviour {
    REFLECTED(Circler, SceneBehaviour);

    void WhenUpdated() override {
        // 3 degrees a frame close the circle in 120 frames; at 2 units a second that is a path of
        // 8 units, with a radius of about 1.3.
        GetTransform().Rotate(Vector3::Up, 3.0f);
        GetTransform().Translate(Vector3::Forward * 2.0f * Time::DeltaTime());
    }
};

REFLECT(Circler, type) {}

/// Each has about five neighbours.
void SpawnCrowd(int count) {
    Random random(1);
    // The square has 4 units of area per walker, whatever the count. Capsules of radius 1.25 touch
    // within 2.5, a circle of about 19.6 units, hence the five neighbours.
    const double side = 2.0 * std::sqrt(count);
    for (int index = 0; index < count; ++index) {
        // Braces evaluate in order, so x is drawn before z with every compiler and the seed gives
        // the same crowd.
        const auto walker = Place<Circler>(
            {static_cast<float>(random.NextDouble() * side), 0, static_cast<float>(random.NextDouble() * side)});
        walker->GetTransform().Rotate(Vector3::Up, static_cast<float>(random.Next(360)));
        walker->GetSceneObject().AddComponent<Rigidbody>()->IsKinematic = true;
        const auto capsule = Place<CapsuleCollider>({}, walker->GetTransform());
        capsule->SetRadius(1.25f);
        capsule->SetHeight(2.0f);
        capsule->SetIsTrigger(true);
    }
}

Ref<Rigidbody> AddBone(Ref<Rigidbody> parent, Vector3 position, float roll) {
    const auto capsule = Place<CapsuleCollider>(position, parent ? Ref(&parent->GetTransform()) : nullptr);
    capsule->GetTransform().SetLocalEulerAngles({0, 0, roll});
    capsule->SetDirection(ECapsuleAxis::X);
    // The capsule runs along x from the bone's origin to 0.4, where `tip` attaches the next bone.
    capsule->SetCenter({0.2f, 0, 0});
    capsule->SetHeight(0.4f);
    capsule->SetRadius(0.1f);
    const auto body = capsule->GetSceneObject().AddComponent<Rigidbody>();
    body->Mass = 6.0f;
    body->Drag = 0.4f;
    body->AngularDrag = 0.8f;
    if (parent) {
        body->GetSceneObject().AddComponent<CharacterJoint>()->ConnectedBody = parent;
    }
    return body;
}

/// Eleven bodies; gives the pelvis.
Ref<Rigidbody> SpawnRagdoll(Vector3 position) {
    const Vector3 tip(0.4f, 0, 0);
    // Rolled by 90 degrees, the pelvis points its x axis up, so the chest's `tip` lies above it.
    // Positions and rolls of the other bones are relative to their parents.
    const auto pelvis = AddBone(nullptr, position, 90);
    const auto chest = AddBone(pelvis, tip, 0);
    AddBone(chest, tip, 0);
    for (const float side : {-1.0f, 1.0f}) {
        // Two legs and two arms of two bones each join the three of the trunk. The legs turn back
        // by 180 degrees to hang down, the arms by 90 to point outwards.
        AddBone(AddBone(pelvis, {0, 0.12f * side, 0}, 180), tip, 0);
        AddBone(AddBone(chest, {0.3f, 0.15f * side, 0}, 90 * side), tip, 0);
    }
    return pelvis;
}

void TriggerCrowd(benchmark::State& state) {
    Time::SetFixedDeltaTime(FrameSeconds);
    SpawnCrowd(static_cast<int>(state.range(0)));
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        Frame::Step(FrameSeconds);
    }
    {
        const AllocationCounter counter(state);
        for (auto _ : state) {
            Frame::Step(FrameSeconds);
        }
    }
    Application::Shutdown();
}

/// Ragdolls that are thrown up again and again. The label is a hash of where they end, the same in every run and build.
void TumblingRagdolls(benchmark::State& state) {
    Time::SetFixedDeltaTime(FrameSeconds);
    // The top of the floor lies at height 0.
    Place<BoxCollider>({0, -1, 0})->SetSize({500, 2, 500});
    std::vector<Ref<Rigidbody>> ragdolls;
    for (int index = 0; index < state.range(0); ++index) {
        ragdolls.push_back(SpawnRagdoll({1.5f * static_cast<float>(index), 1, 0}));
    }
    auto advance = [&, frame = 0]() mutable {
        // One ragdoll is thrown per frame, in turn: with 20, each goes up every 20 frames. The
        // counter lives in the lambda, so the measured frames carry on where the warm-up stopped.
        ragdolls[frame++ % ragdolls.size()]->AddForce(Vector3::Up * 100.0f, EForceMode::Impulse);
        Frame::Step(FrameSeconds);
    };
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        advance();
    }
    {
        const AllocationCounter counter(state);
        for (auto _ : state) {
            advance();
        }
    }
    std::string places;
    for (const Ref<Rigidbody>& ragdoll : ragdolls) {
        const Vector3 position = ragdoll->Position();
        // The raw bytes go into the hash, so even the smallest difference in a pelvis position
        // changes the label.
        places.append(reinterpret_cast<const char*>(&position), sizeof(position));
    }
    state.SetLabel("state " + std::to_string(NameHash(places)));
    Application::Shutdown();
}

BENCHMARK(TriggerCrowd)->Arg(30)->Arg(300)->Iterations(600)->Unit(benchmark::kMicrosecond);
// The fixed count keeps the label comparable: it is taken after 400 + 300 frames.
BENCHMARK(TumblingRagdolls)->Arg(20)->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine
