#include "AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdlib.h>

namespace {

thread_local std::int64_t allocations = 0;

/// With `HARROWFEN_BENCH_ALLOCATION_STACKS` set, the call stacks of the allocations that a counter sees, each with
/// the number of its calls. Kept without allocating, so the first stacks only.
class AllocationStacks {
public:
    static AllocationStacks& Get() {
        static AllocationStacks stacks;
        return stacks;
    }

    void Start() { _IsOn = std::getenv("HARROWFEN_BENCH_ALLOCATION_STACKS") != nullptr; }

    void Note() {
        if (!_IsOn || _IsNoting) {
            return;
        }
        _IsNoting = true;
        Stack stack;
        stack.Depth = backtrace(stack.Frames.data(), static_cast<int>(stack.Frames.size()));
        const auto end = _Stacks.begin() + _Count;
        const auto same = std::find_if(_Stacks.begin(), end, [&](const Stack& each) {
            return each.Depth == stack.Depth &&
                   std::equal(each.Frames.begin(), each.Frames.begin() + each.Depth, stack.Frames.begin());
        });
        if (same != end) {
            ++same->Calls;
        } else if (_Count < static_cast<int>(_Stacks.size())) {
            stack.Calls = 1;
            _Stacks[_Count++] = stack;
        }
        _IsNoting = false;
    }

    /// To the standard error, for a symbolizer; then forgets them.
    void Print() {
        if (!_IsOn) {
            return;
        }
        _IsOn = false;
        for (int index = 0; index < _Count; ++index) {
            std::fprintf(stderr, "%lld allocations from\n", static_cast<long long>(_Stacks[index].Calls));
            std::fflush(stderr);
            backtrace_symbols_fd(_Stacks[index].Frames.data(), _Stacks[index].Depth, STDERR_FILENO);
        }
        _Count = 0;
    }

private:
    struct Stack {
        std::array<void*, 24> Frames{};
        int Depth = 0;
        std::int64_t Calls = 0;
    };

    std::array<Stack, 256> _Stacks{};
    int _Count = 0;
    bool _IsOn = false;
    bool _IsNoting = false;
};

} // namespace

AllocationCounter::AllocationCounter(benchmark::State& state) : _State(state), _Before(Total()) {
    AllocationStacks::Get().Start();
}

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(Total() - _Before);
    // Before the counter is set, whose entry in the map would otherwise be printed among the stacks.
    AllocationStacks::Get().Print();
    _State.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

std::int64_t AllocationCounter::Total() {
    return allocations;
}

// Every form of `operator new` and `operator delete` is replaced, so that none of them is paired with another's: the
// sanitizers' runtime brings forms of its own, which would otherwise take the place of the standard library's. The
// aligned forms are counted as well, as the engine's object storage takes its slabs with them.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    AllocationStacks::Get().Note();
    return std::malloc(size);
}

void* operator new(std::size_t size) {
    void* const memory = operator new(size, std::nothrow);
    return memory ? memory : throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    ++allocations;
    AllocationStacks::Get().Note();
    void* memory = nullptr;
    const auto bytes = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
    return posix_memalign(&memory, bytes, size) == 0 ? memory : nullptr;
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    void* const memory = operator new(size, alignment, std::nothrow);
    return memory ? memory : throw std::bad_alloc();
}

void* operator new[](std::size_t size, std::align_val_t alignment) {
    return operator new(size, alignment);
}

void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return operator new(size, alignment, std::nothrow);
}

void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
