/*
 * Checks how a footprint is stored and rotated, and how placing, refusing, dragging and removing
 * blockers changes the level's cells and the lane. The placement tests share the map Ring, where
 * start and goal are joined by a short way along the top and a longer one round the walls below.
 * Blocking the short way therefore yields Detour, and freeing it yields Straight again. A refused
 * blocker is still returned, so that the reason can be read from it.
 */
#include "game/building/Blocker.h"

#include "support/FrameworkTest.h"
#include "support/MathMatchers.h"
#include "support/TestContent.h"
#include "support/TestLevel.h"

namespace Vantreel {
namespace {

using Layer = LevelInstance::Layer;
using enum EPlacementFailReason;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto At = TestLevel::At;

class BlockerTest : public FrameworkTest {
protected:
    // Asks the lane's path grid on the given layer, not the waypoints, so it can also tell for
    // cells that lie between the corners of the route.
    static bool IsInCorridor(Vector3 position, Layer layer = Layer::Default) {
        const LevelInstance& level = *LevelInstance::Instance();
        return level.CreatePathQuery({}, level.GetLane(0), layer)->Grid().IsLaneCell(level.GetCell(position));
    }

    const std::vector<std::string> Ring{"########", //
                                        "#1...G.#", //
                                        "#.###..#", //
                                        "#.....-#", //
                                        "########"};
    const std::vector<Vector3> Straight{At(1, 3), At(5, 3)};
    const std::vector<Vector3> Detour{At(1, 3), At(1, 1), At(5, 1), At(5, 3)};
};

TEST_F(BlockerTest, ADrawnFootprintTurnsClockwiseAboutItsPivot) {
    // The first drawn row has the highest z, so the # stands at (1, 2), one above the pivot (1,
    // 1). A clockwise turn makes an offset (x, z) into (z, -x): (0, 1) becomes (1, 0), which gives
    // (2, 1). Turns count modulo 4, so -1 equals 3 and 8 equals 0.
    const TestContent content(
        {{"Assets/Footprint.asset", R"({"$type": "BlockerConfig", "PivotCellX": 1, "PivotCellZ": 1,
                                                              "Cells": [".#+", "...", "..."]})"}});
    const Ref<BlockerConfig> config = Instantiate(content.Load<BlockerConfig>("Assets/Footprint.asset"));
    const std::pair<int, CellPos> turns[] = {{0, {1, 2}}, {1, {2, 1}},  {2, {1, 0}},
                                             {3, {0, 1}}, {-1, {0, 1}}, {8, {1, 2}}};
    for (const auto& [count, cell] : turns) {
        EXPECT_THAT(config->GetBlockersRotated(count), ElementsAre(cell)) << count;
    }
    EXPECT_THAT(config->GetOperationAreaBlockersRotated(1), ElementsAre(CellPos(2, 0)));
}

TEST_F(BlockerTest, AStoredFootprintWithAShortZListKeepsOnlyItsWholeCells) {
    const TestContent content({{"Assets/Footprint.asset", R"({"$type": "BlockerConfig", "BlockersX": [1, 2, 3],
                                                              "BlockersZ": [4, 5], "OperationAreaX": [6],
                                                              "OperationAreaZ": [7, 8]})"}});
    const Ref<BlockerConfig> config = content.Load<BlockerConfig>("Assets/Footprint.asset");
    ExpectError("#Blockers# has #3# X but #2# Z");
    ExpectError("#OperationArea# has #1# X but #2# Z");
    // The shorter list sets the number of cells: X 3 has no Z and is dropped, as is Z 8 below.
    EXPECT_THAT(config->Blockers, ElementsAre(CellPos(1, 4), CellPos(2, 5)));
    EXPECT_THAT(config->OperationAreaBlockers, ElementsAre(CellPos(6, 7)));
}

TEST_F(BlockerTest, AnObstacleReroutesTheLaneUntilItIsRemoved) {
    const TestLevel level(Ring);
    const Ref<Blocker> obstacle = TestLevel::PlaceObstacle(At(3, 3) + Vector3(1.2f, 0, -1.2f));
    EXPECT_EQ(level->GetLane(0)->GetWaypoints(Layer::Default), Detour);
    EXPECT_TRUE(IsInCorridor(At(3, 1)));
    EXPECT_TRUE(Blocker::IsPointRelatedToBlocker(At(3, 3) + Vector3(-1.4f, 0, 1.4f), At(3, 3), obstacle->Config));

    TestLevel::RemoveObstacle(obstacle);
    EXPECT_EQ(level->GetLane(0)->GetWaypoints(Layer::Default), Straight);
    EXPECT_TRUE(IsInCorridor(At(3, 3)));
    EXPECT_FALSE(IsInCorridor(At(3, 1)));
}

TEST_F(BlockerTest, AnObstacleOnTheDefaultLayerLeavesTheOthersAlone) {
    const TestLevel level(Ring);
    TestLevel::PlaceObstacle(At(3, 3), ELevelLayerMask::Default);
    EXPECT_EQ(level->GetLane(0)->GetWaypoints(Layer::Default), Detour);
    EXPECT_EQ(level->GetLane(0)->GetWaypoints(Layer::WithoutBarricades), Straight);
    EXPECT_TRUE(IsInCorridor(At(3, 3), Layer::WithoutBarricades));
}

TEST_F(BlockerTest, ARefusedObstacleSaysWhyAndChangesNothing) {
    const TestLevel level(Ring);
    TestLevel::PlaceObstacle(At(3, 3));
    // With the short way taken, (3, 1) lies on the last open route, and (1, 3) is the start. The
    // blocked places are, in order, the first obstacle, a wall, the goal and the cell marked with
    // a minus.
    const std::pair<Vector3, EPlacementFailReason> places[] = {
        {At(3, 1), InvalidatesZombiePath}, {At(1, 3), InvalidatesZombiePath}, {At(3, 3), PositionBlocked},
        {At(3, 2), PositionBlocked},       {At(5, 3), PositionBlocked},       {At(6, 1), PositionBlocked},
    };
    for (const auto& [position, reason] : places) {
        EXPECT_EQ(TestLevel::PlaceObstacle(position)->LastPlacementFailReason(), reason) << position.ToString();
    }
    EXPECT_EQ(level->PlacedBlockers().size(), 1u);
    EXPECT_EQ(level->GetLane(0)->GetWaypoints(Layer::Default), Detour);
}

TEST_F(BlockerTest, AnOperationAreaMustBeOpenAndThenStaysFree) {
    const TestLevel level(Ring);
    const Ref<Blocker> trap = TestLevel::MakeObstacle(At(6, 2));
    trap->Config->OperationAreaBlockers = {{0, 3}};
    trap->GetSceneObject().SendMessage("OnStartEdit");
    EXPECT_TRUE(level->IsNoPlace(At(6, 3)));

    // The area lies above the trap at first. Turned by 90 it falls on the outer wall in column 7;
    // turned by 180 it falls on (6, 1), where building is barred but the ground is open, so it is
    // accepted.
    trap->RotateTo(90);
    EXPECT_EQ(trap->LastPlacementFailReason(), OperationAreaBlocked);
    EXPECT_FALSE(level->IsNoPlace(At(6, 3)));
    trap->RotateTo(180);
    EXPECT_EQ(trap->LastPlacementFailReason(), None) << "over a cell on which nothing may be built";
}

TEST_F(BlockerTest, ADragRemembersWhereItBeganAndFindsTheLanesBesideIt) {
    const TestLevel level(Ring);
    const Ref<Blocker> trap = TestLevel::MakeObstacle(At(2, 1));
    trap->GetSceneObject().SendMessage("OnStartEdit");

    trap->Move(At(2, 2));
    EXPECT_THAT(level->PlacedBlockers(), IsEmpty());
    EXPECT_EQ(trap->AutoRotateDirections, 0);

    trap->Move(At(6, 3) + Vector3(1, 0, 1));
    EXPECT_EQ(trap->AutoRotateDirections, 8) << "towards -x";
    // The origin still names the place where the drag began, although the trap has since been over
    // a wall and on a valid cell.
    EXPECT_EQ(trap->OriginLastValidPosition, At(2, 1));
    trap->GetSceneObject().SendMessage("OnEndEdit");
    EXPECT_EQ(trap->GetTransform().Position(), At(6, 3));
    EXPECT_TRUE(level->IsBlocked(At(6, 3), Layer::Default));
    EXPECT_FALSE(level->IsBlocked(At(2, 1), Layer::Default));
}

TEST_F(BlockerTest, TheScenesObstaclesAreRegisteredEvenWhenOneIsBroken) {
    const Ref<LevelInstance> level = TestLevel::Uninitialised(Ring);
    // Made without a config and before the others: Init must switch it off and go on. The obstacle
    // on the no-build cell (6, 1) is not registered either.
    const auto broken = Make<Blocker>("Broken");
    const Ref<Blocker> sound = TestLevel::MakeObstacle(At(3, 3));
    TestLevel::MakeObstacle(At(6, 1));
    level->Init(TestLevel::VariationId);

    ExpectError("Disabling Blocker #Broken#");
    EXPECT_FALSE(broken->GetSceneObject().ActiveSelf());
    EXPECT_THAT(level->PrePlacedBlockers(), ElementsAre(sound));
    EXPECT_EQ(level->GetLane(0)->GetWaypoints(Layer::Default), Detour);
}

} // namespace
} // namespace Vantreel
