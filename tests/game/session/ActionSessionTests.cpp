#include "app/config/GlobalConfig.h"
#include "engine/audio/AudioListener.h"
#include "game/session/GS_Pause.h"
#include "game/session/GS_Result.h"
#include "ui/system/options/PauseConfirmLeaveMenu.h"

#include "support/ActionLevelTest.h"

namespace Vantreel {
namespace {

class ActionSessionTest : public ActionLevelTest {};

TEST_F(ActionSessionTest, WithoutAMissionTheSplashLogsAndLeavesForTheIsland) {
    StartFight();
    KillHorde();
    GameMain::Parameters->Mission = nullptr;
    CloseSplash();
    EXPECT_TRUE(StepUntil([this] { return !LinesWith("GS_IslandMenu::LoadIslandMenu").empty(); }));
    StepSeconds(1.0f);
    EXPECT_EQ(LinesWith("GS_IslandMenu::LoadIslandMenu").size(), 1u);
    ExpectError("Mission is not set. Can't correctly calculate progression");
}

TEST_F(ActionSessionTest, APauseStopsTimeAndSoundUntilTheMenuClosesAndGivingUpLosesAtOnce) {
    GlobalConfig::Instance()->ResultScreenDelay = 5;
    StartFight();
    const Ref<GS_Pause> menu = GS_Pause::Instance();
    for (int round = 0; round < 2; ++round) {
        Fight().OnPauseButtonPressed();
        ASSERT_TRUE(StepUntil([menu] { return menu->Visibility() == EMenuVisibility::Shown; }));
        EXPECT_EQ(Time::TimeScale(), 0);
        EXPECT_TRUE(AudioListener::IsPaused());
        round == 0 ? menu->OnBackToGame() : GS_Pause::CloseMenu();
        Step(2);
        EXPECT_EQ(Time::TimeScale(), 1) << round;
        EXPECT_FALSE(AudioListener::IsPaused()) << round;
    }

    Fight().OnPauseButtonPressed();
    Step(2);
    const Ref<PauseConfirmLeaveMenu> confirmation = PauseConfirmLeaveMenu::Instance();
    ASSERT_TRUE(confirmation);
    confirmation->OnYesClick();
    Step(2);
    EXPECT_EQ(GameMain::ActiveStateId(), GameMain::EState::Result);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(AudioListener::IsPaused());
}

} // namespace
} // namespace Vantreel
