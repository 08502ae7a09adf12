#include "harrowfen/FrameTimes.h"

#include <gtest/gtest.h>

namespace Host {
namespace {

using namespace std::chrono_literals;
using Engine::Json;

TEST(FrameTimesTest, EachStretchCountsItsFramesAndGivesTheirMedianAndNinetiethPercentile) {
    FrameTimes times;
    EXPECT_TRUE(times.IsEmpty());
    // Ten frames of the loadout, made in 11 to 20 ms, each of which waits for the 60 frames a second until 25 ms.
    for (int frame = 10; frame >= 1; --frame) {
        times.Add("loadout", FrameTimes::Duration(0.010 + 0.001 * frame), 25ms);
        if (frame == 5) {
            times.Add("map", 4ms, 16ms);
        }
    }
    const Json summary = times.Summary();
    ASSERT_EQ(summary.Size(), 2u);
    const Json& loadout = summary.At(0);
    EXPECT_EQ(loadout["stretch"].AsString(), "loadout");
    EXPECT_EQ(loadout["frames"].AsInt(), 10);
    EXPECT_DOUBLE_EQ(loadout["seconds"].AsDouble(), 0.25);
    EXPECT_DOUBLE_EQ(loadout["median ms"].AsDouble(), 25);
    EXPECT_DOUBLE_EQ(loadout["busy median ms"].AsDouble(), 15);
    EXPECT_DOUBLE_EQ(loadout["busy p90 ms"].AsDouble(), 19);
    EXPECT_EQ(summary.At(1)["stretch"].AsString(), "map");
    EXPECT_EQ(summary.At(1)["frames"].AsInt(), 1);
    EXPECT_DOUBLE_EQ(summary.At(1)["p90 ms"].AsDouble(), 16);
}

} // namespace
} // namespace Host
