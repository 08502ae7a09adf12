#pragma once

#include <benchmark/benchmark.h>

/// Adds the figure "allocations" to a benchmark: calls of `operator new` per iteration while this object lives.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state) : _State(state), _Before(Total()) {}
    ~AllocationCounter();

    /// On this thread, since it began.
    static std::int64_t Total();

private:
    benchmark::State& _State;
    std::int64_t _Before;
};
