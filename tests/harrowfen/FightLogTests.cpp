/*
 * Plays fights on a level and checks the JSON that a FightLog makes of them, then which menus
 * ShownMenus names while the shop opens. The log is fed through Observe, so PlayUntil calls it at
 * every check of its condition. Fight goes from loading the level through the trap placing to a
 * started session; the test then ends that fight by killing the zombies or by a restart.
 */
#include "harrowfen/FightLog.h"

#include "app/ApplicationMain.h"
#include "game/actors/zombie/Zombie.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/level/hordes/Spawner.h"
#include "game/session/GS_Action.h"
#include "game/session/GameMain.h"
#include "support/GameTest.h"
#include "ui/shop/store/ShopUi.h"

namespace Host {
namespace {

using namespace Vantreel;

/// Fights started as the game starts them, watched as the host watches every frame.
class FightLogTest : public GameTest {
protected:
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float maxSeconds) {
        return StepUntil(
            [&] {
                // Observed before the condition is asked, so the log has already seen the state
                // that ends the wait.
                Log.Observe();
                return condition();
            },
            maxSeconds);
    }

    [[nodiscard]] bool Fight() {
        ApplicationMain::LoadActionGame("Level_Beach");
        if (!PlayUntil([] { return GameMain::IsActive<GS_TrapPlacing>(); }, 60)) {
            return false;
        }
        GS_TrapPlacing::Instance()->StartAction();
        // The state is asked first, so GS_Action's instance is used only once that state is
        // active.
        return PlayUntil([] { return GameMain::IsActive<GS_Action>() && GS_Action::Instance()->SessionHasStarted(); },
                         30);
    }

    static void KillEveryZombie() {
        for (const Ref<Zombie> zombie : GameMain::GetSpawner()->GetLivingZombiesCopy()) {
            if (zombie && !zombie->IsDead()) {
                zombie->InstantDie({.OpContext = OperationContext(zombie)});
            }
        }
    }

    FightLog Log;
};

TEST_F(FightLogTest, EachFightIsListedWithItsResultAndOneLeftByARestartStaysUnfinished) {
    StartGame();
    EXPECT_EQ(Log.Summary().ToString(), "[]");
    ASSERT_TRUE(Fight());
    ASSERT_TRUE(PlayUntil(
        [] {
            // Killing again at every check also reaches zombies that spawn later, which a single
            // sweep would miss.
            KillEveryZombie();
            return GameMain::ActiveStateId() == GameMain::EState::Result;
        },
        150));
    // The result screen shows for many frames, and the fight is listed once.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        Log.Observe();
    }
    ASSERT_TRUE(Fight());
    ApplicationMain::Restart();
    AwaitLevel("MainMenu");
    // AwaitLevel does not go through PlayUntil, so the log is shown the main menu by hand.
    Log.Observe();

    EXPECT_EQ(Log.Summary().ToString(), R"([{"level":"Level_Beach","result":"Won","reason":"KillAllZombies"},)"
                                        R"({"level":"Level_Beach","result":"Unfinished","reason":"None"}])");
}

TEST_F(FightLogTest, OnlyMenusThatAreFullyShownAreNamed) {
    StartGame();
    const std::vector<std::string> before = ShownMenus();
    ShopUi::Show(ShopUiModel(ShopCategory::None));
    // Stops midway through the opening, where the list must still equal the one taken before the
    // shop was shown.
    ASSERT_TRUE(StepUntil([] { return ShopUi::Instance()->Visibility() == EMenuVisibility::Showing; }));
    EXPECT_EQ(ShownMenus(), before);
    ASSERT_TRUE(StepUntil([] { return ShopUi::Instance()->Visibility() == EMenuVisibility::Shown; }));
    EXPECT_EQ(ShownMenus().back(), "ShopUi");
}

} // namespace
} // namespace Host
