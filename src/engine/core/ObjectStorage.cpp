#include "engine/core/ObjectStorage.h"

#include "engine/core/Immortal.h"
#include "engine/core/LargePages.h"

#include <array>
#include <bit>
#include <cstdint>
#include <mutex>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_STORAGE_USES_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_STORAGE_USES_HEAP 1
#endif

namespace Engine {
namespace {

/// Bytes of a slab, which starts at a multiple of its size, so that a block finds its slab from its address.
constexpr std::size_t SlabBytes = std::size_t{64} * 1024;
/// The slabs are cut from regions of this many bytes, each starting at a multiple of its size: one large page of the
/// processor, so that the objects that a frame walks take few entries of the address translation's cache.
constexpr std::size_t RegionBytes = LargePages::PageBytes;
/// Block sizes are multiples of this many bytes, which is also their alignment.
constexpr std::size_t Granule = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t ClassCount = ObjectStorage::LargestBlock / Granule;
constexpr std::size_t BitsPerWord = 64;
constexpr std::size_t WordCount = SlabBytes / Granule / BitsPerWord;

/// The header of a slab, before its blocks.
struct Slab {
    std::uint32_t BlockBytes;
    std::uint32_t Used;
    /// Its place among the slabs of its size.
    std::uint32_t Index;
    /// A set bit is a block in use, or one beyond the slab's end.
    std::array<std::uint64_t, WordCount> Taken;
};

constexpr std::size_t HeaderBytes = (sizeof(Slab) + 63) / 64 * 64;

/// The slabs of one block size.
struct SizeClass {
    /// In the order in which they were made.
    std::vector<Slab*> Slabs;
    /// No slab before this one has room.
    std::size_t FirstWithRoom = 0;
};

/// All the slabs, behind one lock, as models are also built on worker threads.
struct State {
    std::mutex Mutex;
    std::array<SizeClass, ClassCount> Classes;
    std::size_t SlabCount = 0;
    /// The rest of the latest region, which the next slabs take in order, of whatever size their blocks are.
    std::byte* RegionNext = nullptr;
    std::byte* RegionEnd = nullptr;
};

constexpr bool UsesHeap() {
#ifdef ENGINE_STORAGE_USES_HEAP
    // The address sanitizer watches each block only when it comes from the heap.
    return true;
#else
    return false;
#endif
}

std::size_t ClassOf(std::size_t bytes) {
    return (std::max<std::size_t>(bytes, 1) - 1) / Granule;
}

std::byte* BlocksOf(Slab& slab) {
    return reinterpret_cast<std::byte*>(&slab) + HeaderBytes;
}

void* TakeSlabMemory(State& state) {
    if (state.RegionNext == state.RegionEnd) {
        auto* const region = static_cast<std::byte*>(LargePages::AllocateRegion(RegionBytes));
        state.RegionNext = region;
        state.RegionEnd = region + RegionBytes;
    }
    void* const memory = state.RegionNext;
    state.RegionNext += SlabBytes;
    return memory;
}

Slab& MakeSlab(State& state, SizeClass& sizeClass, std::size_t blockBytes) {
    void* const memory = TakeSlabMemory(state);
    auto* const slab = new (memory)
        Slab{static_cast<std::uint32_t>(blockBytes), 0, static_cast<std::uint32_t>(sizeClass.Slabs.size()), {}};
    const std::size_t capacity = (SlabBytes - HeaderBytes) / blockBytes;
    for (std::size_t block = capacity; block < WordCount * BitsPerWord; ++block) {
        slab->Taken[block / BitsPerWord] |= std::uint64_t{1} << (block % BitsPerWord);
    }
    sizeClass.Slabs.push_back(slab);
    ++state.SlabCount;
    return *slab;
}

/// The lowest free block of a slab that has one.
void* TakeBlock(Slab& slab) {
    for (std::uint64_t& word : slab.Taken) {
        if (word != ~std::uint64_t{0}) {
            const auto bit = static_cast<std::size_t>(std::countr_one(word));
            word |= std::uint64_t{1} << bit;
            ++slab.Used;
            const std::size_t block = static_cast<std::size_t>(&word - slab.Taken.data()) * BitsPerWord + bit;
            return BlocksOf(slab) + block * slab.BlockBytes;
        }
    }
    return nullptr;
}

bool IsFull(const Slab& slab) {
    return slab.Used == (SlabBytes - HeaderBytes) / slab.BlockBytes;
}

} // namespace

void* ObjectStorage::Allocate(std::size_t bytes) {
    if (UsesHeap() || bytes > LargestBlock) {
        return ::operator new(bytes);
    }
    State& state = Immortal<State>();
    const std::scoped_lock lock(state.Mutex);
    const std::size_t classIndex = ClassOf(bytes);
    SizeClass& sizeClass = state.Classes.at(classIndex);
    while (sizeClass.FirstWithRoom < sizeClass.Slabs.size() && IsFull(*sizeClass.Slabs[sizeClass.FirstWithRoom])) {
        ++sizeClass.FirstWithRoom;
    }
    Slab& slab = sizeClass.FirstWithRoom < sizeClass.Slabs.size()
                     ? *sizeClass.Slabs[sizeClass.FirstWithRoom]
                     : MakeSlab(state, sizeClass, (classIndex + 1) * Granule);
    return TakeBlock(slab);
}

void ObjectStorage::Free(void* memory, std::size_t bytes) noexcept {
    if (memory == nullptr) {
        return;
    }
    if (UsesHeap() || bytes > LargestBlock) {
        ::operator delete(memory);
        return;
    }
    auto* const slab = reinterpret_cast<Slab*>(reinterpret_cast<std::uintptr_t>(memory) & ~(SlabBytes - 1));
    const auto block = static_cast<std::size_t>(static_cast<std::byte*>(memory) - BlocksOf(*slab)) / slab->BlockBytes;
    State& state = Immortal<State>();
    const std::scoped_lock lock(state.Mutex);
    slab->Taken[block / BitsPerWord] &= ~(std::uint64_t{1} << (block % BitsPerWord));
    --slab->Used;
    SizeClass& sizeClass = state.Classes[ClassOf(slab->BlockBytes)];
    sizeClass.FirstWithRoom = std::min<std::size_t>(sizeClass.FirstWithRoom, slab->Index);
}

std::size_t ObjectStorage::SlabCount() {
    State& state = Immortal<State>();
    const std::scoped_lock lock(state.Mutex);
    return state.SlabCount;
}

} // namespace Engine
