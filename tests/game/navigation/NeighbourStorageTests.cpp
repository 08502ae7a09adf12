/*
 * Checks NeighbourStorage, a memory resource that serves the lists of neighbours from slabs set up
 * ahead of need. An agent promises the bytes it may use, its list then takes blocks rounded up to
 * a power of two, and the agent withdraws the promise when it goes. Freed blocks serve later
 * requests of their size, and once no block is held the slabs start over from the beginning. The
 * tests compare addresses, slab counts and the count of allocations before and after. In each test
 * the storage is declared before the lists that use it, so it outlives them and can take their
 * blocks back.
 */
#include "game/navigation/NeighbourStorage.h"

#include "support/Allocations.h"

#include <cstdint>
#include <gtest/gtest.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The check is nested because a compiler without __has_feature could not parse its use in the same
// condition as the test for it.
#define WITH_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
// Other compilers announce the sanitizer with this macro. If both apply, defining the same macro
// twice with the same value is allowed.
#define WITH_ADDRESS_SANITIZER 1
#endif
#ifdef WITH_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace Vantreel {
namespace {

using Engine::AllocationCount;

/// A neighbour's size in the game: three handles.
struct Entry {
    // With 8-byte pointers this makes 48 bytes, so a list of 32 entries needs 1536 and takes a
    // block of 2048.
    std::uintptr_t Values[6];
};

TEST(NeighbourStorageTest, ListsThatGrowWithinThePromiseAllocateNothing) {
    NeighbourStorage storage;
    constexpr int Lists = 20;
    storage.Promise(Lists * 64 * sizeof(Entry));
    std::vector<std::pmr::vector<Entry>> lists;
    // Reserved up front, so the outer vector takes its memory before the count of allocations is
    // read.
    lists.reserve(Lists);
    for (int list = 0; list < Lists; ++list) {
        lists.emplace_back(&storage).reserve(4);
    }

    const std::size_t before = AllocationCount();
    // Each list in turn grows to 32 entries while the others shrink back to none, as agents do in a pile.
    for (int round = 0; round < 3; ++round) {
        for (std::pmr::vector<Entry>& list : lists) {
            for (std::uintptr_t value = 0; value < 32; ++value) {
                list.push_back({{value}});
            }
            // clear keeps the capacity, so in the later rounds each list fills the block it
            // already holds.
            list.clear();
        }
    }
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_EQ(storage.SlabCount(), 1);
}

TEST(NeighbourStorageTest, AFreedBlockIsHandedOutAgainForItsSize) {
    NeighbourStorage storage;
    void* const first = storage.allocate(100, alignof(Entry));
    void* const other = storage.allocate(300, alignof(Entry));
    // The other block is still held, so the slabs do not start over and the match below comes from
    // reuse by size: 100 and 128 both need a block of 128.
    storage.deallocate(first, 100, alignof(Entry));
    EXPECT_EQ(storage.allocate(128, alignof(Entry)), first) << "of the same power of two";
    EXPECT_NE(storage.allocate(100, alignof(Entry)), first);
    storage.deallocate(other, 300, alignof(Entry));
    // 300 was rounded up to 512, so the freed block fits this request exactly.
    EXPECT_EQ(storage.allocate(512, alignof(Entry)), other);
}

TEST(NeighbourStorageTest, BlocksAreAlignedAndDoNotOverlap) {
    NeighbourStorage storage;
    std::vector<std::pair<std::uintptr_t, std::size_t>> blocks;
    // Sizes on both sides of a power of two, mixed with a very large one. None is given back, so
    // each block is compared with every earlier one.
    for (const std::size_t bytes : {1, 64, 65, 48 * 32, 8, 100000, 24}) {
        const auto address = reinterpret_cast<std::uintptr_t>(storage.allocate(bytes, alignof(std::max_align_t)));
        EXPECT_EQ(address % alignof(std::max_align_t), 0U) << bytes;
        for (const auto& [start, size] : blocks) {
            EXPECT_TRUE(address + bytes <= start || start + size <= address) << bytes;
        }
        blocks.emplace_back(address, bytes);
    }
    // An alignment stricter than max_align_t is refused with an exception, not served with a
    // misaligned block.
    EXPECT_THROW((void)storage.allocate(8, 2 * alignof(std::max_align_t)), std::bad_alloc);
}

TEST(NeighbourStorageTest, APromiseBeyondTheSlabMakesRoomAtOnce) {
    NeighbourStorage storage;
    storage.Promise(1000);
    const int slabs = storage.SlabCount();
    EXPECT_GE(storage.Unused(), 1000U);
    storage.Promise(1 << 20);
    EXPECT_GT(storage.SlabCount(), slabs);
    EXPECT_GE(storage.Unused(), storage.Promised());
    const std::size_t before = AllocationCount();
    // Each request of 60000 takes a block of 65536, and sixteen of those are exactly the 1 << 20
    // promised.
    for (int block = 0; block < 16; ++block) {
        (void)storage.allocate(60000, alignof(Entry));
    }
    EXPECT_EQ(AllocationCount(), before);
    // Blocks count against the promise at their rounded size, so what remains is the first promise
    // of 1000.
    EXPECT_EQ(storage.Promised(), (1U << 20) + 1000 - 16 * 65536);
}

/// A level's horde: each agent promises its room and takes a block that grows as its neighbours come; at the level's
/// end every agent goes. `lists` has room for the agents.
void PlayLevel(NeighbourStorage& storage, std::vector<std::pmr::vector<Entry>>& lists, int agents) {
    constexpr std::size_t Promise = 96 * sizeof(Entry);
    for (int agent = 0; agent < agents; ++agent) {
        storage.Promise(Promise);
        lists.emplace_back(&storage).reserve(32);
    }
    // Every third list grows to between 40 and 89 entries, past the 32 reserved, and so has to
    // move to a new block while the others keep theirs.
    for (std::size_t agent = 0; agent < lists.size(); agent += 3) {
        lists[agent].resize(40 + agent % 50);
    }
    for (std::pmr::vector<Entry>& list : lists) {
        // Assigning an empty list hands the block back, which clear would not do. Both lists use
        // the same storage, so the assignment can take over the empty state without copying.
        list = std::pmr::vector<Entry>(&storage);
        storage.Withdraw(Promise);
    }
    // The outer vector keeps its capacity, so the next level adds its lists without allocating.
    lists.clear();
}

TEST(NeighbourStorageTest, LevelAfterLevelTheHordesTakeTheRoomOfTheFirst) {
    NeighbourStorage storage;
    std::vector<std::pmr::vector<Entry>> lists;
    lists.reserve(300);
    PlayLevel(storage, lists, 300);
    const int slabs = storage.SlabCount();
    const std::size_t unused = storage.Unused();
    EXPECT_EQ(storage.Promised(), 0U);
    const std::size_t before = AllocationCount();
    for (int level = 0; level < 6; ++level) {
        // Smaller hordes alternate with full ones, so a level also has to fit after one that used
        // less room.
        PlayLevel(storage, lists, level % 2 == 0 ? 300 : 120);
    }
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_EQ(storage.SlabCount(), slabs);
    EXPECT_EQ(storage.Unused(), unused);
}

// Within one fight some agent always holds a block, so the slabs never start over: the agents that go must give back
// what they promised, or wave after wave adds slabs.
TEST(NeighbourStorageTest, AgentsThatComeAndGoWhileOthersLiveTakeNoNewSlabs) {
    constexpr std::size_t Promise = 96 * sizeof(Entry);
    NeighbourStorage storage;
    storage.Promise(Promise);
    // Holds a block through all the waves, so the storage is never empty and cannot start over.
    std::pmr::vector<Entry> stayer(&storage);
    stayer.reserve(32);
    const auto wave = [&] {
        std::vector<std::pmr::vector<Entry>> lists;
        lists.reserve(50);
        for (int agent = 0; agent < 50; ++agent) {
            storage.Promise(Promise);
            // Every second agent takes no block at all, yet withdraws its whole promise below like
            // the others.
            lists.emplace_back(&storage).reserve(agent % 2 == 0 ? 32 : 0);
        }
        for (std::pmr::vector<Entry>& list : lists) {
            // Withdrawn while the block is still held, the reverse of the order in PlayLevel, so
            // both orders have to balance.
            storage.Withdraw(Promise);
            list = std::pmr::vector<Entry>(&storage);
        }
    };
    // The first wave may add slabs. The numbers are read after it, and the forty that follow must
    // not move them.
    wave();
    const int slabs = storage.SlabCount();
    const std::size_t promised = storage.Promised();
    for (int round = 0; round < 40; ++round) {
        wave();
    }
    EXPECT_EQ(storage.SlabCount(), slabs);
    EXPECT_EQ(storage.Promised(), promised);
    EXPECT_LE(storage.Promised(), Promise) << "only the agent that stays has a promise left";
}

TEST(NeighbourStorageTest, WhenTheSlabsStartOverTheAgentsThatLiveKeepTheirPromise) {
    NeighbourStorage storage;
    storage.Promise(1000);
    storage.Promise(5000);
    void* const block = storage.allocate(1000, alignof(Entry));
    storage.Withdraw(1000);
    // Nothing is held any more, so the slabs start over. Of the 6000 promised 1000 were withdrawn,
    // and the freed block must no longer count against the remaining 5000.
    storage.deallocate(block, 1000, alignof(Entry));
    // The agent of the first promise has gone, and the other has taken nothing of its own yet.
    EXPECT_EQ(storage.Promised(), 5000U);
    EXPECT_GE(storage.Unused(), 5000U);
    // The freed block was one of 1024 and this request needs 4096, so reuse by size cannot explain
    // the same address.
    EXPECT_EQ(storage.allocate(4000, alignof(Entry)), block) << "a block of another size, from the slab's start";
}

// The address sanitizer cannot see the blocks within a slab by itself: the storage shows it which bytes a list holds.
TEST(NeighbourStorageTest, UnderTheAddressSanitizerOnlyTheBytesThatAListHoldsCanBeRead) {
#ifdef WITH_ADDRESS_SANITIZER
    NeighbourStorage storage;
    storage.Promise(4096);
    const auto allocate = [&] { return static_cast<std::byte*>(storage.allocate(100, alignof(Entry))); };
    std::byte* const kept = allocate();
    std::byte* const left = allocate();
    // The call returns the first poisoned address of the range, so null means that all 100 bytes
    // can be read.
    EXPECT_EQ(__asan_region_is_poisoned(kept, 100), nullptr);
    EXPECT_TRUE(__asan_address_is_poisoned(kept + 100)) << "past the list's end, within its block of 128";
    EXPECT_TRUE(__asan_address_is_poisoned(left + 128)) << "the slab's room that no list took yet";

    // The first block is still held, so the slabs do not start over and the next request gets this
    // block back by its size.
    storage.deallocate(left, 100, alignof(Entry));
    EXPECT_TRUE(__asan_address_is_poisoned(left)) << "a block that its list has left";
    EXPECT_EQ(allocate(), left);
    EXPECT_EQ(__asan_region_is_poisoned(left, 100), nullptr);

    storage.deallocate(left, 100, alignof(Entry));
    storage.deallocate(kept, 100, alignof(Entry));
    EXPECT_TRUE(__asan_address_is_poisoned(kept)) << "the slabs start over with nothing held";
#else
    GTEST_SKIP() << "only the address sanitizer's build marks the bytes";
#endif
}

} // namespace
} // namespace Vantreel
