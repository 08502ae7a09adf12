/*
 * Drives the allocator through Allocate and Free and judges it from outside, by the addresses it
 * hands out, the bytes that survive in the blocks and the number of slabs. Each Free passes the
 * size that its Allocate was given. The tests of placement and reuse skip themselves where blocks
 * come from the heap, while those of overlap, threads and shared objects run in either build. The
 * storage belongs to the whole process, so the tests of exact placement rely on sizes that no
 * other code uses.
 */
#include "engine/core/ObjectStorage.h"
#include "engine/core/Shared.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace Engine {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The two conditions are nested because a preprocessor without __has_feature could not parse its
// call inside the same condition.
#define STORAGE_TESTS_USE_HEAP 1
#endif
#endif

// Turns the macro into a value, so that a test can skip or branch at run time while both branches
// are still compiled.
bool StorageUsesHeap() {
#ifdef STORAGE_TESTS_USE_HEAP
    return true;
#else
    return false;
#endif
}

// Signed number of bytes between two addresses, negative when `to` lies below `from`. The casts
// are needed because void pointers have no arithmetic.
std::ptrdiff_t Distance(const void* from, const void* to) {
    return static_cast<const std::byte*>(to) - static_cast<const std::byte*>(from);
}

TEST(ObjectStorage, LaysBlocksOfOneSizeSideBySideAndRefillsTheLowestHoleFirst) {
    if (StorageUsesHeap()) {
        GTEST_SKIP() << "the address sanitizer's build takes every block from the heap";
    }
    // A size that nothing else in this process asks for, rounded up to the next granule.
    constexpr std::size_t Bytes = 1930;
    // In granules of 16 bytes, 1930 bytes take 121 of them, and 121 * 16 = 1936.
    constexpr std::size_t Stride = 1936;
    std::vector<void*> blocks;
    for (int index = 0; index < 8; ++index) {
        blocks.push_back(ObjectStorage::Allocate(Bytes));
        // Blocks of other sizes in between do not come between them.
        ObjectStorage::Free(ObjectStorage::Allocate(40), 40);
    }
    for (std::size_t index = 1; index < blocks.size(); ++index) {
        EXPECT_EQ(Distance(blocks[index - 1], blocks[index]), static_cast<std::ptrdiff_t>(Stride));
    }
    // The higher hole is opened first, so a storage that refilled its holes in the order of their
    // freeing would give block 5 before block 2.
    ObjectStorage::Free(blocks[5], Bytes);
    ObjectStorage::Free(blocks[2], Bytes);
    EXPECT_EQ(ObjectStorage::Allocate(Bytes), blocks[2]);
    EXPECT_EQ(ObjectStorage::Allocate(Bytes), blocks[5]);
    // Both holes are filled again, so the next block has to lie one stride past block 7, the
    // highest so far.
    EXPECT_EQ(Distance(blocks[7], ObjectStorage::Allocate(Bytes)), static_cast<std::ptrdiff_t>(Stride));
}

TEST(ObjectStorage, GivesAlignedBlocksOfEverySizeThatDoNotOverlapAcrossSlabs) {
    // The sizes sit on both sides of the limits: nothing at all, one granule and a byte more, the
    // largest block and a byte more, and one far past it.
    for (const std::size_t bytes :
         {std::size_t{0}, std::size_t{1}, std::size_t{16}, std::size_t{17}, std::size_t{200},
          ObjectStorage::LargestBlock, ObjectStorage::LargestBlock + 1, std::size_t{100000}}) {
        // More than one slab holds, so that a new slab is made and the old ones stay in use.
        const std::size_t count = std::max<std::size_t>(64, 3 * 64 * 1024 / std::max<std::size_t>(bytes, 16));
        // For sizes up to 16 the count is 196608 / 16 = 12288 blocks, for 200 bytes it is 983, and
        // for 100000 bytes the quotient is 1, so the floor of 64 applies.
        std::vector<unsigned char*> blocks;
        for (std::size_t index = 0; index < count; ++index) {
            auto* const block = static_cast<unsigned char*>(ObjectStorage::Allocate(bytes));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0U) << bytes;
            // Each block is filled to its full size with the low byte of its index, so neighbours
            // hold different values. For a size of 0 nothing is written.
            std::memset(block, static_cast<int>(index & 0xFFU), bytes);
            blocks.push_back(block);
        }
        // The check waits until the last block is filled, because only then does a later write
        // into an earlier block show. It samples the offsets 0, 7, 14 and so on.
        for (std::size_t index = 0; index < count; ++index) {
            for (std::size_t offset = 0; offset < bytes; offset += 7) {
                ASSERT_EQ(blocks[index][offset], index & 0xFFU) << bytes << " bytes, block " << index;
            }
        }
        for (unsigned char* block : blocks) {
            ObjectStorage::Free(block, bytes);
        }
    }
}

