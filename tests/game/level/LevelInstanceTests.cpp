/*
 * Runs whole levels, either the beach scene or small text maps, and checks what follows from
 * choosing a variation: its lanes, addons, blocked cells, goals and path queries. Init has to come
 * first, because it picks the variation the later answers depend on; edits to level data or
 * brushes are made before it, or are followed by a refresh of the grids. The tests reach the level
 * through its single instance, so a new level takes the place of the previous one. Weather and the
 * grid display are checked on the same instance.
 */
#include "game/level/LevelInstance.h"

#include "engine/math/Random.h"
#include "framework/content/ContentManager.h"
#include "framework/signals/ShowGridSignal.h"
#include "framework/signals/Signal.h"
#include "game/level/Ground.h"
#include "game/level/LevelLogicBrush.h"
#include "game/level/LevelMetaDataLibrary.h"
#include "game/level/LevelSceneComponents.h"
#include "game/level/Weather.h"
#include "game/level/grids/LevelInstancePlacement.h"
#include "support/FrameworkTest.h"
#include "support/MathMatchers.h"
#include "support/TestLevel.h"

namespace Vantreel {
namespace {

using Layer = LevelInstance::Layer;
using InfoFlags = LevelInstance::InfoFlags;
using testing::IsEmpty;
using testing::Optional;

// Gives the centre of a map letter's block. A letter stands for 3 by 3 cells, so At(1, 2) is (4.5,
// 0, 7.5); x counts from the left and z from the bottom row.
constexpr auto At = TestLevel::At;

class LevelInstanceTest : public FrameworkTest {
protected:
    static LevelInstance& LoadBeach() {
        ContentManager::LoadScene("Level_Beach");
        // The instance may be used only once it has registered itself, so frames are stepped until
        // then.
        EXPECT_TRUE(StepUntil(LevelInstance::HasInstance));
        return *LevelInstance::Instance();
    }

    /// The waypoints of the flow field from the lane's start.
    static std::vector<Vector3> Flow(int laneId, Layer layer = Layer::Default) {
        const LevelInstance& level = *LevelInstance::Instance();
        // The query is optional and is dereferenced unchecked, so this helper needs a level with
        // an active variation.
        PathQuery query = *level.CreatePathQuery(PathQuery::ConfigFlags::None, level.GetLane(laneId), layer);
        EXPECT_TRUE(query.CalculatePathToLevelGoal(level.GetLane(laneId)->StartPoint()));
        return query.Waypoints;
    }

    // Compares placement cells and not exact points, so a path may end anywhere in the goal's
    // block. With no active lanes nothing is checked, so the scene tests expect the lane count
    // beforehand.
    static void ExpectEveryLaneLeadsToItsGoal(const LevelInstance& level) {
        for (const Layer layer : AllLevelLayers) {
            for (int laneId = 0; laneId < level.ActiveLaneCount(); ++laneId) {
                EXPECT_THAT(level.GetPlacement().GetLaneCells(layer, laneId), testing::Not(IsEmpty()));
                EXPECT_EQ(level.GetPlacementCell(Flow(laneId, layer).back()),
                          level.GetPlacementCell(level.GetLane(laneId)->EndPoint));
            }
        }
    }

