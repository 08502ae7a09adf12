/*
 * Generates hordes from command line options and checks the times, lanes, order and number of
 * their entries. The helper names two zombie types, appends the options of the test and generates
 * from the result.
 */
#include "game/session/CommandLineHordeConstructor.h"

#include "game/actors/zombie/ZombieConfig.h"
#include "support/FrameworkTest.h"

namespace Vantreel {
namespace {

class CommandLineHordeTest : public FrameworkTest {
protected:
    static std::vector<SpawnerEntry> Horde(const std::string& options) {
        SetCommandLine("-SZName config_zombie_walker,Config_Zombie_Runner " + options);
        return CommandLineHordeConstructor::GenerateSpawnerEntries();
    }
};

TEST_F(CommandLineHordeTest, TypesCycleAcrossWavesThatEndInAMarker) {
    EXPECT_FALSE(CommandLineHordeConstructor::HasValue());
    std::vector<std::string> timeline;
    for (const SpawnerEntry& entry : Horde("-SZAmount 1 -SZWaves 2 -SZLane 3 -SZDelayBetweenWaves 4")) {
        // An entry without a zombie config is the marker that ends a wave. It comes half a second
        // after the last spawn, and the next wave 4 s later: 3.5 + 4 = 7.5. Lane option 3 becomes
        // index 2, as options count from 1.
        const std::string what = entry.ZombieConfig ? entry.ZombieConfig->Name() : EnumName(entry.ContinueCondition);
        timeline.push_back(Format("{0} s, lane {1}: {2}", entry.Time, entry.LaneIndex, what));
    }
    EXPECT_THAT(timeline, testing::ElementsAre("3 s, lane 2: Config_Zombie_Walker", "3.5 s, lane 0: LaneEmpty",
                                               "7.5 s, lane 2: Config_Zombie_Runner", "8 s, lane 0: LaneEmpty"));
}

TEST_F(CommandLineHordeTest, AmountsAndWavesHaveDefaultsAndLimits) {
    // By default there are 128 waves of two zombies and a marker.
    EXPECT_EQ(Horde("").size(), 128u * (2 + 1));
    EXPECT_TRUE(Horde("").front().NearPlayer);
    EXPECT_EQ(Horde("-SZAmount 0").size(), 0u);
    EXPECT_EQ(Horde("-SZAmount 500").size(), 0u);
    // Here 500 is cut to 100 zombies and 50 waves to 7.
    EXPECT_EQ(Horde("-SZAmount 500 -SZWaves 50").size(), 7u * (100 + 1));
    EXPECT_EQ(Horde("-SZAnyLane 1").at(1).LaneIndex, 0) << "no lane is active";
}

TEST_F(CommandLineHordeTest, AnUnknownNameIsReportedWithTheChoices) {
    SetCommandLine("-SZName Nobody");
    EXPECT_TRUE(CommandLineHordeConstructor::GenerateSpawnerEntries().empty());
    ExpectError("Config_Zombie_Walker\t");
}

} // namespace
} // namespace Vantreel