TEST(ObjectStorage, KeepsItsSlabsForLaterBlocks) {
    if (StorageUsesHeap()) {
        GTEST_SKIP() << "the address sanitizer's build takes every block from the heap";
    }
    constexpr std::size_t Bytes = 1800;
    std::vector<void*> blocks(100);
    for (void*& block : blocks) {
        block = ObjectStorage::Allocate(Bytes);
    }
    // Counted while all hundred blocks are held, the same state as at the final check, so the two
    // numbers can be compared directly.
    const std::size_t slabs = ObjectStorage::SlabCount();
    for (int round = 0; round < 3; ++round) {
        // All blocks go back before any is taken again, which leaves the slabs with none of them
        // in use. A storage that gave such slabs up or did not find them again could end with
        // another count.
        for (void* block : blocks) {
            ObjectStorage::Free(block, Bytes);
        }
        for (void*& block : blocks) {
            block = ObjectStorage::Allocate(Bytes);
        }
    }
    EXPECT_EQ(ObjectStorage::SlabCount(), slabs);
}

TEST(ObjectStorage, CutsItsSlabsInTurnFromRegionsOfALargePage) {
    if (StorageUsesHeap()) {
        GTEST_SKIP() << "the address sanitizer's build takes every block from the heap";
    }
    constexpr std::uintptr_t SlabBytes = 64 * 1024;
    constexpr std::uintptr_t RegionBytes = 2 * 1024 * 1024;
    // A size that nothing else in this process asks for; the blocks fill 70 slabs, more than two regions hold.
    constexpr std::size_t Bytes = 1990;
    constexpr std::size_t Slabs = 70;
    std::vector<void*> blocks;
    std::vector<std::uintptr_t> slabs;
    // The loop ends with the first block of the 71st slab, so that the 70 before it have been
    // passed through completely.
    while (slabs.size() <= Slabs) {
        blocks.push_back(ObjectStorage::Allocate(Bytes));
        // Slabs start at multiples of 64 KiB, so clearing the low 16 bits of a block's address
        // gives its slab: 0x23450 becomes 0x20000. Comparing with the last entry is enough while
        // the blocks fill one slab after the other.
        const std::uintptr_t slab = reinterpret_cast<std::uintptr_t>(blocks.back()) & ~(SlabBytes - 1);
        if (slabs.empty() || slabs.back() != slab) {
            slabs.push_back(slab);
        }
    }
    // Each slab follows the one before it, unless it begins a new region, which starts at a multiple of its size.
    int regions = 0;
    for (std::size_t index = 1; index < slabs.size(); ++index) {
        if (slabs[index] != slabs[index - 1] + SlabBytes) {
            EXPECT_EQ(slabs[index] % RegionBytes, 0U) << "slab " << index;
            ++regions;
        }
    }
    // A region holds 2 MiB / 64 KiB = 32 slabs. If the 71 slabs begin with a fresh region, they
    // split into 32 + 32 + 7, which makes two breaks. If the first takes the last place of a
    // region already begun, they split into 1 + 32 + 32 + 6, which makes three.
    EXPECT_GE(regions, 2);
    EXPECT_LE(regions, 3);
    for (void* block : blocks) {
        ObjectStorage::Free(block, Bytes);
    }
}

