#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <memory_resource>
#include <vector>

namespace Vantreel {

/// The memory of the agents' neighbour lists, which all agents share. A list that grows takes a block that another list
/// has left, or else the next piece of a large slab; the room for that is promised when an agent is made, so that a
/// horde that piles up, with one agent's neighbours rising while another's fall, allocates nothing in its frames.
///
/// Blocks come in powers of two and are never given back to the system; a list keeps its block until it grows or
/// goes. Not thread-safe: the lists belong to the main thread.
class NeighbourStorage final : public std::pmr::memory_resource {
public:
    NeighbourStorage() = default;
    NeighbourStorage(const NeighbourStorage&) = delete;
    NeighbourStorage& operator=(const NeighbourStorage&) = delete;
    ~NeighbourStorage() override = default;

    /// The one that the agents use. It lives until the process ends, after every list.
    static NeighbourStorage& Shared();

    /// Makes sure that `bytes` more can be handed out, beyond what was promised before, without allocating.
    void Promise(std::size_t bytes);

    /// Bytes in the slabs that were never handed out.
    std::size_t Unused() const { return _SlabEnd - _Next; }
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

    static int ClassOf(std::size_t bytes);
    void AddSlab(std::size_t bytes);

    std::vector<std::unique_ptr<std::byte[]>> _Slabs;
    std::size_t _LastSlabSize = 0;
    std::byte* _Next = nullptr;
    std::byte* _SlabEnd = nullptr;
    std::size_t _Promised = 0;
    std::array<FreeBlock*, ClassCount> _Free{};
};

} // namespace Vantreel
