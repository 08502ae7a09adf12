/*
 * Pins down how circle centres fill rings around the origin and how a seeded random subset is
 * drawn, with the full layout as the reference for the draws.
 */
#include "framework/math/GameUtils.h"

#include "support/MathMatchers.h"

namespace Vantreel {
namespace {

TEST(GameUtilsTest, CirclesFillRingsOutwards) {
    const std::vector<Vector3> centres = GameUtils::GetExclusiveCircles(8, 0.5f);
    ASSERT_EQ(centres.size(), 8u);
    EXPECT_THAT(centres[0], IsAt(0, 0, 0));
    // With radius 0.5 neighbours stand 1 apart, so index 2 lies 60 degrees round the first ring.
    // Six circles take indices 1 to 6, and index 7 opens the second ring at distance 2.
    EXPECT_THAT(centres[2], IsAt(0.5f, 0, 0.866f));
    EXPECT_THAT(centres[7], IsAt(2, 0, 0));
    EXPECT_TRUE(GameUtils::GetExclusiveCircles(-1, 0.5f).empty());
}

TEST(GameUtilsTest, ASubsetTakesEachCircleAtMostOnce) {
    const std::vector<Vector3> all = GameUtils::GetExclusiveCircles(9, 1);
    const std::vector<Vector3> drawn = GameUtils::GetExclusiveCirclesRandomSubset(9, 1, 9, 5);
    EXPECT_THAT(drawn, testing::UnorderedElementsAreArray(all));
    // Nine of nine gives the same circles, but seed 5 must change their order.
    EXPECT_NE(drawn, all);
    EXPECT_THROW(GameUtils::GetExclusiveCirclesRandomSubset(2, 1, 3, 5), ArgumentError);
}

TEST(GameUtilsTest, TheFirstDrawNeverTakesTheLastCircle) {
    const std::vector<Vector3> all = GameUtils::GetExclusiveCircles(7, 1);
    for (int seed = 0; seed < 40; ++seed) {
        EXPECT_NE(GameUtils::GetExclusiveCirclesRandomSubset(7, 1, 1, seed).front(), all.back()) << "seed " << seed;
    }
    EXPECT_EQ(GameUtils::GetExclusiveCirclesRandomSubset(7, 1, 3, 11),
              GameUtils::GetExclusiveCirclesRandomSubset(7, 1, 3, 11));
    EXPECT_TRUE(GameUtils::GetExclusiveCirclesRandomSubset(7, 1, 0, 11).empty());
}

} // namespace
} // namespace Vantreel
