/*
 * Runs the mentor's dialogue screen and the voice-over manager and checks their effects on the
 * rest of the game. An open dialogue stops game time, turns input off and moves the mixer to its
 * dialogue snapshot, and closing has to undo all three. The tests read this from the time scale,
 * the input controller, the mixer and the sounds in play. The last test calls the voice-over
 * manager directly, without the screen.
 */
#include "game/session/MentorScreen.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Globals.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "game/session/InputController.h"
#include "game/session/VoiceOverManager.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "support/MenuTest.h"
#include "support/TestFinger.h"
#include "support/TestSounds.h"
#include "ui/menus/LocalizeTextAssigner.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;
using Texts = std::vector<Ref<LocalizeTextAsset>>;

class MentorScreenTest : public MenuTest {
protected:
    MentorScreenTest() {
        AddListener();
        Place("Assets/Prefabs/Level/Input.prefab");
        Step();
    }

    static Ref<LocalizeTextAsset> Line(const std::string& name) {
        return ContentManager::Load<LocalizeTextAsset>("Assets/GameDesign/Localization/Mentor/" + name + ".asset");
    }

    /// A stopped line stays in use until game time moves on, but is silent.
    static std::vector<std::string> Speaking() {
        std::vector<std::string> lines = PlayingSounds();
        // Only the first source of each name is asked, so a line counts as spoken when that source
        // is playing.
        std::erase_if(lines, [](const std::string& line) { return !SourcesOf(line).at(0)->IsPlaying(); });
        return lines;
    }

    static bool IsInputActive() { return InputController::Instance()->IsInputActive(); }
    static std::string_view Snapshot() {
        return ContentManager::Load<AudioMixer>("Assets/Audio/Settings/Mixer.mixer")->TargetSnapshot();
    }

    void TapBubble() { TestFinger::Tap(Part(Screen->LeftParent, "Bubble")); }
    std::string ShownText() const { return Screen->TextBubbleLeft->GetComponent<TextLabel>()->Text(); }

    Ref<MentorScreen> Screen = Globals<MentorScreen>::Instance();
    Ref<LocalizeTextAsset> Welcome = Line("Mentor_Welcome");
    Ref<LocalizeTextAsset> Traps = Line("Mentor_Traps");
};

TEST_F(MentorScreenTest, ADialogueHoldsTheGameSpeaksEachLineAndLetsGo) {
    ASSERT_TRUE(Screen->Show(0, Texts{Welcome, Traps}, false, true, true));
    Step(2);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_FALSE(IsInputActive());
    EXPECT_THAT(Speaking(), ElementsAre("Mentor_Welcome"));
    EXPECT_EQ(Snapshot(), "Dialog");

    // Only two frames have passed since the opening, so this tap must not skip the line. The same
    // tap after Settle moves on to the next one.
    TapBubble();
    EXPECT_EQ(ShownText(), Localize(Welcome)) << "too early";
    Settle();
    TapBubble();
    EXPECT_EQ(ShownText(), Localize(Traps));
    EXPECT_THAT(Speaking(), ElementsAre("Mentor_Traps"));

    // With no line left, the tap starts the closing. The screen stays visible while it fades, so
    // what it gives back is checked only after Settle.
    TapBubble();
    EXPECT_TRUE(Screen->IsVisible()) << "it fades first";
    Settle();
    EXPECT_FALSE(Screen->IsVisible());
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_TRUE(IsInputActive());
    EXPECT_THAT(Speaking(), ElementsAre());
    EXPECT_NE(Snapshot(), "Dialog");
}

TEST_F(MentorScreenTest, ClosingAfterAReopeningRestoresTheInputOfBeforeTheFirstOpeningAndTheTime) {
    for (const bool wasActive : {true, false}) {
        InputController::Instance()->SwitchInputActivation(wasActive);
        Screen->Show(0, Texts{Welcome}, false, true, false);
        // The second Show comes without a Close between. If it stored the input state anew, it
        // would store the one the first dialogue had switched off, and the round with active input
        // would end inactive. The other round catches a Close that simply turns input on.
        Screen->Show(0, Texts{Traps}, false, true, false);
        Step();
        EXPECT_EQ(ShownText(), Localize(Traps));
        EXPECT_EQ(Time::TimeScale(), 0);
        Screen->Close();
        Step();
        EXPECT_EQ(IsInputActive(), wasActive);
        EXPECT_EQ(Time::TimeScale(), 1);
        // The mixer is given time to leave the dialogue snapshot, so it is checked later than
        // input and time.
        StepSeconds(1.5f);
        EXPECT_NE(Snapshot(), "Dialog");
    }
}

