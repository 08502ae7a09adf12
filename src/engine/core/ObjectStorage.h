#pragma once

#include <cstddef>
#include <new>

namespace Engine {

/// The memory of the engine's objects and of the shared plain objects (skills, buffs, items): blocks of one size lie
/// side by side in slabs of their own, in the order in which they were made, so that the objects of one figure, and
/// those of the figures made after it, are read together. A freed block is the first to be taken again, the lowest
/// of its size first. Blocks larger than the largest size come from the general heap. Safe on any thread.
class ObjectStorage {
public:
    /// Bytes; a larger block comes from the general heap.
    static constexpr std::size_t LargestBlock = 2048;

    static void* Allocate(std::size_t bytes);
    /// `bytes` is what was asked of `Allocate`.
    static void Free(void* memory, std::size_t bytes) noexcept;

    /// Slabs taken from the general heap so far, which are kept for later blocks of their size.
    static std::size_t SlabCount();
};

/// An allocator that takes its memory from `ObjectStorage`, for `std::allocate_shared`.
template <class T>
struct StorageAllocator {
    using value_type = T;

    StorageAllocator() = default;
    template <class U>
    StorageAllocator(const StorageAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if constexpr (alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
            return static_cast<T*>(::operator new(count * sizeof(T), std::align_val_t{alignof(T)}));
        } else {
            return static_cast<T*>(ObjectStorage::Allocate(count * sizeof(T)));
        }
    }

    void deallocate(T* memory, std::size_t count) noexcept {
        if constexpr (alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
            ::operator delete(memory, count * sizeof(T), std::align_val_t{alignof(T)});
        } else {
            ObjectStorage::Free(memory, count * sizeof(T));
        }
    }

    template <class U>
    bool operator==(const StorageAllocator<U>&) const noexcept {
        return true;
    }
};

} // namespace Engine