TEST(ObjectStorage, SharesItsSlabsBetweenThreads) {
    constexpr int Threads = 4;
    constexpr int Rounds = 2000;
    // Has its full length before the first thread starts, and each thread appends to its own
    // element alone, so no lock is needed.
    std::vector<std::vector<std::uintptr_t>> held(Threads);
    std::vector<std::thread> workers;
    for (int thread = 0; thread < Threads; ++thread) {
        workers.emplace_back([thread, &held] {
            std::vector<std::uint64_t*> mine;
            for (int round = 0; round < Rounds; ++round) {
                auto* const block = static_cast<std::uint64_t*>(ObjectStorage::Allocate(sizeof(std::uint64_t) * 4));
                // The thread's number marks the block. Had another thread been given the same
                // block, its mark could replace this one before the check at the end.
                block[0] = static_cast<std::uint64_t>(thread);
                mine.push_back(block);
                // Every third round gives back the block before the newest, which keeps opening
                // holes between blocks still held. Of 2000 rounds 666 do so, which leaves 1334
                // blocks to each thread.
                if (round % 3 == 2) {
                    ObjectStorage::Free(mine[mine.size() - 2], sizeof(std::uint64_t) * 4);
                    mine.erase(mine.end() - 2);
                }
            }
            for (std::uint64_t* block : mine) {
                EXPECT_EQ(block[0], static_cast<std::uint64_t>(thread));
                held[static_cast<std::size_t>(thread)].push_back(reinterpret_cast<std::uintptr_t>(block));
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    std::vector<std::uintptr_t> all;
    for (const std::vector<std::uintptr_t>& blocks : held) {
        all.insert(all.end(), blocks.begin(), blocks.end());
    }
    // Sorting brings equal addresses together, so one look at neighbours finds a block that two
    // threads hold at once.
    std::ranges::sort(all);
    EXPECT_EQ(std::ranges::adjacent_find(all), all.end());
    // The blocks are freed by a thread that did not allocate them, after their own threads have
    // ended.
    for (const std::uintptr_t block : all) {
        ObjectStorage::Free(reinterpret_cast<void*>(block), sizeof(std::uint64_t) * 4);
    }
}

/// Counts its living instances.
struct Counted : std::enable_shared_from_this<Counted> {
    explicit Counted(int& alive) : Alive(alive) { ++Alive; }
    ~Counted() { --Alive; }
    // Refers to the test's counter, which therefore has to outlive every instance.
    int& Alive;
    std::array<char, 1500> Payload{};
};

TEST(ObjectStorage, HoldsSharedObjectsWithTheirOwnersCountUntilTheLastOwnerGoes) {
    int alive = 0;
    Shared<Counted> first = MakeShared<Counted>(alive);
    Shared<Counted> second = MakeShared<Counted>(alive);
    std::weak_ptr<Counted> watcher = second;
    EXPECT_EQ(alive, 2);
    if (!StorageUsesHeap()) {
        EXPECT_GT(Distance(first.Get(), second.Get()), 0);
        // Less than two object sizes apart leaves room for the owners' count and for rounding, but
        // not for another such object in between.
        EXPECT_LT(Distance(first.Get(), second.Get()), 2 * static_cast<std::ptrdiff_t>(sizeof(Counted)));
    }
    // Makes a further owner from a plain pointer. It joins the owners that exist already, so the
    // object outlives `second` and goes only with `again`.
    Shared<Counted> again = SharedFrom(second.Get());
    second = nullptr;
    EXPECT_EQ(alive, 2);
    again = nullptr;
    EXPECT_EQ(alive, 1);
    // The watcher does not count as an owner: it neither kept the object alive nor can reach it
    // now.
    EXPECT_TRUE(watcher.expired());
    first = nullptr;
    EXPECT_EQ(alive, 0);
}

} // namespace
} // namespace Engine
