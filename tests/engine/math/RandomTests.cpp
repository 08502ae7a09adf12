/*
 * Holds the generator to fixed sequences for given seeds and to its bounds, with the lower one
 * included and the upper one not.
 */
#include "engine/math/Random.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

std::array<int, 3> FirstDraws(int seed) {
    Random random(seed);
    return {random.Next(), random.Next(), random.Next()};
}

TEST(Random, GivesTheSequenceThatPeersExpect) {
    EXPECT_THAT(FirstDraws(0), testing::ElementsAre(1559595546, 1755192844, 1649316166));
    EXPECT_THAT(FirstDraws(42), testing::ElementsAre(1434747710, 302596119, 269548474));
    // The sign of a seed does not count. INT32_MIN has no positive counterpart in an int and
    // shares the sequence of INT32_MAX.
    EXPECT_EQ(FirstDraws(-42), FirstDraws(42));
    EXPECT_EQ(FirstDraws(INT32_MIN), FirstDraws(INT32_MAX));
}

TEST(Random, ExcludesTheUpperBound) {
    Random random(INT32_MAX);
    std::set<int> seen;
    std::set<int> quarters;
    for (int draw = 0; draw < 500; ++draw) {
        seen.insert(random.Next(-1, 2));
        // The shift leaves the top two bits, -2 to 1, one value for each quarter of the range.
        quarters.insert(random.Next(INT32_MIN, INT32_MAX) >> 30);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_THAT(quarters, testing::ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_THROW(random.Next(2, 1), ArgumentError);
}

} // namespace
} // namespace Engine
