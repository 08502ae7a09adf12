#include "framework/util/ZzzVantreelExtensions.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using namespace ZzzVantreelExtensions;
using testing::ElementsAre;

TEST(ZzzVantreelExtensions, TheLastElementFillsTheGap) {
    std::vector<std::string> list{"a", "b", "c", "d"};
    EXPECT_EQ(RemoveAtUnordered(list, 1), "b");
    EXPECT_THAT(list, ElementsAre("a", "d", "c"));
    EXPECT_EQ(RemoveAtUnordered(list, 2), "c");
    EXPECT_FALSE(RemoveUnordered(list, "x"));
    EXPECT_TRUE(RemoveUnordered(list, list.front()));
    EXPECT_THAT(list, ElementsAre("d"));

    std::vector numbers{3, 1, 3, 2, 1};
    EXPECT_EQ(RemoveDuplicatesUnordered(numbers, std::compare_three_way()), 2);
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3));
}

TEST(ZzzVantreelExtensions, ABadIndexOrCountChangesNothing) {
    std::vector list{1, 2};
    EXPECT_THROW(Resize(list, -1), OutOfRangeError);
    EXPECT_THROW(RemoveAtUnordered(list, 2), OutOfRangeError);
    EXPECT_THROW(Swap(list, 0, 2), OutOfRangeError);
    EXPECT_EQ(Resize(list, 3), 1);
    EXPECT_THAT(list, ElementsAre(1, 2, 0));
}

TEST(ZzzVantreelExtensions, ShufflesFromTheBack) {
    // Seed 42 draws 0.668, 0.141 and 0.126.
    std::vector list{0, 1, 2, 3};
    Shuffle(list, 42);
    EXPECT_THAT(list, ElementsAre(1, 3, 0, 2));
}

TEST(ZzzVantreelExtensions, SearchesGiveTheDefaultForNoMatch) {
    const auto isEven = [](int number) { return number % 2 == 0; };
    std::vector list{1, 2, 4};
    std::vector found{9};
    EXPECT_EQ(FindAll(list, found, isEven), 2);
    EXPECT_THAT(found, ElementsAre(9, 2, 4));
    EXPECT_EQ(Find(list, isEven), 2);
    EXPECT_THROW(Find(list, [&](int) { return Resize(list, 100) == 0; }), InvalidOperationError);

    const std::map<std::string, int> map{{"one", 1}, {"three", 3}};
    EXPECT_EQ(Find(map, isEven), 0);
    EXPECT_TRUE(Exists(map, [](const std::string& key, int value) { return key == "three" && value == 3; }));
    EXPECT_EQ(TryGetValue(map, "three"), 3);
    EXPECT_EQ(GetValueOrDefault(map, "two"), 0);

    EXPECT_TRUE(IsNullOrEmpty(std::optional<std::string>()));
    EXPECT_TRUE(IsNullOrEmpty(std::optional<std::string>("")));
    EXPECT_TRUE(IsNullOrEmpty(""));
    EXPECT_FALSE(IsNullOrEmpty(&map));
}

TEST(ZzzVantreelExtensions, HashesAndDigestsKeepTheirStoredForm) {
    EXPECT_EQ(GetFNV1a(""), 2166136261u);
    EXPECT_EQ(GetFNV1a("abc"), 2921240957u);
    EXPECT_EQ(GetFNV1a("é😀"), 2468446423u);
    EXPECT_EQ(ToHexString(std::array<std::uint8_t, 2>{10, 255}, true), "0AFF");
    EXPECT_EQ(ToHexString(std::array<std::uint8_t, 2>{10, 255}, false), "0aff");
}

} // namespace
} // namespace Vantreel
