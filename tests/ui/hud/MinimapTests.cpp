/*
 * Builds the minimap on a small text-drawn level with one unreachable lane, and checks that the
 * other lanes keep their gate, spawn points and dots.
 */
#include "engine/rendering/Camera.h"
#include "game/level/grids/LevelInstancePlacement.h"
#include "support/HeroTest.h"
#include "support/TestLevel.h"
#include "ui/hud/Minimap.h"

namespace Vantreel {
namespace {

using MinimapTest = HeroTest;

TEST_F(MinimapTest, ALaneWithoutCellsLeavesTheOthersTheirGatesAndSpawnPoints) {
    // The middle lane is walled in; the outer two share the camp's cell.
    const TestLevel level({"#######", "#1#2#3#", "#.###.#", "#..G..#", "#######"});
    ExpectError("Invalid Zombie Lane", 3);
    ASSERT_TRUE(level->GetPlacement().GetLaneCells(ELevelLayer::Default, 1).empty());
    const Ref<Minimap> minimap = Camera::Main()->GetSceneObject().AddComponent<Minimap>();

    // The two open lanes lead to the same gate, so it is counted once, while each keeps its own
    // spawn point.
    EXPECT_EQ(minimap->Gates().size(), 1u);
    EXPECT_EQ(minimap->Spawnpoints().size(), 2u);
    EXPECT_EQ(minimap->LaneDotCount(), 9);
    EXPECT_FLOAT_EQ(minimap->DotSize(), 0.014f);

    // This zombie was never put into a lane, so its spawn must not start a timer in any of the
    // three.
    const Ref<Zombie> stray = Build<Zombie>(ZombieKind("Walker"));
    minimap->OnZombieSpawn(stray);
    for (int lane = 0; lane < 3; ++lane) {
        EXPECT_EQ(minimap->ActiveLaneTimer(lane), 0.0f);
    }
}

} // namespace
} // namespace Vantreel