TEST_F(MentorScreenTest, TimeRunsWhileItIsFakeClosedOrHidden) {
    // A null line at the front makes Show refuse the whole dialogue, although the line after it is
    // valid. Ending a hiding that never began must not bring the screen up either.
    EXPECT_FALSE(Screen->Show(0, Texts{nullptr, Traps}, true, true, false));
    Screen->SetHiddenTemporary(false);
    EXPECT_FALSE(Screen->IsVisible());

    Screen->Show(0, Texts{Welcome}, true, false, false);
    Screen->SetHiddenTemporary(true);
    Step(2);
    EXPECT_EQ(Time::TimeScale(), 1);
    Screen->SetHiddenTemporary(false);
    EXPECT_TRUE(Screen->IsVisible());

    Screen->Close();
    Step(2);
    // After this Show, Close leaves the object active and enabled but not visible. Being active
    // must therefore not be enough to hold game time.
    EXPECT_TRUE(Screen->IsActiveAndEnabled() && !Screen->IsVisible());
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(MentorScreenTest, PicturesTakeTurns) {
    MentorScreen::DialogueEntry entry{.TextToShow = Welcome, .ImagesToShow = {}, .TimerPerImage = 2};
    for (const std::string name : {"Gems", "Coins"}) {
        const std::string guid = ContentManager::ToGuid("Assets/GUI/Icons/Items/" + name + ".png");
        entry.ImagesToShow.push_back(WeakAssetReference::CreateFromGUID(guid));
    }
    Screen->Show(0, std::vector{entry}, false, true, false);
    // The entry has a text as well, but its pictures take the place of the bubble.
    EXPECT_FALSE(Screen->TextBubbleLeft->IsActiveAndEnabled());
    for (const char* expected : {"Gems", "Coins", "Gems"}) {
        EXPECT_EQ(Screen->ImageLeft->GetSprite()->Name(), expected);
        // Each picture lasts 2 seconds, so steps of 2.1 look at 0, 2.1 and 4.2 seconds, just past
        // the changes at 2 and 4. The third look finds the first picture again, as the list starts
        // over.
        StepSeconds(2.1f);
    }
}

TEST_F(MentorScreenTest, OneVoiceSpeaksAtATime) {
    // A negative delay means that no dialogue line is being spoken; during one it is positive,
    // about 4 for the line below.
    EXPECT_LT(VoiceOverManager::GetCurrentDialogDelay(), 0);
    VoiceOverManager::Preload(Traps);
    VoiceOverManager::PlayDialog(Traps);
    EXPECT_NEAR(VoiceOverManager::GetCurrentDialogDelay(), 4, 0.3f);

    const auto hero = ContentManager::Load<BaseGameItemConfig>("Assets/GameDesign/GameItems/Heroes/Tarvo.asset");
    // The dialogue line is still running here, so finding the hero's line alone shows that the new
    // voice cut it off.
    VoiceOverManager::PlayHeroSelect(hero);
    EXPECT_THAT(Speaking(), ElementsAre("Vo_Tarvo_Select"));
    VoiceOverManager::PlayHeroRewardScreen(hero);
    EXPECT_THAT(Speaking(), ElementsAre("Vo_Tarvo_Reward_Screen"));

    VoiceOverManager::PlayDialog(DataAsset::Create<LocalizeTextAsset>());
    EXPECT_THAT(Speaking(), ElementsAre()) << "a line without a cue still stops the one before";
    EXPECT_LT(VoiceOverManager::GetCurrentDialogDelay(), 0);
}

} // namespace
} // namespace Vantreel