    // The digits mark where lanes start and G is their goal. The "o" is a hole that only the
    // information flags know of, "P" bars the player alone, and "#" blocks everyone.
    const std::vector<std::string> TwoLanes{"#######", //
                                            "#1...G#", //
                                            "#.oP#.#", //
                                            "#2....#", //
                                            "#######"};
};

TEST_F(LevelInstanceTest, TheBeachHasThreeLanesAHoleAndAnEntryInTheLibrary) {
    LevelInstance& level = LoadBeach();
    level.Init(level.SelectVariation(1, "", 3)->VariationId);

    EXPECT_EQ(level.ActiveLaneCount(), 3);
    ExpectEveryLaneLeadsToItsGoal(level);
    EXPECT_THAT(LinesWith("Breaking navigation grid loop"), IsEmpty());
    EXPECT_TRUE(level.CheckInfoCell({45, 0, 34.5f}, InfoFlags::Hole));
    EXPECT_THAT(level.LvlData->PlayerPosition, IsAt(28.5f, 0, 16.5f));
    EXPECT_EQ(level.CameraBounds(), Bounds({28.5f, 30, 22.5f}, {39, 60, 33}));
    EXPECT_TRUE(level.Ground()->Meshes.at(0));
    EXPECT_TRUE(LevelMetaDataLibrary::Instance()->GetMetaDataForScene(
        WeakAssetReference::CreateFromGUID(level.CurrentLevelGUID())));
}

TEST_F(LevelInstanceTest, OnlyTheChosenVariationsAddonsAndLanesExist) {
    LevelInstance& level = LoadBeach();
    // This has to happen before Init, which carries the flags of the remaining brushes over into
    // the grids.
    level.Addons()->Find("Wreck")->GetComponent<LevelLogicBrush>()->SetFlag(LevelData::LevelFlag::Hole);
    level.Init("Beach_Wreck");
    Step();

    // The test stops here on any other count, since the child at index 0 is read next.
    ASSERT_EQ(level.Addons()->ChildCount(), 1);
    const Vector3 wreck = level.Addons()->GetChild(0).Position();
    EXPECT_TRUE(level.IsBlocked(wreck, Layer::Player));
    EXPECT_TRUE(level.CheckInfoCell(wreck, InfoFlags::Hole));
    EXPECT_FALSE(level.IsNoPlace(At(2, 2))) << "the other variation's brush";
    EXPECT_EQ(level.ActiveLaneCount(), 2);
    ExpectEveryLaneLeadsToItsGoal(level);
}

TEST_F(LevelInstanceTest, EachLaneFlowsToItsOwnGoalButOnlyTheFirstCountsAsTheGoal) {
    const Ref<LevelInstance> level = TestLevel::Uninitialised(TwoLanes);
    // Both lanes would otherwise share the G of the map.
    level->LvlData->Variations[0]->Lanes[1].End = At(5, 1);
    level->Init(TestLevel::VariationId);
    ExpectEveryLaneLeadsToItsGoal(*level);
    // The goal's block reaches 1.5 from its centre, so a point 1.4 off in both directions still
    // belongs to it.
    EXPECT_TRUE(level->IsGoal(At(5, 3) + Vector3(1.4f, 0, -1.4f), Layer::Default));
    EXPECT_FALSE(level->IsGoal(At(5, 1), Layer::Default));
}

TEST_F(LevelInstanceTest, AVeryLongStraightIsWarnedOfButStillWalked) {
    // Start and goal are 12 blocks apart, which makes 36 cells in a single direction. The path
    // must reach the goal even so, with exactly one warning.
    const TestLevel level({"################", "#1............G#", "################"});
    EXPECT_TRUE(level->IsGoal(Flow(0).back(), Layer::Default));
    EXPECT_EQ(LinesWith("Breaking navigation grid loop").size(), 1u);
}

TEST_F(LevelInstanceTest, AnUnknownVariationBorrowsTheFirstOnesLanes) {
    const Ref<LevelInstance> level = TestLevel::Uninitialised(TwoLanes);
    // An unknown id is an error but leaves a playable level; the empty id in the next test leaves
    // no variation at all.
    level->Init("Other");
    ExpectError("can't be found in this level");
    EXPECT_EQ(level->ActiveLaneCount(), 2);
}

TEST_F(LevelInstanceTest, WithoutAVariationNothingIsBlockedAndAnythingCanBeBuilt) {
    const Ref<LevelInstance> level = TestLevel::Uninitialised(TwoLanes);
    level->Init("");
    ExpectError("No variation is active");
    // This is a "#" on the rim, which blocks as soon as a variation is active.
    EXPECT_FALSE(level->IsBlocked(At(0, 0), Layer::Default));
    EXPECT_FALSE(level->CreatePathQuery({}, nullptr, Layer::Default));
    EXPECT_EQ(TestLevel::PlaceObstacle(At(2, 3))->LastPlacementFailReason(), EPlacementFailReason::None);
}

TEST_F(LevelInstanceTest, AGoalInAPartlyFilledColumnDoesNotSpillIntoTheNextRow) {
    const auto level = Make<LevelInstance>();
    level->LvlData->Variations = {MakeShared<LevelVariation>("Rim")};
    // The end lies in the last cell of a grid 32 wide, whose last block has only columns 30 and
    // 31. A column 32 in row 30 would have the id 30 * 32 + 32 = 992, which is the first cell of
    // row 31. That is the cell at (0.5, 31.5), and it must not become a goal.
    level->LvlData->Variations[0]->Lanes[0].End = {31.5f, 0, 31.5f};
    level->Init("Rim");

    ExpectError("Invalid Zombie Lane", 3);
    EXPECT_TRUE(level->IsGoal({31.5f, 0, 30.5f}, Layer::Default));
    EXPECT_FALSE(level->IsGoal({0.5f, 0, 31.5f}, Layer::Default));
    // With no valid lane the distance stays infinite, so comparing it with a limit finds nothing
    // near.
    EXPECT_EQ(level->FindNearestZombieLane({}, Layer::Default).DistanceSqr, Math::Infinity);
}

TEST_F(LevelInstanceTest, AnInactiveLaneLeavesTheLaterOnesTheirCorridors) {
    const TestLevel level(TwoLanes);
    const std::vector<Vector3> before = Flow(1);
    level->GetLane(0)->SetEnabled(false);
    // Lane cells are rebuilt here. Lane 1 keeps its index although lane 0 is off; if the active
    // lanes were numbered afresh, it would be looked up in the wrong corridor.
    level->RefreshGrids();
    EXPECT_THAT(level->GetPlacement().GetLaneCells(Layer::Default, 0), IsEmpty());
    EXPECT_EQ(Flow(1), before);
}

TEST_F(LevelInstanceTest, InformationFlagsBarOnlyThoseWhoAskAndCanBeLifted) {
    const TestLevel level(TwoLanes);
    EXPECT_FALSE(level->IsBlocked(At(3, 2), false));
    EXPECT_TRUE(level->IsBlocked(At(3, 2), true));
    // The result is the point of entry: the hole is letter 2 and starts at x = 2 * 3 = 6.
    EXPECT_THAT(level->IsInfoPathBlocked(At(1, 2), At(3, 2), InfoFlags::Hole), Optional(IsAt(6, 0, 7.5f)));
    // The same row is open to the default layer through both "o" and "P", up to the "#" that
    // starts at 12.
    EXPECT_THAT(level->IsPathBlocked(At(1, 2), At(5, 2), Layer::Default), Optional(IsAt(12, 0, 7.5f)));
    // The map is 21 cells wide. In row 7 an unchecked x of 27 would index cell 6 of row 8, which
    // belongs to the hole.
    EXPECT_FALSE(level->IsInfoPathBlocked(At(5, 2), At(11, 2), InfoFlags::Hole)) << "beyond the rim is no other row";

    // These are the cells of the "P": x from 9 to 11 and z from 6 to 8. The information grid is
    // refreshed afterwards to take over the change.
    LevelData::Fill(level->LvlData->Data, 9, 6, 3, 3, LevelData::LevelFlag::None);
    level->RefreshInformationGrid();
    EXPECT_FALSE(level->IsBlocked(At(3, 2), true));
}

TEST_F(LevelInstanceTest, FindsFreePlacesNearBlockedOnes) {
    const TestLevel level(TwoLanes);
    // The nearest free cell centre is exactly 2 away, and that is not within a limit of 2.
    EXPECT_FALSE(level->GetClosestUnblockedPosition(At(4, 2), 2));
    // Distance is counted from the centre of the cell the point lies in. From (13.9, 7.5) itself
    // the free cell at x = 15.5 would be nearer, but from the centre at 13.5 both are 2 away.
    EXPECT_THAT(level->GetClosestUnblockedPosition(At(4, 2) + Vector3(0.4f, 0, 0), 5), Optional(IsAt(13.5f, 0, 5.5f)));
    // The neighbour's block starts at x = 6, and the result lies 0.03 inside it, so that it cannot
    // be taken for a point of the old block.
    EXPECT_THAT(level->GetNonBlockedPlacementNeighbourPos(At(1, 1), Vector3::Right, Layer::Default),
                Optional(IsAt(6.03f, 0, 4.5f)));
    // The block to the right is a wall, so the diagonal one is taken, entered 0.03 past its corner
    // at (12, 9).
    EXPECT_THAT(level->GetNonBlockedPlacementNeighbourPos(At(3, 2), Vector3::Right, Layer::Default),
                Optional(IsAt(12.03f, 0, 9.03f)));
}

TEST_F(LevelInstanceTest, TheRememberedLaneIsTriedFirst) {
    const TestLevel level({"#######", //
                           "#1...G#", //
                           "#####.#", //
                           "#2....#", //
                           "#######"});
    // Kept across the calls below, because the lane found by one call is the first candidate of
    // the next.
    LevelInstance::NearestLane nearest;
    EXPECT_TRUE(level->CheckMaxZombieLaneDistance(At(2, 1), 2, nearest, Layer::Default));
    EXPECT_EQ(nearest.Lane, level->GetLane(1));

    // The remembered lane runs 6 away and settles the answer, although the other lane passes right
    // through this point. With a limit of 5 it is too far off, and the search moves on to lane 0.
    EXPECT_FALSE(level->CheckMaxZombieLaneDistance(At(2, 3), 6, nearest, Layer::Default)) << "exactly at the limit";
    EXPECT_TRUE(level->CheckMaxZombieLaneDistance(At(2, 3), 5, nearest, Layer::Default));
    EXPECT_EQ(nearest.Lane, level->GetLane(0));
}

TEST_F(LevelInstanceTest, AVariationIsChosenByIdThenByLaneCountThenBySeed) {
    const auto level = Make<LevelInstance>();
    for (const auto& [id, lanes] : {std::pair("a", 1), {"b", 3}, {"c", 3}, {"d", 4}, {"e", 9}, {"f", 0}}) {
        level->LvlData->Variations.emplace_back(MakeShared<LevelVariation>(id))->Lanes.resize(lanes);
    }
    for (int seed = 0; seed < 12; ++seed) {
        // Two neighbouring seeds share one draw: 4 and 5 both use Random(2).
        const int draw = Random(seed / 2).Next();
        EXPECT_EQ(level->SelectVariation(seed, "a", 3)->VariationId, "a");
        // Only "b" and "c" have exactly three lanes. For two lanes there is no exact match, so
        // those with more are drawn from; the unknown id below draws from all six, even the one
        // without lanes.
        EXPECT_EQ(level->SelectVariation(seed, "", 3)->VariationId[0], "bc"[draw % 2]);
        EXPECT_EQ(level->SelectVariation(seed, "", 2)->VariationId[0], "bcde"[draw % 4]);
        EXPECT_EQ(level->SelectVariation(seed, "unknown", 1)->VariationId[0], "abcdef"[draw % 6]);
    }
    level->Verify();
    ExpectError("Too Many Zombie Lanes");
    ExpectError("No Lane defined");
}

TEST_F(LevelInstanceTest, ShowingTheGridShowsItsPlaneAndFiresOncePerChange) {
    const TestLevel level(TwoLanes);
    std::vector<bool> heard;
    Signal<ShowGridSignal>::Event += [&](const ShowGridSignal& signal) { heard.push_back(signal.Toggled); };
    EXPECT_FALSE(FindObjectByName("GridCellsPlane"));
    level->SetShowGrid(true);
    // The repeated call must not fire a second signal.
    level->SetShowGrid(true);
    EXPECT_EQ(heard, std::vector{true});

    const Ref<Material> material = FindObjectByName("GridCellsPlane")->GetComponent<MeshRenderer>()->SharedMaterial();
    // Fetched once and read again after the obstacle is placed, so the change has to be written
    // into this same texture. It has one pixel for each placement block.
    const Ref<Texture2D> cells = material->GetTexture("_GridTexLinear").As<Texture2D>();
    EXPECT_EQ(cells->GetPixel(2, 3), Color32(191, 255, 0, 0));
    TestLevel::PlaceObstacle(At(2, 3));
    EXPECT_EQ(cells->GetPixel(2, 3), Color32(0, 0, 255, 255));
}

TEST_F(LevelInstanceTest, ExactlyOneWeatherIsActive) {
    const Ref<Weather> weather = LoadBeach().Weather();
    EXPECT_EQ(weather->ActiveWeatherName(), "Noon");
    weather->SetActiveWeather(LevelInstance::Instance()->GetVariation("Beach_Wreck")->PreferredWeather);
    weather->SetActiveWeather(LevelInstance::Instance()->Level());
    EXPECT_EQ(weather->ActiveWeatherName(), "Dusk");
    // Null brings back the weather that was active on loading.
    weather->SetActiveWeather(nullptr);
    EXPECT_EQ(weather->ActiveWeatherName(), "Noon");
    for (int seed = 0; seed < 4; ++seed) {
        weather->SelectRandomWeather(seed);
        EXPECT_EQ(weather->ActiveWeather()->SiblingIndex(), Random(seed).Next() % 2);
    }
}

TEST_F(LevelInstanceTest, ANewLevelReplacesTheOldOneAndDropsItsEditingAids) {
    const auto old = Make<LevelInstance>();
    const Ref<SceneObject> root = SceneObject::Create("Level");
    const auto aid = Make<DeleteOnRuntime>("Aid", root->GetTransform());
    // Aids are removed even when inactive, so the search for them must include inactive objects.
    aid->GetSceneObject().SetActive(false);
    const auto level = root->AddComponent<LevelInstance>();
    Step();
    EXPECT_FALSE(old);
    EXPECT_FALSE(aid);
    EXPECT_EQ(LevelInstance::Instance(), level);
}

} // namespace
} // namespace Vantreel
