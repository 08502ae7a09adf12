#include "game/navigation/NeighbourStorage.h"

#include "engine/core/LargePages.h"

#include <algorithm>
#include <bit>
#include <new>
#include <stdexcept>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NEIGHBOUR_STORAGE_POISONS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define NEIGHBOUR_STORAGE_POISONS 1
#endif
#ifdef NEIGHBOUR_STORAGE_POISONS
#include <sanitizer/asan_interface.h>
#endif

namespace Vantreel {
namespace {

// Under the address sanitizer the bytes of the slabs that no list holds are poisoned, so that a read past the end of a
// list's block, or of a block that its list has left, is reported although the blocks lie within one allocation.
void Poison([[maybe_unused]] const void* memory, [[maybe_unused]] std::size_t bytes) {
#ifdef NEIGHBOUR_STORAGE_POISONS
    ASAN_POISON_MEMORY_REGION(memory, bytes);
#endif
}

void Unpoison([[maybe_unused]] const void* memory, [[maybe_unused]] std::size_t bytes) {
#ifdef NEIGHBOUR_STORAGE_POISONS
    ASAN_UNPOISON_MEMORY_REGION(memory, bytes);
#endif
}

} // namespace

NeighbourStorage& NeighbourStorage::Shared() {
    // Never destroyed, so that the lists of objects that outlive static destruction can still give their blocks back.
    static NeighbourStorage* const storage = new NeighbourStorage();
    return *storage;
}

NeighbourStorage::~NeighbourStorage() {
    for (const Slab& slab : _Slabs) {
        Unpoison(slab.Memory, slab.Size);
        Engine::LargeBlocks::Free(slab.Memory, slab.Size);
    }
}

int NeighbourStorage::ClassOf(std::size_t bytes) {
    return std::countr_zero(std::bit_ceil(std::max(bytes, SmallestBlock)));
}

void NeighbourStorage::Promise(std::size_t bytes) {
    _Promised += bytes;
    _LivePromises += bytes;
    if (Unused() < _Promised) {
        // The slabs double, so that a horde that is made one agent after the other takes few of them.
        AddSlab(std::max({_Promised, 2 * LastSlabSize(), SmallestSlab}));
    }
}

void NeighbourStorage::Withdraw(std::size_t bytes) {
    _LivePromises -= std::min(_LivePromises, bytes);
    if (_BlocksInUse == 0) {
        // The slabs have started over since the last block was taken: the agents that live have taken nothing.
        _Promised = _LivePromises;
        return;
    }
    // What the agent took goes back with its list, as free blocks for the others. While some list holds a block the
    // slabs never start over, so without this a fight whose waves come and go would add slab after slab.
    _Promised -= std::min(_Promised, bytes);
    _Promised = std::min(_Promised, _LivePromises);
}

void NeighbourStorage::AddSlab(std::size_t bytes) {
    // A slab takes all of the block that it is given.
    const std::size_t size = Engine::LargeBlocks::BlockSize(bytes);
    _Slabs.reserve(_Slabs.size() + 1);
    _Slabs.push_back({static_cast<std::byte*>(Engine::LargeBlocks::Allocate(size)), size});
    Poison(_Slabs.back().Memory, size);
    _LaterSlabBytes += size;
}

void NeighbourStorage::NextSlab(std::size_t atLeast) {
    // What is left of the current slab is given up until the slabs start over.
    while (true) {
        if (_StartedSlabs == _Slabs.size()) {
            AddSlab(std::max({atLeast, _Promised, 2 * LastSlabSize(), SmallestSlab}));
        }
        const Slab& slab = _Slabs[_StartedSlabs++];
        _LaterSlabBytes -= slab.Size;
        _Next = slab.Memory;
        _SlabEnd = _Next + slab.Size;
        if (slab.Size >= atLeast) {
            return;
        }
    }
}

void NeighbourStorage::StartOver() {
    _Free.fill(nullptr);
    _StartedSlabs = 0;
    _Next = nullptr;
    _SlabEnd = nullptr;
    _LaterSlabBytes = 0;
    for (const Slab& slab : _Slabs) {
        _LaterSlabBytes += slab.Size;
        Poison(slab.Memory, slab.Size);
    }
    // No list holds a block, so the agents that live have taken nothing of what they promised.
    _Promised = _LivePromises;
    if (Unused() < _Promised) {
        AddSlab(std::max({_Promised, 2 * LastSlabSize(), SmallestSlab}));
    }
}

void* NeighbourStorage::do_allocate(std::size_t bytes, std::size_t alignment) {
    if (alignment > alignof(std::max_align_t)) {
        throw std::bad_alloc();
    }
    const int sizeClass = ClassOf(bytes);
    if (sizeClass >= ClassCount) {
        throw std::bad_alloc();
    }
    if (FreeBlock* const block = _Free[static_cast<std::size_t>(sizeClass)]) {
        Unpoison(block, sizeof(FreeBlock));
        _Free[static_cast<std::size_t>(sizeClass)] = block->Next;
        Poison(block, sizeof(FreeBlock));
        Unpoison(block, bytes);
        ++_BlocksInUse;
        return block;
    }
    const std::size_t size = std::size_t{1} << sizeClass;
    if (static_cast<std::size_t>(_SlabEnd - _Next) < size) {
        NextSlab(size);
    }
    // Every block's size is a power of two of at least the largest alignment, and so is every slab's start.
    void* const block = _Next;
    _Next += size;
    _Promised -= std::min(_Promised, size);
    ++_BlocksInUse;
    Unpoison(block, bytes);
    return block;
}

void NeighbourStorage::do_deallocate(void* block, std::size_t bytes, std::size_t /*alignment*/) {
    if (!block) {
        return;
    }
    const auto sizeClass = static_cast<std::size_t>(ClassOf(bytes));
    Poison(block, std::size_t{1} << sizeClass);
    Unpoison(block, sizeof(FreeBlock));
    _Free[sizeClass] = ::new (block) FreeBlock{_Free[sizeClass]};
    Poison(block, sizeof(FreeBlock));
    if (--_BlocksInUse == 0) {
        StartOver();
    }
}

} // namespace Vantreel
