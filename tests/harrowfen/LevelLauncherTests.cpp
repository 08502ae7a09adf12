/*
 * Drives a LevelLauncher through a fight, a restart in the middle of it and the fight that
 * follows, and checks the result and kills it sums up. PlayUntil alternates the launcher's two
 * calls, Advance before a frame and Observe after it, and keeps that order from one wait to the
 * next.
 */
#include "harrowfen/LevelLauncher.h"

#include "app/ApplicationMain.h"
#include "game/actors/zombie/Zombie.h"
#include "game/level/hordes/Spawner.h"
#include "game/session/GS_Action.h"
#include "game/session/GameMain.h"
#include "support/GameTest.h"

namespace Host {
namespace {

using namespace Vantreel;

class LevelLauncherTest : public GameTest {
protected:
    /// Plays frames as the host does, around the launcher, until `condition` holds.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float maxSeconds) {
        bool isFirst = true;
        return StepUntil(
            [&] {
                // Each wait has its own flag, so its first check skips Observe; every later one
                // follows an Advance.
                if (!std::exchange(isFirst, false)) {
                    Launcher.Observe();
                }
                if (condition()) {
                    // Returns without an Advance, which the next wait's first check then makes.
                    return true;
                }
                Launcher.Advance();
                return false;
            },
            maxSeconds);
    }

    static bool IsFighting() { return GameMain::IsActive<GS_Action>() && GS_Action::Instance()->SessionHasStarted(); }

    LevelLauncher Launcher{"Level_Beach"};
};

TEST_F(LevelLauncherTest, ARestartDuringTheFightTakesThePlayerBackIntoItAndCountsTheNewFightAlone) {
    Launch();
    ASSERT_TRUE(PlayUntil(IsFighting, 60));
    ApplicationMain::Restart();
    // Waits for the old game to go, or the next wait could be met at once by the fight being left.
    ASSERT_TRUE(PlayUntil([] { return !GameMain::Instance(); }, 10));
    ASSERT_TRUE(PlayUntil(IsFighting, 60));
    EXPECT_FALSE(Launcher.IsLeft());

    int killed = 0;
    ASSERT_TRUE(PlayUntil(
        [&] {
            for (const Ref<Zombie> zombie : GameMain::GetSpawner()->GetLivingZombiesCopy()) {
                // Passing over the dead keeps a zombie from being counted twice across the many
                // checks, so the total can be compared with the launcher's.
                if (zombie && !zombie->IsDead()) {
                    zombie->InstantDie({.OpContext = OperationContext(zombie)});
                    ++killed;
                }
            }
            return Launcher.HasResult();
        },
        150));
    Json summary = Json::Object({});
    Launcher.Summarise(summary);
    EXPECT_EQ(summary.Get("result").AsString(), "Won");
    EXPECT_EQ(summary.Get("kills").AsInt(), killed);
}

} // namespace
} // namespace Host
