/*
 * Pins down how a query for several tutorial flags combines them, with the flags cleared before
 * and after each test.
 */
#include "tutorial/TutorialTracker.h"

#include "metagame/api/ServerSavegame.h"
#include "support/FrameworkTest.h"

namespace Vantreel {
namespace {

using enum ETutorialFlags;

class TutorialTrackerTest : public FrameworkTest {
protected:
    TutorialTrackerTest() {
        ServerSavegame::Load();
        TutorialTracker::UnsetAll();
    }
    ~TutorialTrackerTest() override { TutorialTracker::UnsetAll(); }
};

TEST_F(TutorialTrackerTest, AllAreSetOnlyWhenEveryFlagOfANonEmptyListIs) {
    TutorialTracker::Set({FinishedGuidedTutorial, FreeFlow_Builder});
    // With two flags set, a single unset one such as FinishedCompanion is enough for false. The
    // empty list gives false too rather than being vacuously true, and so does None alone.
    const struct {
        TutorialTracker::Flags Flags;
        bool AllSet;
    } cases[] = {
        {{}, false},
        {{FinishedGuidedTutorial}, true},
        {{FinishedGuidedTutorial, FreeFlow_Builder}, true},
        {{FinishedCompanion, FreeFlow_Builder}, false},
        {{FinishedGuidedTutorial, FinishedCompanion}, false},
        {{None}, false},
    };
    for (const auto& [flags, allSet] : cases) {
        EXPECT_EQ(TutorialTracker::AreAllSet(flags), allSet) << testing::PrintToString(flags.size());
    }
}

} // namespace
} // namespace Vantreel
