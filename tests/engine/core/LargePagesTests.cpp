/*
 * Checks how large blocks are sized, placed in regions and handed out again, by comparing
 * addresses and region counts. The allocator's state is shared by the whole process, so what one
 * test keeps or frees can decide where the next one's blocks go, and the order of the tests
 * matters. Tests that rely on exact placement or reuse are skipped when the address sanitizer is
 * in use.
 */
#include "engine/core/LargePages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace Engine {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LARGE_BLOCK_TESTS_USE_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
// Both branches may apply in one build; defining a macro again with the same text is allowed.
#define LARGE_BLOCK_TESTS_USE_HEAP 1
#endif

bool BlocksUseHeap() {
#ifdef LARGE_BLOCK_TESTS_USE_HEAP
    return true;
#else
    return false;
#endif
}

constexpr std::size_t KB = 1024;
constexpr std::size_t PageBytes = LargePages::PageBytes;

std::uintptr_t Address(const void* memory) {
    return reinterpret_cast<std::uintptr_t>(memory);
}

TEST(LargeBlocks, GivesPowersOfTwoUpToALargePageAndWholeLargePagesBeyond) {
    // Below 64 KB the size stays as asked. From there up to a large page it becomes the next power
    // of two, so 700 KB takes 1024 KB, and beyond that the next multiple of a large page.
    const std::vector<std::pair<std::size_t, std::size_t>> sizes{{100, 100},
                                                                 {64 * KB - 1, 64 * KB - 1},
                                                                 {64 * KB, 64 * KB},
                                                                 {64 * KB + 1, 128 * KB},
                                                                 {700 * KB, 1024 * KB},
                                                                 {PageBytes, PageBytes},
                                                                 {PageBytes + 1, 2 * PageBytes},
                                                                 {5 * PageBytes, 5 * PageBytes}};
    for (const auto& [bytes, blockSize] : sizes) {
        EXPECT_EQ(LargeBlocks::BlockSize(bytes), blockSize) << bytes;
    }
}

// Before the tests that give blocks back, as it needs sizes of which none is free.
TEST(LargeBlocks, CutsBlocksInTurnEachAtAMultipleOfItsSizeAndKeepsTheRoomSkipped) {
    if (BlocksUseHeap()) {
        GTEST_SKIP() << "the address sanitizer's build takes every block from the heap";
    }
    // The blocks of this test are not freed, so they stay taken for tests that follow in the same
    // process.
    const std::size_t regionsBefore = LargeBlocks::RegionCount();
    const std::uintptr_t first = Address(LargeBlocks::Allocate(64 * KB));
    // The next multiple of 256 KB, with the 64 and 128 KB between them kept for blocks of those sizes.
    std::vector<std::uintptr_t> quarters{Address(LargeBlocks::Allocate(200 * KB))};
    EXPECT_EQ(quarters[0], first + 256 * KB);
    // 100 KB rounds up to 128 KB and takes the upper of the two gaps; the 64 KB block then takes
    // the lower one. Had the gaps been dropped, both would come from new room.
    EXPECT_EQ(Address(LargeBlocks::Allocate(100 * KB)), first + 128 * KB);
    EXPECT_EQ(Address(LargeBlocks::Allocate(64 * KB)), first + 64 * KB);
    // Blocks of 256 KB follow each other to the region's end, seven of them; the next region starts at a multiple of a
    // large page.
    while (quarters.size() < 12) {
        quarters.push_back(Address(LargeBlocks::Allocate(256 * KB)));
    }
    std::size_t regionStarts = 0;
    for (std::size_t index = 1; index < quarters.size(); ++index) {
        EXPECT_EQ(quarters[index] % (256 * KB), 0U) << index;
        // Neighbours lie 256 KB apart unless a new region begins. Twelve blocks, seven of them in
        // the first region, reach into a second one, hence a single start.
        if (quarters[index] != quarters[index - 1] + 256 * KB) {
            EXPECT_EQ(quarters[index] % PageBytes, 0U) << "block " << index << " begins a region";
            ++regionStarts;
        }
    }
    EXPECT_EQ(regionStarts, 1U);
    EXPECT_LE(LargeBlocks::RegionCount(), regionsBefore + 2);
}

TEST(LargeBlocks, HandsFreedBlocksOutAgainSoThatRepeatedStoresTakeNoNewRegions) {
    if (BlocksUseHeap()) {
        GTEST_SKIP() << "the address sanitizer's build takes every block from the heap";
    }
    // As a level's stores do: lists that grow by doubling, each freeing its last block, and go at the level's end.
    const auto level = [] {
        std::vector<std::vector<int, LargeBlockAllocator<int>>> stores(6);
        for (int value = 0; value < 300'000; ++value) {
            for (auto& store : stores) {
                store.push_back(value);
            }
        }
        for (const auto& store : stores) {
            // A failure here leaves the lambda and not the test, and the macro needs a function
            // that returns nothing.
            ASSERT_EQ(store.size(), 300'000U);
            for (std::size_t index = 0; index < store.size(); index += 997) {
                ASSERT_EQ(store[index], static_cast<int>(index));
            }
        }
    };
    // The first run may open regions; the five after it have to manage with what it freed.
    level();
    const std::size_t regions = LargeBlocks::RegionCount();
    for (int round = 0; round < 5; ++round) {
        level();
    }
    EXPECT_EQ(LargeBlocks::RegionCount(), regions);

    void* const first = LargeBlocks::Allocate(100 * KB);
    void* const second = LargeBlocks::Allocate(128 * KB);
    // 100 and 90 KB both make a block of 128 KB, so the freed block fits the next request. The
    // size given to Free has to round to the size that the block was made with.
    LargeBlocks::Free(first, 100 * KB);
    EXPECT_EQ(LargeBlocks::Allocate(90 * KB), first) << "the last freed of its size first";
    LargeBlocks::Free(first, 90 * KB);
    LargeBlocks::Free(second, 128 * KB);
}

TEST(LargeBlocks, BlocksOfEverySizeHoldTheirBytesApart) {
    const std::vector<std::size_t> sizes{16,        64 * KB - 8, 64 * KB,       100 * KB,     512 * KB,
                                         1536 * KB, PageBytes,   PageBytes + 8, 3 * PageBytes};
    std::vector<unsigned char*> blocks;
    // All 27 blocks are held at once and each is filled with its own number, so a block that
    // overlaps another shows wrong bytes in the second loop.
    for (std::size_t index = 0; index < 3 * sizes.size(); ++index) {
        const std::size_t bytes = sizes[index % sizes.size()];
        auto* const block = static_cast<unsigned char*>(LargeBlocks::Allocate(bytes));
        ASSERT_EQ(Address(block) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0U) << bytes;
        // The heap promises just the default alignment.
        if (bytes > PageBytes && !BlocksUseHeap()) {
            EXPECT_EQ(Address(block) % PageBytes, 0U) << bytes;
        }
        std::memset(block, static_cast<int>(index), bytes);
        blocks.push_back(block);
    }
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        const std::size_t bytes = sizes[index % sizes.size()];
        // Reads a byte about every 4 KB, and the last byte after the loop, which is enough to
        // notice an overlap without reading several large pages in full.
        for (std::size_t offset = 0; offset < bytes; offset += 4093) {
            ASSERT_EQ(blocks[index][offset], static_cast<unsigned char>(index)) << bytes << ", block " << index;
        }
        ASSERT_EQ(blocks[index][bytes - 1], static_cast<unsigned char>(index)) << bytes << ", block " << index;
        LargeBlocks::Free(blocks[index], bytes);
    }
}

} // namespace
} // namespace Engine
