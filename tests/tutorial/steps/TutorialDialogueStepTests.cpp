/*
 * Checks the dialogue step of a tutorial script, which shows the mentor screen, halts game time
 * while it is up and sets a tutorial flag when it is over. The fixture puts one dialogue into a
 * script, and the tests close it by tapping its bubble. Flags, device preferences and the command
 * line lie outside the step, so they are set up before the script starts.
 */
#include "engine/storage/Preferences.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Globals.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "support/MenuTest.h"
#include "support/TestFinger.h"
#include "tutorial/TutorialShowDialogue.h"
#include "tutorial/TutorialTracker.h"
#include "tutorial/steps/TutorialScript.h"

namespace Vantreel {
namespace {

using enum ETutorialFlags;

class TutorialDialogueTest : public MenuTest {
protected:
    TutorialDialogueTest() {
        Place("Assets/Prefabs/Level/Input.prefab");
        ClearTutorialFlags();
        Dialogue->LocalizedTexts = {
            ContentManager::Load<LocalizeTextAsset>("Assets/GameDesign/Localization/Mentor/Mentor_Welcome.asset")};
        Dialogue->FinishFlag = FinishedCompanion;
        Step();
    }

    /// Made by the first dialogue that shows.
    static Ref<MentorScreen> Screen() { return MentorScreen::Instance(); }
    // Before a dialogue has shown there is no screen, and that counts as hidden rather than as an
    // error.
    static bool IsScreenVisible() { return Screen() && Screen()->IsVisible(); }

    // Needs a screen that already exists, since Screen() is dereferenced unchecked.
    void TapBubble() const { TestFinger::Tap(Part(Screen()->LeftParent, "Bubble")); }

    // Must be declared before Dialogue, whose initialiser adds a step to it.
    TutorialScript Script{"Intro"};
    Ref<TutorialShowDialogue> Dialogue = Script.Add<TutorialShowDialogue>("Welcome");
};

TEST_F(TutorialDialogueTest, GameTimeStandsStillUntilTheMentorIsDoneAndTheFlagIsBookedAFrameLater) {
    Script.Start();
    Step(3);
    EXPECT_TRUE(IsScreenVisible());
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(Script.IsRunning());

    Settle();
    TapBubble();
    ASSERT_TRUE(StepUntil([] { return !IsScreenVisible(); }));
    EXPECT_FALSE(TutorialTracker::IsSet(FinishedCompanion)) << "a frame later";
    Step(2);
    EXPECT_FALSE(Script.IsRunning());
    EXPECT_TRUE(TutorialTracker::IsSet(FinishedCompanion));
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(TutorialDialogueTest, ASkippedDialogueShowsNothingAndStillBooksItsFlag) {
    const struct {
        const char* Case;
        std::string_view Options;
        bool ShownBefore;
    } cases[] = {{"skip switch", "-SkipCutscene 1", false}, {"shown on this device", "", true}};
    for (const auto& [name, options, shownBefore] : cases) {
        SCOPED_TRACE(name);
        // A command line is set in each round, with the switch-off spelled out where a case names
        // no options, so the skip switch of one round does not reach the next.
        SetCommandLine(options.empty() ? "-SkipCutscene 0" : options);
        AuthoredField<bool>(*Dialogue, "_ShowOnlyOnce") = shownBefore;
        // The key is the script's name and the step's name joined by a dot; renaming either one
        // breaks the match.
        Preferences::SetInt("Intro.Welcome", shownBefore ? 1 : 0);
        TutorialTracker::UnsetAll();
        // The same step serves both rounds, so it has to be made ready again before the restart.
        Dialogue->Rearm();

        Script.Start();
        Step();
        // Fails only if the script is running and the screen is up at once; after a single frame
        // the script alone may still be busy.
        EXPECT_FALSE(Script.IsRunning() && IsScreenVisible());
        Step(2);
        EXPECT_FALSE(IsScreenVisible());
        EXPECT_FALSE(Script.IsRunning());
        EXPECT_TRUE(TutorialTracker::IsSet(FinishedCompanion));
    }
}

TEST_F(TutorialDialogueTest, AShowOnceDialogueMarksTheDeviceAndARearmedOneShowsAgain) {
    AuthoredField<bool>(*Dialogue, "_ShowOnlyOnce") = true;
    Script.Start();
    Settle();
    TapBubble();
    ASSERT_TRUE(StepUntil([this] { return !Script.IsRunning(); }));
    EXPECT_EQ(Preferences::GetInt("Intro.Welcome"), 1);

    // The device mark from the first showing is still 1, so the option has to be off for the
    // dialogue to show a second time.
    AuthoredField<bool>(*Dialogue, "_ShowOnlyOnce") = false;
    Dialogue->Rearm();
    Script.Start();
    Step(3);
    EXPECT_TRUE(IsScreenVisible()) << "the step does not keep its one-shot state";
}

} // namespace
} // namespace Vantreel
