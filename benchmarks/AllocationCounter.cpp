#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;

} // namespace

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(Total() - _Before);
    _State.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

std::int64_t AllocationCounter::Total() {
    return allocations;
}

void* operator new(std::size_t size) {
    ++allocations;
    void* const memory = std::malloc(size);
    return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
