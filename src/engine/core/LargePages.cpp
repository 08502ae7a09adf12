#include "engine/core/LargePages.h"

#include "engine/core/Immortal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <mutex>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_LARGE_BLOCKS_USE_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_LARGE_BLOCKS_USE_HEAP 1
#endif

namespace Engine {

bool LargePages::Advise([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    return ::madvise(memory, bytes, MADV_HUGEPAGE) == 0;
#else
    return false;
#endif
}

namespace {

std::size_t WholePages(std::size_t bytes) {
    return (std::max<std::size_t>(bytes, 1) + LargePages::PageBytes - 1) / LargePages::PageBytes *
           LargePages::PageBytes;
}

} // namespace

void* LargePages::AllocateRegion(std::size_t bytes) {
    // Memory that the heap hands out for the first time is still untouched, so the advice holds from its first use.
    void* const region = ::operator new(WholePages(bytes), std::align_val_t{PageBytes});
    static_cast<void>(Advise(region, WholePages(bytes)));
    return region;
}

void LargePages::FreeRegion(void* region, std::size_t bytes) noexcept {
    ::operator delete(region, WholePages(bytes), std::align_val_t{PageBytes});
}

namespace {

constexpr int SmallestClass = std::countr_zero(LargeBlocks::SmallestBlock);
constexpr int LargestClass = std::countr_zero(LargePages::PageBytes);

constexpr std::size_t ClassCount = LargestClass - SmallestClass + 1;

/// All the blocks, behind one lock, as stores may be made on worker threads.
struct BlockState {
    std::mutex Mutex;
    /// The free blocks of each size, the last freed on top. Each has room for as many blocks of its size as the regions
    /// hold, so that giving one back never allocates.
    std::array<std::vector<std::byte*>, ClassCount> Free;
    std::size_t RegionCount = 0;
    /// The rest of the latest region, which the next blocks take in order, each at a multiple of its size.
    std::byte* RegionNext = nullptr;
    std::byte* RegionEnd = nullptr;
};

constexpr bool UsesHeap() {
#ifdef ENGINE_LARGE_BLOCKS_USE_HEAP
    // The address sanitizer watches each block only when it comes from the heap.
    return true;
#else
    return false;
#endif
}

bool IsCut(std::size_t bytes) {
    return bytes >= LargeBlocks::SmallestBlock && bytes <= LargePages::PageBytes;
}

std::size_t ClassIndex(std::size_t bytes) {
    return static_cast<std::size_t>(std::countr_zero(std::bit_ceil(bytes)) - SmallestClass);
}

} // namespace

std::size_t LargeBlocks::BlockSize(std::size_t bytes) {
    if (bytes < SmallestBlock) {
        return bytes;
    }
    return IsCut(bytes) ? std::bit_ceil(bytes) : WholePages(bytes);
}

namespace {

/// Hands out the room from `from` to `to`, a multiple of the smallest block, as the largest free blocks that it holds
/// at multiples of their sizes.
void KeepRoom(BlockState& state, std::byte* from, std::byte* to) {
    while (from < to) {
        const auto address = reinterpret_cast<std::uintptr_t>(from);
        std::size_t size = std::min<std::size_t>(std::size_t{1} << std::countr_zero(address), LargePages::PageBytes);
        while (size > static_cast<std::size_t>(to - from)) {
            size /= 2;
        }
        state.Free[ClassIndex(size)].push_back(from);
        from += size;
    }
}

/// A block of `blockBytes`, a power of two, from the free ones or else from the latest region or a new one.
void* TakeBlock(BlockState& state, std::size_t blockBytes) {
    std::vector<std::byte*>& free = state.Free[ClassIndex(blockBytes)];
    if (!free.empty()) {
        std::byte* const block = free.back();
        free.pop_back();
        return block;
    }
    const auto next = reinterpret_cast<std::uintptr_t>(state.RegionNext);
    const std::size_t skipped = ((next + blockBytes - 1) & ~(blockBytes - 1)) - next;
    std::byte* start = state.RegionNext;
    if (static_cast<std::size_t>(state.RegionEnd - state.RegionNext) >= skipped + blockBytes) {
        start += skipped;
    } else {
        auto* const region = static_cast<std::byte*>(LargePages::AllocateRegion(LargePages::PageBytes));
        ++state.RegionCount;
        for (std::size_t index = 0; index < ClassCount; ++index) {
            state.Free[index].reserve(state.RegionCount * (LargePages::PageBytes >> (SmallestClass + index)));
        }
        // What is left of the last region goes to the free blocks.
        KeepRoom(state, state.RegionNext, state.RegionEnd);
        state.RegionNext = region;
        state.RegionEnd = region + LargePages::PageBytes;
        start = region;
    }
    // The room skipped to reach a multiple of the block's size goes to smaller blocks.
    KeepRoom(state, state.RegionNext, start);
    state.RegionNext = start + blockBytes;
    return start;
}

} // namespace

void* LargeBlocks::Allocate(std::size_t bytes) {
    if (UsesHeap() || bytes < SmallestBlock) {
        return ::operator new(bytes);
    }
    if (!IsCut(bytes)) {
        return LargePages::AllocateRegion(bytes);
    }
    BlockState& state = Immortal<BlockState>();
    const std::scoped_lock lock(state.Mutex);
    return TakeBlock(state, std::bit_ceil(bytes));
}

void LargeBlocks::Free(void* block, std::size_t bytes) noexcept {
    if (block == nullptr) {
        return;
    }
    if (UsesHeap() || bytes < SmallestBlock) {
        ::operator delete(block);
        return;
    }
    if (!IsCut(bytes)) {
        LargePages::FreeRegion(block, bytes);
        return;
    }
    BlockState& state = Immortal<BlockState>();
    const std::scoped_lock lock(state.Mutex);
    state.Free[ClassIndex(bytes)].push_back(static_cast<std::byte*>(block));
}

std::size_t LargeBlocks::RegionCount() {
    BlockState& state = Immortal<BlockState>();
    const std::scoped_lock lock(state.Mutex);
    return state.RegionCount;
}

} // namespace Engine
