/*
 * Checks that the mission's game mode alone decides whether the tutorial counts as active, in the
 * build phase as well as in the fight that follows it.
 */
#include "metagame/island/GameModeConfig.h"
#include "support/ActionLevelTest.h"
#include "tutorial/Tutorial.h"

namespace Vantreel {
namespace {

using TutorialLevelTest = ActionLevelTest;

TEST_F(TutorialLevelTest, AFightOfTheTutorialsGameModeIsPartOfTheTutorialWhateverItsSceneIsCalled) {
    Mode().StartGamestate = EGamestate::TrapPlacing;
    for (const auto& [mode, isTutorial, label] : {std::tuple{MissionGameMode::Camp, false, "a camp fight"},
                                                  {MissionGameMode::Tutorial, true, "a tutorial fight"}}) {
        // Set before the level opens; the start state stays the same for both rounds.
        Mode().GameMode = mode;
        OpenLevel();
        EXPECT_EQ(Tutorial::IsTutorialActive(), isTutorial) << label << " in its build phase";
        EnterFight();
        EXPECT_EQ(Tutorial::IsTutorialActive(), isTutorial) << label << " in its fight";
    }
}

} // namespace
} // namespace Vantreel
