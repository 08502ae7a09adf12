/*
 * Checks that a won fight with no mission set still leads to the island, with the missing
 * progression logged as an error.
 */
#include "game/session/GS_Result.h"

#include "support/ActionLevelTest.h"

namespace Vantreel {
namespace {

class ResultPhaseTest : public ActionLevelTest {};

TEST_F(ResultPhaseTest, WithoutAMissionTheSplashLogsAndLeavesForTheIsland) {
    StartFight();
    KillHorde();
    GameMain::Parameters->Mission = nullptr;
    CloseSplash();
    EXPECT_TRUE(StepUntil([this] { return !LinesWith("GS_IslandMenu::LoadIslandMenu").empty(); }));
    // One more second would bring a second load to light.
    StepSeconds(1.0f);
    EXPECT_EQ(LinesWith("GS_IslandMenu::LoadIslandMenu").size(), 1u);
    ExpectError("Mission is not set. Can't correctly calculate progression");
}

} // namespace
} // namespace Vantreel
