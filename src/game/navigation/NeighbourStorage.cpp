#include "game/navigation/NeighbourStorage.h"

#include <algorithm>
#include <bit>
#include <new>
#include <stdexcept>

namespace Vantreel {

NeighbourStorage& NeighbourStorage::Shared() {
    // Never destroyed, so that the lists of objects that outlive static destruction can still give their blocks back.
    static NeighbourStorage* const storage = new NeighbourStorage();
    return *storage;
}

int NeighbourStorage::ClassOf(std::size_t bytes) {
    return std::countr_zero(std::bit_ceil(std::max(bytes, SmallestBlock)));
}

void NeighbourStorage::Promise(std::size_t bytes) {
    _Promised += bytes;
    if (Unused() < _Promised) {
        // The slabs double, so that a horde that is made one agent after the other takes few of them.
        AddSlab(std::max({_Promised, 2 * _LastSlabSize, SmallestSlab}));
    }
}

void NeighbourStorage::AddSlab(std::size_t bytes) {
    // What is left of the last slab is given up: its blocks are handed out already.
    _Slabs.push_back(std::make_unique_for_overwrite<std::byte[]>(bytes));
    _LastSlabSize = bytes;
    _Next = _Slabs.back().get();
    _SlabEnd = _Next + bytes;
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
        _Free[static_cast<std::size_t>(sizeClass)] = block->Next;
        return block;
    }
    const std::size_t size = std::size_t{1} << sizeClass;
    if (Unused() < size) {
        AddSlab(std::max({size, _Promised, 2 * _LastSlabSize, SmallestSlab}));
    }
    // Every block's size is a power of two of at least the largest alignment, and so is every slab's start.
    void* const block = _Next;
    _Next += size;
    _Promised -= std::min(_Promised, size);
    return block;
}

void NeighbourStorage::do_deallocate(void* block, std::size_t bytes, std::size_t /*alignment*/) {
    if (!block) {
        return;
    }
    const auto sizeClass = static_cast<std::size_t>(ClassOf(bytes));
    _Free[sizeClass] = ::new (block) FreeBlock{_Free[sizeClass]};
}

} // namespace Vantreel
