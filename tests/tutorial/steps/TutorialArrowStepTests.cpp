/*
 * Follows a step that shows a tutorial arrow from its start to the booking of its finish flag. The
 * step ends once it has been touched and has also stood for its minimum time; an early touch is
 * remembered, not lost. Ending hides the arrow and sets the flag. Rearming lets the step run again
 * and forgets the old touch, while a scene change books the flag of a step that is still showing.
 */
#include "support/FrameworkTest.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/TutorialTracker.h"
#include "tutorial/steps/TutorialScript.h"
#include "tutorial/steps/dialogue/TutorialShowArrow.h"

namespace Vantreel {
namespace {

using enum ETutorialFlags;

class TutorialArrowStepTest : public FrameworkTest {
protected:
    TutorialArrowStepTest() {
        ClearTutorialFlags();
        Arrow->FinishFlag = OpenTutorialBoxFirst;
        AuthoredField<TutorialArrowId>(*Arrow, "_ArrowIdToShow") = TutorialArrowId::Arrow_OpenBox;
    }

    TutorialScript Script;
    // Has to stay declared after Script: members are initialised in declaration order, and this
    // initialiser already calls Script.Add.
    Ref<TutorialShowArrow> Arrow = Script.Add<TutorialShowArrow>("Point");
};

TEST_F(TutorialArrowStepTest, TheFirstTouchAfterTheMinimumTimeEndsTheStepAndBooksItsFlag) {
    Script.Start();
    Step(2);
    EXPECT_TRUE(TutorialArrow::IsVisible(TutorialArrowId::Arrow_OpenBox));
    Arrow->OnTouch();
    Step(5);
    EXPECT_TRUE(Script.IsRunning()) << "the arrow stands for a second of real time";
    StepSeconds(1);
    EXPECT_FALSE(Script.IsRunning());
    EXPECT_TRUE(TutorialTracker::IsSet(OpenTutorialBoxFirst));
    EXPECT_FALSE(TutorialArrow::IsVisible(TutorialArrowId::Arrow_OpenBox));
}

TEST_F(TutorialArrowStepTest, ARearmedArrowStepPointsAgainAndWaitsForANewTouch) {
    Script.Start();
    Step(2);
    Arrow->OnTouch();
    StepSeconds(1.5f);
    ASSERT_FALSE(Script.IsRunning());
    // Clears the flag that the first run booked, so that the check at the end can be met only by
    // the second run.
    TutorialTracker::UnsetAll();

    Arrow->Rearm();
    Script.Start();
    StepSeconds(1.5f);
    EXPECT_TRUE(Script.IsRunning()) << "the earlier touch does not count";
    EXPECT_TRUE(TutorialArrow::IsVisible(TutorialArrowId::Arrow_OpenBox));
    Arrow->OnTouch();
    StepSeconds(1.5f);
    EXPECT_FALSE(Script.IsRunning());
    EXPECT_TRUE(TutorialTracker::IsSet(OpenTutorialBoxFirst));
    EXPECT_FALSE(TutorialArrow::IsVisible(TutorialArrowId::Arrow_OpenBox));
}

TEST_F(TutorialArrowStepTest, OnlyAStepThatRanAndWasNotBookedBooksItsFlagWhenItsSceneGoes) {
    const struct {
        const char* Case;
        bool Ran;
        bool Touched;
        bool Booked;
    } cases[] = {
        {"never ran", false, false, false},
        {"showing", true, false, true},
        {"finished on a touch", true, true, false},
    };
    for (const auto& [name, ran, touched, booked] : cases) {
        SCOPED_TRACE(name);
        // Each case gets a step of its own. The fixture's step carries the same flag but is never
        // started here, so it books nothing.
        const TutorialScript script("Island");
        const auto arrow = script.Add<TutorialShowArrow>("Point");
        arrow->FinishFlag = OpenTutorialBoxFirst;
        AuthoredField<TutorialArrowId>(*arrow, "_ArrowIdToShow") = TutorialArrowId::Arrow_OpenBox;
        if (ran) {
            script.Start();
            Step(2);
        } else {
            // The step has not put up its arrow in this case, so it is shown by hand to prove that
            // the scene change hides it even when no flag is booked.
            TutorialArrow::ShowArrow(TutorialArrowId::Arrow_OpenBox);
        }
        if (touched) {
            arrow->OnTouch();
            StepSeconds(1.5f);
            ASSERT_FALSE(script.IsRunning());
        }
        // Drops what the touched step has booked by now, so a flag found after the scene change
        // was booked by that change.
        TutorialTracker::UnsetAll();
        ChangeLevel();
        EXPECT_EQ(TutorialTracker::IsSet(OpenTutorialBoxFirst), booked);
        EXPECT_FALSE(TutorialArrow::IsVisible(TutorialArrowId::Arrow_OpenBox)) << "hidden with its scene";
    }
}

} // namespace
} // namespace Vantreel
