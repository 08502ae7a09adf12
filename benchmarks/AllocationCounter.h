#pragma once

#include <benchmark/benchmark.h>

/// Adds the figure "allocations" to a benchmark: calls of `operator new` per iteration while this object lives. With
/// the environment variable `HARROWFEN_BENCH_ALLOCATION_STACKS` set, it also prints the call stack of each of them.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

    /// On this thread, since it began.
    static std::int64_t Total();

private:
    benchmark::State& _State;
    std::int64_t _Before;
};
