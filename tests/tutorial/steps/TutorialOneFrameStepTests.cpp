/*
 * Runs tutorial steps through a TutorialScript in the arena that the fixture opens. The first test
 * chains five steps, several named for what they lack, and checks that the chain still ends. The
 * second compares the horde step with and without cutscenes being skipped.
 */
#include "framework/content/ContentManager.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "game/level/LevelInstance.h"
#include "support/HeroTest.h"
#include "tutorial/steps/TutorialScript.h"
#include "tutorial/steps/dialogue/TutorialOneFrameSteps.h"
#include "tutorial/steps/island/TutorialStartHorde.h"
#include "ui/hud/GamePlayHintUI.h"

namespace Vantreel {
namespace {

class TutorialOneFrameStepTest : public HeroTest {
protected:
    TutorialOneFrameStepTest() { OpenArena(); }

    TutorialScript Script{"Steps"};
};

TEST_F(TutorialOneFrameStepTest, StepsOfOneFrameDoTheirWorkAndEndWhateverIsMissing) {
    // Starts as true, so that the false checked at the end shows that the Hide lanes step did its
    // work.
    LevelInstance::Instance()->ShowLanes = true;
    Script.Add<TutorialShowLane>("Hide lanes")->ShowLane = false;
    Script.Add<TutorialPlaySound>("No sound");
    Script.Add<TutorialShowNotification>("No target");
    Script.Add<TutorialShowIntroUI>("No build phase");
    Script.Add<TutorialSendStep>("Report")->tutorialStep = "Lanes";
    Script.Start();
    // Five steps of one frame each fit into seven frames with two to spare.
    Step(7);
    EXPECT_FALSE(Script.IsRunning());
    EXPECT_FALSE(LevelInstance::Instance()->ShowLanes);
}

TEST_F(TutorialOneFrameStepTest, TheHordeStepShowsItsHintAndWaitsUnlessCutscenesAreSkipped) {
    const auto start = Script.Add<TutorialStartHorde>("Start the horde");
    start->Hint.TextLocalized =
        ContentManager::Load<LocalizeTextAsset>("Assets/GameDesign/Localization/Mentor/Mentor_Welcome.asset");
    Script.Start();
    StepSeconds(1);
    EXPECT_TRUE(Script.IsRunning()) << "it ends with the scene";
    EXPECT_TRUE(GamePlayHintUI::Instance()->Hint->GetSceneObject().ActiveSelf());

    // Set after the first script has been checked, so that its run still waits for the scene.
    SetCommandLine("-SkipCutscene 1");
    const TutorialScript skipped("Skipped");
    skipped.Add<TutorialStartHorde>("Start the horde");
    skipped.Start();
    Step(3);
    EXPECT_FALSE(skipped.IsRunning());
}

} // namespace
} // namespace Vantreel
