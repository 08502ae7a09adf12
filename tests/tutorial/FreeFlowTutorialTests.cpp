/*
 * Plays the welcome hint on the island map until the player closes it, then follows its flag onto
 * the device and into a second run of the application. The fixture prepares touch input, and
 * OpenMap loads the menu scenes, gives the player an island and enters its view. The device has to
 * hold the flag at the moment of closing, because the server's savegame is set back before the
 * restart.
 */
#include "tutorial/freeflow/FreeFlowTutorial.h"

#include "engine/ui/events/EventSystem.h"
#include "framework/content/ContentManager.h"
#include "game/EngineLayers.h"
#include "game/session/MentorScreen.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/map/MetaGameMain.h"
#include "support/IslandTest.h"
#include "support/MenuParts.h"
#include "support/TestFinger.h"
#include "tutorial/TutorialTracker.h"
#include "ui/map/ArchipelagoView.h"

namespace Vantreel {
namespace {

using enum ETutorialFlags;

/// Far more than the mentor's fade out takes.
constexpr int MaxFadeFrames = 100;

/// The island map of a player on Gullhaven, whose welcome comes 10 s into the map.
class FreeFlowTutorialTest : public IslandTest {
protected:
    FreeFlowTutorialTest() {
        EngineLayers::SetUpInteractions();
        Make<EventSystem>("EventSystem");
    }
    ~FreeFlowTutorialTest() override { MetaGameMain::ClearSessionData(); }

    static void OpenMap() {
        TutorialTracker::Set({HasJoinedIsland});
        for (const char* const scene : {"PersistentUI", "CommonUI", "MetaUI", "MainMenu"}) {
            ContentManager::LoadSceneAdditive(scene);
        }
        MergeIsland(
            IslandRecord(Json::Object({{"playerCamps", Json::Array({Camp("Dunes", Profile().PlayerProfileId())})}})));
        Step();
        // Has to be set before the switch, which is what takes it up.
        MetaGameMain::SkipToState = MetaGameMain::EState::IslandView;
        MetaGameMain::Instance()->SwitchToInitalState();
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(ArchipelagoView::Instance()); }));
    }

    static bool IsMentorShown() { return MentorScreen::Instance() && MentorScreen::Instance()->IsVisible(); }
};

TEST_F(FreeFlowTutorialTest, AHintIsOnTheDeviceInTheFrameThatThePlayerClosesItAndAGameStartedFromThereSkipsIt) {
    OpenMap();
    ASSERT_TRUE(StepUntil(IsMentorShown, 15));
    StepSeconds(1.0f);
    const Ref<MentorScreen> mentor = MentorScreen::Instance();
    const Ref<SceneObject> side = mentor->RightParent->ActiveInHierarchy() ? mentor->RightParent : mentor->LeftParent;
    TestFinger::Tap(MenuParts::Find(side->GetTransform(), "Bubble"));
    ASSERT_TRUE(IsMentorShown()) << "it fades out";
    // Ends in the very frame in which the mentor is gone, so the device is read before a later
    // frame could save the flag. The cap stops the loop if the fade does not end.
    for (int frame = 0; frame < MaxFadeFrames && IsMentorShown(); ++frame) {
        Step();
    }
    ASSERT_FALSE(IsMentorShown());
    // Flag 32 is the lowest of the second word.
    EXPECT_EQ(SavedOnTheDevice("TutorialFlags"), "512;1;0;0");

    // The server's copy is the one from before, which the upload never reached.
    GameServer.EditState([&](Json& state) {
        state["savegames"][Profile().Id()] = Json::Object({{"version", 1}, {"data", Json::Object({{"version", "1"}})}});
    });
    RestartApplication();
    StartSession();
    EXPECT_TRUE(TutorialTracker::IsSet(FreeFlow_NewIsland));
    OpenMap();
    // Well past the 10 s after which the welcome came the first time.
    StepSeconds(15.0f);
    EXPECT_FALSE(IsMentorShown());
}

} // namespace
} // namespace Vantreel
