/*
 * Checks how command line text is split into tokens, how typed values are looked up, and how
 * launch extras reach declared options. Text comes from a file in a temporary application folder
 * or from intent extras. CommandLine keeps its state in statics, so a test that changes a switch
 * sets it back.
 */
#include "framework/core/CommandLine.h"

#include "engine/device/PhoneServices.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"
#include "framework/core/ApplicationEntryPoint.h"
#include "support/FrameworkTest.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using CommandLineTest = FrameworkTest;

TEST_F(CommandLineTest, TokenizesQuotesAndComments) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"-A\t1\r\n-B \"a b\"", {"-A", "1", "-B", "a b"}},
        {"-A 1 /* -B 2 */ -C 3", {"-A", "1", "-C", "3"}},
        {"a/*/b c/d /* open", {"ab", "c/d"}},
        {"x\"y z\"w \"  \" \"\"", {"xy z", "w", ""}},
        {"\"a\nb c\"", {"a", "b c"}},
    };
    for (const auto& [text, tokens] : cases) {
        EXPECT_EQ(CommandLine::Tokenize(text), tokens) << text;
    }
}

TEST_F(CommandLineTest, AnswersFromTheFileWithTheFirstValue) {
    const ScratchFolder folder;
    const std::filesystem::path application = DataFolders::Application();
    DataFolders::SetApplication(folder.Path());
    File::WriteAll(folder / "Commandline.txt", "-Waves 42 -waves 7 -Delay 1.5 -Skip yes -Name -Last");
    CommandLine::Read();
    // The real folder is put back as soon as the file is read; the answers below come from what
    // Read stored.
    DataFolders::SetApplication(application);

    EXPECT_EQ(CommandLine::GetInt("-WAVES", 0), 42);
    EXPECT_EQ(CommandLine::GetFloat("-Delay", 0), 1.5f);
    EXPECT_FALSE(CommandLine::GetBool("-Skip", false));
    // An option's value is simply the next token, so -Last serves as the value of -Name and still
    // exists as an option itself.
    EXPECT_EQ(CommandLine::GetString("-Name"), "-Last");
    EXPECT_TRUE(CommandLine::Exists("-Last"));
    EXPECT_FALSE(CommandLine::GetBool("-Last", false));

    CommandLine::SetParam("-Last", true);
    EXPECT_TRUE(CommandLine::GetBool("-Last", false));
    // The text yes is no bool. A lookup with a default returns that default, and this one without
    // a default returns nothing.
    EXPECT_EQ(CommandLine::GetParam<bool>("-Skip"), std::nullopt);

    CommandLine::Enabled = false;
    EXPECT_EQ(CommandLine::GetInt("-Waves", 3), 3);
    CommandLine::Enabled = true;
    ExpectError("Could not get value for '#-Skip#'. The expected value type is '#bool#'.");
}

TEST_F(CommandLineTest, IntentExtrasReachDeclaredOptions) {
    int waves = 1;
    std::string name = "unset";
    const CommandLineOptionAttribute wavesOption("Spawner::Waves", &waves);
    // The third argument replaces the member's name, so this option answers to -Zombie. The empty
    // extra leaves the variable unchanged.
    const CommandLineOptionAttribute nameOption("Spawner::Name", &name, "Zombie");
    LaunchContext::Instance().IntentExtras = {{"-Waves", "9"}, {"-Zombie", ""}};

    ApplicationEntryPoint::ReadIntentExtras();
    CommandLineOptionAttribute::Apply("Spawner");
    EXPECT_EQ(waves, 9);
    EXPECT_EQ(name, "unset");
}

} // namespace
} // namespace Vantreel
