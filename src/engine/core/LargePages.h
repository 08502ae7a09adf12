#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace Engine {

/// Memory on the processor's large pages, for what the frames walk and what stays long: each large page takes one
/// entry of the address translation's cache where pages of 4 KB take 512. The system backs a region with large pages
/// where it can at the region's first touch, and with ordinary pages otherwise, which work as well.
namespace LargePages {

/// Bytes of one large page; a region starts at a multiple of it.
inline constexpr std::size_t PageBytes = std::size_t{2} * 1024 * 1024;

/// Asks the system to back `bytes` from `memory` on with large pages. Only pages not yet touched become large ones, so
/// this comes before the first write. Whether the system took the advice.
bool Advise(void* memory, std::size_t bytes);

/// A region of `bytes` rounded up to whole large pages, starting at a multiple of `PageBytes`, with the advice given.
void* AllocateRegion(std::size_t bytes);
/// `bytes` is what was asked of `AllocateRegion`.
void FreeRegion(void* region, std::size_t bytes) noexcept;

} // namespace LargePages

/// Blocks for large stores that live long and that the frames read, such as the grids and lists of a physics world:
/// from `SmallestBlock` up to a large page, blocks of a power of two are cut in turn from regions of a large page, each
/// at a multiple of its size; a larger block is a region of its own, which goes back to the heap with the block. A
/// freed block, and the room skipped to reach a multiple of a size, are kept for the next block of their size, so that
/// the stores of one level take those of the last. Smaller blocks come from the general heap, as a region for them
/// would mostly stand empty. Safe on any thread.
class LargeBlocks {
public:
    static constexpr std::size_t SmallestBlock = std::size_t{64} * 1024;

    /// What a block of `bytes` holds: a power of two up to a large page, whole large pages beyond it, `bytes` below
    /// `SmallestBlock`. Asking for that many takes the same block.
    static std::size_t BlockSize(std::size_t bytes);

    static void* Allocate(std::size_t bytes);
    /// `bytes` is what was asked of `Allocate`.
    static void Free(void* block, std::size_t bytes) noexcept;

    /// Regions of one large page that were cut into blocks so far; they are kept.
    static std::size_t RegionCount();
};

/// An allocator that takes its memory from `LargeBlocks`, for the containers of large stores.
template <class T>
struct LargeBlockAllocator {
    using value_type = T;
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    LargeBlockAllocator() = default;
    template <class U>
    LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(LargeBlocks::Allocate(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) noexcept { LargeBlocks::Free(memory, count * sizeof(T)); }

    template <class U>
    bool operator==(const LargeBlockAllocator<U>&) const noexcept {
        return true;
    }
};

/// A list of a large store, on large pages once it is large enough.
template <class T>
using LargeVector = std::vector<T, LargeBlockAllocator<T>>;

} // namespace Engine
