/*
 * Opens screens that stop the game's time while the loading screen is fading in, and checks that
 * the level still loads and that time runs at normal speed in the end. A table gives each screen's
 * way to open and to be answered, and a parameterised test runs it on each road it lists: start
 * the load, open the screen within the fade, await the level, answer. A test of its own covers the
 * map's welcome, which comes due by itself during the fade.
 */
#include "app/ApplicationMain.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Globals.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/session/GameMain.h"
#include "game/session/MentorScreen.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/shop/IapController.h"
#include "support/GameTest.h"
#include "support/MenuParts.h"
#include "support/PlayScript.h"
#include "tutorial/FreeFlowManager.h"
#include "tutorial/IslandDialogsManager.h"
#include "ui/shop/store/ShopUi.h"
#include "ui/system/GeneralPopup.h"
#include "ui/system/LoadingScreen.h"
#include "ui/system/NetworkErrorPopup.h"
#include "ui/system/PlayerBlockedPopup.h"

namespace Vantreel {
namespace {

using enum ETutorialFlags;

enum class ERoad { ToTheFight, ToTheMap };

/// A screen that stops the game's time: how it opens, and how the player answers it once the level has loaded.
struct TimeStopper {
    std::string_view Name;
    // Screens that need a running fight list only the road to the map.
    std::vector<ERoad> Roads;
    std::function<void()> Open;
    std::function<void()> Answer;
};

bool IsShown(const UIMenuBase& menu) {
    return menu.Visibility() == EMenuVisibility::Shown;
}

bool IsMentorShown() {
    const Ref<MentorScreen> mentor = MentorScreen::Instance();
    return mentor && mentor->IsVisible();
}

/// Taps the mentor's speech bubble until it has gone.
void CloseMentor() {
    // Five taps at most, with a second before and after each, so a mentor that does not go away
    // fails the check below instead of looping without end.
    for (int tap = 0; tap < 5 && IsMentorShown(); ++tap) {
        EngineTest::StepSeconds(1);
        MenuParts::Tap(*MentorScreen::Instance(), "Dark");
        EngineTest::StepSeconds(1);
    }
    EXPECT_FALSE(IsMentorShown());
}

class LoadWhileTimeStops : public GameTest {
protected:
    LoadWhileTimeStops() { StartGame(); }

    /// Starts the load and steps into its fade-in.
    static void StartLoad(ERoad road) {
        road == ERoad::ToTheFight ? ApplicationMain::LoadActionGame("Level_Beach")
                                  : ApplicationMain::LoadMetaGame(true);
        ASSERT_TRUE(StepUntil([] {
            // Instance() is asked for only once the screen is instantiated. Until then the poll
            // sees null and goes on.
            const Ref<LoadingScreen> screen =
                Globals<LoadingScreen>::IsInstantiated() ? LoadingScreen::Instance() : nullptr;
            return screen && screen->CanvasGroup->Alpha() > 0;
        }));
        // Together with the wait above this puts the alpha strictly between 0 and 1, so whatever
        // the test opens next falls inside the fade.
        ASSERT_LT(LoadingScreen::Instance()->CanvasGroup->Alpha(), 1);
    }

