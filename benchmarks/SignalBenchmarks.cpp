#include "AllocationCounter.h"

#include "framework/signals/Signal.h"

namespace Vantreel {
namespace {

constexpr int ListenerCount = 8;

struct PulseSignal {
    int Strength = 0;
};

/// Sums what it hears, so that no call can be left out.
class Ear final : public Trackable {
public:
    void OnPulse(const PulseSignal& pulse) { Heard += pulse.Strength; }

    int Heard = 0;
};

void FireSignal(benchmark::State& state) {
    std::vector<Ear> ears(static_cast<std::size_t>(state.range(0)));
    for (Ear& ear : ears) {
        Signal<PulseSignal>::Event += {&ear, &Ear::OnPulse};
    }
    {
        const AllocationCounter counter(state);
        for (auto _ : state) {
            Signal<>::Fire(PulseSignal{1});
        }
    }
    for (Ear& ear : ears) {
        Signal<PulseSignal>::Event -= {&ear, &Ear::OnPulse};
        benchmark::DoNotOptimize(ear.Heard);
    }
}

/// What a call to the same listeners costs at the least: a loop over bare functions.
void CallYardstick(benchmark::State& state) {
    std::vector<Ear> ears(static_cast<std::size_t>(state.range(0)));
    std::vector<std::function<void(const PulseSignal&)>> calls;
    for (Ear& ear : ears) {
        calls.emplace_back([&ear](const PulseSignal& pulse) { ear.OnPulse(pulse); });
    }
    {
        const AllocationCounter counter(state);
        for (auto _ : state) {
            const PulseSignal pulse{1};
            for (const auto& call : calls) {
                call(pulse);
            }
            benchmark::ClobberMemory();
        }
    }
    for (const Ear& ear : ears) {
        benchmark::DoNotOptimize(ear.Heard);
    }
}

BENCHMARK(FireSignal)->Name("Signal")->Arg(ListenerCount);
BENCHMARK(CallYardstick)->Arg(ListenerCount);

} // namespace
} // namespace Vantreel
