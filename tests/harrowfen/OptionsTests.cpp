/*
 * Checks how Options::Parse splits a command line between the host and the game, when the run
 * counts as stepped, and which command lines it refuses with an ArgumentError.
 */
#include "harrowfen/Options.h"

#include <gmock/gmock.h>

namespace Host {
namespace {

using Words = std::vector<std::string_view>;

TEST(Options, TheGameGetsWhatIsNotTheHosts) {
    const Options options =
        Options::Parse(Words{"-Seed", "-5", "--frames", "12", "-Profile", "--mute", "--script", "a b.txt"});
    // The order is kept and -5 stays behind -Seed, while 12 and the script's name go with the
    // host's options before them.
    EXPECT_THAT(options.GameArguments, testing::ElementsAre("-Seed", "-5", "-Profile"));
    EXPECT_EQ(options.FrameLimit, 12);
    EXPECT_EQ(options.Script, "a b.txt");
    EXPECT_TRUE(options.IsMuted);
    EXPECT_TRUE(options.IsStepped());
}

TEST(Options, RandomPlayTakesAnySeedAndIsStepped) {
    const Options options = Options::Parse(Words{"--random-play", "-3", "--level", "Level_Beach"});
    EXPECT_EQ(options.RandomSeed, -3);
    EXPECT_TRUE(options.IsStepped());
}

TEST(Options, NonsenseIsRefused) {
    // Random play with seed 1 alone is refused, though a level beside it was enough above. Where
    // --frames 9 is given too, the fault left is the seed x or the script.
    for (const Words& words : {Words{"--fast"}, Words{"--frames"}, Words{"--frames", "0"}, Words{"--frames", "3x"},
                               Words{"--script", "--headless"}, Words{"--headless", "--screenshot", "a.png"},
                               Words{"--random-play", "x", "--frames", "9"}, Words{"--random-play", "1"},
                               Words{"--random-play", "1", "--frames", "9", "--script", "a.txt"}}) {
        EXPECT_THROW(Options::Parse(words), Engine::ArgumentError) << testing::PrintToString(words);
    }
}

} // namespace
} // namespace Host
