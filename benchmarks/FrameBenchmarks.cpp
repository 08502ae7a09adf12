/*
 * Measures the time and allocations of a whole engine frame over a scene of equal objects, which
 * either idle or move and keep a routine waiting.
 */
#include "AllocationCounter.h"

#include "engine/Core.h"
#include "engine/scene/Application.h"
#include "engine/scene/Frame.h"

namespace Engine {
namespace {

constexpr float FrameSeconds = 1.0f / 30.0f;

class Idler final : public SceneBehaviour {
    REFLECTED(Idler, SceneBehaviour);
};

REFLECT(Idler, type) {}

/// Moves in every update and keeps a routine waiting.
class Drifter final : public SceneBehaviour {
    REFLECTED(Drifter, SceneBehaviour);

    void WhenStarted() override { StartRoutine(Pace()); }
    void WhenUpdated() override { GetTransform().Translate(Vector3::Forward * Time::DeltaTime()); }

    static Routine Pace() {
        while (true) {
            // About three frames of 1/30 s, so most frames find the routine still waiting.
            co_yield Seconds(0.1f);
        }
    }
};

REFLECT(Drifter, type) {}

template <class T>
void FrameWith(benchmark::State& state) {
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject::Create("Object")->AddComponent<T>();
    }
    // What only the first frame does is done before counting starts.
    Frame::Step(FrameSeconds);
    {
        const AllocationCounter counter(state);
        for (auto _ : state) {
            Frame::Step(FrameSeconds);
        }
    }
    Application::Shutdown();
}

// The frame without objects gives the base cost.
BENCHMARK(FrameWith<Idler>)->Name("IdleFrame")->Arg(0)->Arg(10'000);
BENCHMARK(FrameWith<Drifter>)->Name("BusyFrame")->Arg(1'000);

} // namespace
} // namespace Engine
