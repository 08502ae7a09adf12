#include "app/config/GlobalConfig.h"
#include "engine/audio/AudioListener.h"
#include "framework/content/ContentManager.h"
#include "game/level/LevelInstance.h"
#include "game/level/Weather.h"
#include "game/level/hordes/Spawner.h"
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

TEST_F(ActionSessionTest, TheSameSeedGivesTheSameWeatherVariationAndHorde) {
    SetCommandLine("-SZName None");
    Level.Mission =
        ContentManager::Load<IslandMissionConfig>("Assets/GameDesign/Missions/Mission_Camp_Stragglers.asset");
    Level.Mission->VariationIds.clear();
    struct Setup {
        std::string Weather;
        std::string Variation;
        std::vector<SpawnerEntry> Horde;
    };
    const auto setUp = [this](std::int32_t seed) {
        Level.HordeSeed = seed;
        OpenLevel();
        const LevelInstance& level = *LevelInstance::Instance();
        Setup result{.Weather = level.Weather() ? level.Weather()->ActiveWeatherName() : std::string(),
                     .Variation = level.ActiveVariation ? level.ActiveVariation->VariationId : std::string()};
        Game().Spawner->GetAllEntries(result.Horde);
        return result;
    };

    const Setup first = setUp(1234);
    const Setup again = setUp(1234);
    const Setup other = setUp(98765);
    EXPECT_FALSE(first.Variation.empty());
    EXPECT_FALSE(first.Horde.empty());
    EXPECT_EQ(first.Weather, again.Weather);
    EXPECT_EQ(first.Variation, again.Variation);
    EXPECT_EQ(first.Horde, again.Horde);
    EXPECT_NE(first.Horde, other.Horde);
}

} // namespace
} // namespace Vantreel