    /// Steps to the loaded level, and fails when a mentor showed before it was there: none starts while a level loads.
    static void AwaitLoad(ERoad road, const std::function<bool()>& hasStartedHint = {}) {
        bool hasStarted = false;
        (void)StepUntil(
            [&] {
                // The flag stays set once raised, so a mentor that comes and goes during the load
                // is still noticed. The hint check is optional, and calling an empty std::function
                // would throw.
                hasStarted |= IsMentorShown() || (hasStartedHint && hasStartedHint());
                return !ApplicationMain::IsLoadingLevel();
            },
            30);
        EXPECT_FALSE(hasStarted);
        AwaitLevel(road == ERoad::ToTheFight ? "Level_Beach" : "MainMenu");
    }
};

TEST_F(LoadWhileTimeStops, TheMapsWelcomeDueDuringTheFadeToAFightWaitsForTheMapsNextOpeningAndTheFightLoads) {
    PlayScript("tap TitleScreen/Play\nawait IslandHud/Bottom/Island 30");
    const Ref<FreeFlowManager> hints = FindObjectOfType<FreeFlowManager>();
    ASSERT_TRUE(hints);
    // The welcome comes due 0.1 s into the loading screen's fade-in of 0.4 s.
    ASSERT_TRUE(StepUntil([&] { return hints->_InitialDelay < 0.1f; }, 15));
    ASSERT_FALSE(IsMentorShown());

    StartLoad(ERoad::ToTheFight);
    // `hints` belongs to the map being left and is tested on each poll before use. An index of 0
    // or more counts as a started hint.
    AwaitLoad(ERoad::ToTheFight, [&] { return hints && hints->ActiveTutorialIndex() >= 0; });
    // Far longer than the delay that was left, so a welcome that had followed the player into the
    // fight would have shown by now.
    StepSeconds(12);
    EXPECT_FALSE(IsMentorShown());
    EXPECT_EQ(Time::TimeScale(), 1);
    // The welcome has not been marked as seen, and it must still come at the map's next opening.
    // Closing it there sets the flag.
    EXPECT_FALSE(TutorialTracker::IsSet(FreeFlow_NewIsland));

    ApplicationMain::LoadMetaGame(true);
    AwaitLevel("MainMenu");
    ASSERT_TRUE(StepUntil(IsMentorShown, 15));
    CloseMentor();
    EXPECT_TRUE(TutorialTracker::IsSet(FreeFlow_NewIsland));
    Step();
    EXPECT_EQ(Time::TimeScale(), 1);
}

/// Taps the pop-up's button, which closes it.
void AnswerPopup(UIMenuBase& popup, std::string_view button) {
    // A pop-up opened in the fade may not have finished showing when the level is there, so the
    // tap waits for it. The second wait lets it close fully before the caller looks at the time
    // scale.
    ASSERT_TRUE(EngineTest::StepUntil([&] { return IsShown(popup); }));
    MenuParts::Tap(popup, button);
    ASSERT_TRUE(EngineTest::StepUntil([&] { return popup.Visibility() == EMenuVisibility::Hidden; }));
}

Ref<IslandConfig> TutorialIsland() {
    return ContentManager::Load<IslandConfig>("Assets/GameDesign/Islands/TutorialIsland.asset");
}

// `Open` runs inside the fade, and `Answer` runs only after the level has loaded, so each answer
// also checks what became of its screen on the way.
const std::vector<TimeStopper> TimeStoppers = {
    {"GeneralPopup",
     {ERoad::ToTheFight, ERoad::ToTheMap},
     [] { GeneralPopup::Show(GeneralPopup::Button::Ok, "Title", "Message"); },
     [] { AnswerPopup(*GeneralPopup::Instance(), "Ok"); }},
    {"NetworkErrorPopup",
     {ERoad::ToTheFight, ERoad::ToTheMap},
     [] { NetworkErrorPopup::Show({.Title = "Failed", .Message = "Badly"}); },
     [] { AnswerPopup(*NetworkErrorPopup::Instance(), "Ok"); }},
    {"PlayerBlockedPopup",
     {ERoad::ToTheFight, ERoad::ToTheMap},
     [] { PlayerBlockedPopup::Show(PlayerBlockedData{.BlockedReason = PlayerBlockedData::EBlockReason::Banned}); },
     [] {
         const Ref<PlayerBlockedPopup> popup = PlayerBlockedPopup::Instance();
         ASSERT_TRUE(EngineTest::StepUntil([&] { return IsShown(*popup); }));
         MenuParts::Tap(*popup, "Support");
         // The tap only requests the quit. Frames still step afterwards, so the pop-up can be
         // closed for the checks that follow.
         EXPECT_TRUE(Application::IsQuitRequested());
         // It cannot be dismissed: its one answer ends the game.
         PlayerBlockedPopup::CloseMenu();
         ASSERT_TRUE(EngineTest::StepUntil([&] { return !IsShown(*popup); }));
     }},
    {"ShopUi",
     {ERoad::ToTheFight, ERoad::ToTheMap},
     [] {
         IapController::Instance().Initialize();
         ShopUi::Show(ShopUiModel(ShopCategory::None));
     },
     [] {
         // It is a menu of the level left: the new level's first menu closes it, as it closes all but the pop-ups.
         EXPECT_EQ(ShopUi::Instance()->Visibility(), EMenuVisibility::Hidden);
     }},
    {"IslandDialog",
     {ERoad::ToTheFight, ERoad::ToTheMap},
     [] { ASSERT_TRUE(Globals<IslandDialogsManager>::Instance()->PlayIslandFinishedDialogs(TutorialIsland())); },
     [] {
         // AwaitLoad fails if a mentor shows during the load, so the dialog asked for in the fade
         // has to appear here, over the new level.
         ASSERT_TRUE(EngineTest::StepUntil(IsMentorShown));
         CloseMentor();
         EXPECT_FALSE(Globals<IslandDialogsManager>::Instance()->IsPlayingDialog());
     }},
    {"BuildPhaseHint",
     {ERoad::ToTheMap},
     [] {
         // The hint is forced in the fight's building phase, which the test reaches by loading the
         // beach level first.
         ASSERT_TRUE(GameMain::IsActive<GS_TrapPlacing>());
         FreeFlowManager::ForceTutorial(FreeFlow_Builder);
     },
     [] {
         // It belongs to the build phase, which has gone; the next build phase that asks for it shows it.
         EngineTest::StepSeconds(3);
         EXPECT_FALSE(IsMentorShown());
         EXPECT_FALSE(TutorialTracker::IsSet(FreeFlow_Builder));
     }},
    {"FightPause", {ERoad::ToTheMap}, [] { GameMain::Instance()->SetPause(true); }, [] { EngineTest::StepSeconds(3); }},
};

struct Case {
    // Points into `TimeStoppers`, which is const and never resized, so the pointer holds for the
    // whole run.
    const TimeStopper* Screen;
    ERoad Road;
};

// Gives names such as "ShopUi_ToTheMap". GoogleTest accepts only letters, digits and underscores
// in them, and they must be unique.
std::string NameOf(const Case& which) {
    return Format("{0}_{1}", which.Screen->Name, which.Road == ERoad::ToTheFight ? "ToTheFight" : "ToTheMap");
}

// GoogleTest finds this by its name and prints the case readably instead of as raw bytes.
void PrintTo(const Case& which, std::ostream* out) {
    *out << NameOf(which);
}

// Five screens on both roads and two on one road make 12 cases.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const TimeStopper& screen : TimeStoppers) {
        for (const ERoad road : screen.Roads) {
            cases.push_back({&screen, road});
        }
    }
    return cases;
}

class ScreenDuringALoad : public LoadWhileTimeStops, public testing::WithParamInterface<Case> {};

TEST_P(ScreenDuringALoad, OpenedInTheFadeComesOverTheLoadedLevelAnswerable) {
    // The map's welcome is seen; the test above has it come due.
    TutorialTracker::Set({FreeFlow_NewIsland, FreeFlow_Besieged});
    const auto [screen, road] = GetParam();
    // The fixture starts on the map, so the road back to it first needs a fight to leave.
    if (road == ERoad::ToTheMap) {
        ApplicationMain::LoadActionGame("Level_Beach");
        AwaitLevel("Level_Beach");
    }
    StartLoad(road);
    screen->Open();
    AwaitLoad(road);
    screen->Answer();
    Step();
    // A screen that closed without giving back its stop would leave the scale below 1.
    EXPECT_EQ(Time::TimeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenDuringALoad, testing::ValuesIn(Cases()),
                         [](const auto& info) { return NameOf(info.param); });

} // namespace
} // namespace Vantreel
