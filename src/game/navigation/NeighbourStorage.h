#pragma once

#include <array>
#include <cstddef>
#include <memory_resource>
#include <vector>

namespace Vantreel {

/// The memory of the agents' neighbour lists, which all agents share. A list that grows takes a block that another list
/// has left, or else the next piece of a large slab; the room for that is promised when an agent is made, so that a
/// horde that piles up, with one agent's neighbours rising while another's fall, allocates nothing in its frames.
///
/// Blocks come in powers of two and are never given back to the system; a list keeps its block until it grows or
/// goes. The slabs lie on large pages, as every agent reads its list in every frame. Once no list holds a block, as
/// between two levels, the slabs are handed out again from their start, so that the next horde takes the room of the
/// last one. Not thread-safe: the lists belong to the main thread.
class NeighbourStorage final : public std::pmr::memory_resource {
public:
    NeighbourStorage() = default;
    NeighbourStorage(const NeighbourStorage&) = delete;
    NeighbourStorage& operator=(const NeighbourStorage&) = delete;
    ~NeighbourStorage() override;

    /// The one that the agents use. It lives until the process ends, after every list.
    static NeighbourStorage& Shared();

    /// Makes sure that `bytes` more can be handed out, beyond what was promised before, without allocating.
    void Promise(std::size_t bytes);
    /// Gives back a promise of an agent that goes, whatever its list took of it.
    void Withdraw(std::size_t bytes);

    /// Bytes in the slabs that were not handed out since they were last handed out again from their start.
    std::size_t Unused() const { return static_cast<std::size_t>(_SlabEnd - _Next) + _LaterSlabBytes; }
    /// What may still be taken beyond the blocks that were handed out.
    std::size_t Promised() const { return _Promised; }
    int SlabCount() const { return static_cast<int>(_Slabs.size()); }

private:
    static constexpr std::size_t SmallestBlock = 64;
    static constexpr std::size_t SmallestSlab = 64 * 1024;
    static constexpr int ClassCount = 48;

    /// A free block, which holds the next one of its size.
    struct FreeBlock {
        FreeBlock* Next;
    };

    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    struct Slab {
        std::byte* Memory;
        std::size_t Size;
    };

    static int ClassOf(std::size_t bytes);
    void AddSlab(std::size_t bytes);
    /// Moves on to the next slab, making one if there is none.
    void NextSlab(std::size_t atLeast);
    void StartOver();

    std::size_t LastSlabSize() const { return _Slabs.empty() ? 0 : _Slabs.back().Size; }

    std::vector<Slab> _Slabs;
    /// The last of these is the one that blocks are cut from; the ones after them are untouched.
    std::size_t _StartedSlabs = 0;
    std::size_t _LaterSlabBytes = 0;
    std::byte* _Next = nullptr;
    std::byte* _SlabEnd = nullptr;
    std::size_t _Promised = 0;
    /// The promises of the agents that live, whatever they have taken.
    std::size_t _LivePromises = 0;
    std::size_t _BlocksInUse = 0;
    std::array<FreeBlock*, ClassCount> _Free{};
};

} // namespace Vantreel
