/*
 * Builds barricades in a small yard and checks which sections they join with, which models they
 * show, which level cells they block and whether the lane is diverted. Build keeps to a fixed
 * order: config and models, blocker, activation, placement of the footprint, then the update of
 * the sections, which also reaches neighbours that were built before. The tests read the outcome
 * through WallRow for the cells, Route for the lane, and ModelsOf and LooksOf for the visible
 * parts. Hit and Heal break and mend a barricade in place.
 */
#include "game/building/Barricade.h"

#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "framework/content/ContentManager.h"
#include "game/building/Blocker.h"
#include "game/building/BlockerConfig.h"
#include "game/building/Trap.h"
#include "support/SkillTest.h"
#include "support/TestLevel.h"
#include "support/TestSounds.h"

namespace Vantreel {
namespace {

using Layer = LevelInstance::Layer;
using Flags = Barricade::ESectionConfigFlags;
using testing::ElementsAre;

constexpr auto At = TestLevel::At;

/// A lane from north to south across a yard in which a wall of barricades can be built along row 3.
class BarricadeTest : public SkillTest {
protected:
    // The extra fields are pasted into the JSON behind Movement, so they must begin with a comma,
    // as the tests with fixed blockers do. The doubled braces come out of Format as an empty
    // object.
    Ref<Barricade> Build(int column, int row = 3, std::string_view fields = {}) {
        const auto config = Author<BarricadeConfig>(Format(
            R"("Type": "Assets/GameDesign/ActorTypes/Barricade.asset", "Revives": -1, "Movement": {{}} {0})", fields));
        // The qualifier is needed: this method hides the inherited template of the same name.
        const Ref<Barricade> barricade = FightTest::Build<Barricade>(config, At(column, row));
        barricade->Pole_Models = {Model("Pole")};
        barricade->StraightHalf_Models = {Model("Straight")};
        barricade->DiagonalHalf_Models = {Model("Diagonal")};
        const Ref<Blocker> blocker = barricade->GetSceneObject().AddComponent<Blocker>();
        blocker->Config = FixedFootprint;
        Activate(*barricade);
        // As the build editor does when it lets go of a new one.
        blocker->UpdatePlacedBlocker();
        barricade->UpdateVisibleBarricadeSections(true, false);
        return barricade;
    }

    std::vector<Ref<Barricade>> BuildWall() {
        std::vector<Ref<Barricade>> wall;
        // Columns 2 to 6, so index 2 is the barricade on column 4, in the lane's way.
        for (int column = 2; column <= 6; ++column) {
            wall.push_back(Build(column));
        }
        return wall;
    }

    static WeakAssetReference Model(std::string_view section) {
        return WeakAssetReference::CreateFromGUID(
            ContentManager::ToGuid(Format("Assets/Art/Buildables/Barricade_{0}.prefab", section)));
    }

    /// The models that it shows, by their name.
    static std::vector<std::string> ModelsOf(const Barricade& barricade) {
        std::vector<std::string> names;
        for (const Ref<Transform>& child : barricade.GetTransform().Children()) {
            const std::string& name = child->GetSceneObject().Name();
            if (name.starts_with("Barricade_") && child->GetSceneObject().ActiveSelf()) {
                // Cuts the name at its first bracket, so Barricade_Pole(Clone) gives
                // Barricade_Pole. Without a bracket, find returns npos and the whole name stays.
                names.push_back(name.substr(0, name.find('(')));
            }
        }
        std::ranges::sort(names);
        return names;
    }

    /// The children that its models show.
    static std::vector<std::string> LooksOf(const Barricade& barricade) {
        std::vector<std::string> names;
        for (const Ref<Transform>& part : barricade.GetTransform().Children()) {
            if (!part->GetSceneObject().Name().starts_with("Barricade_")) {
                continue;
            }
            for (const Ref<Transform>& child : part->Children()) {
                if (child->GetSceneObject().ActiveSelf()) {
                    names.push_back(child->GetSceneObject().Name());
                }
            }
        }
        return names;
    }

    /// Level cells, left to right, of the middle row of placement row 3.
    std::string WallRow() const {
        std::string row;
        // A placement is three cells wide: column c covers cells 3c to 3c+2, and row 3 has its
        // middle at z 10. The text starts at cell 4, the middle of column 1, so column 4 with its
        // middle cell 13 is found at index 9.
        for (int x = 4; x < 23; ++x) {
            row += Level->IsBlocked(CellPos(x, 10), Layer::Default) ? '#' : '.';
        }
        return row;
    }

    /// A layer that takes the default route has none of its own.
    const std::vector<Vector3>& Route(Layer layer = Layer::Default) const {
        const ZombieLane& lane = *Level->GetLane(0);
        return lane.GetWaypoints(lane.IsPathActive(layer) ? layer : Layer::Default);
    }

    const TestLevel Level{{"#########", //
                           "#...1...#", //
                           "#.......#", //
                           "#.......#", //
                           "#.......#", //
                           "#...G...#", //
                           "#########"}};
    const std::vector<Vector3> Straight{At(4, 5), At(4, 1)};
    /// Only for a barricade whose config asks for it.
    Ref<BlockerConfig> FixedFootprint;
};

TEST_F(BarricadeTest, ASingleBarricadeIsAPoleOnTheMiddleCell) {
    const Ref<Barricade> barricade = Build(4);
    EXPECT_EQ(barricade->ActiveSections(), Flags::Center);
    EXPECT_THAT(ModelsOf(*barricade), ElementsAre("Barricade_Pole"));
    EXPECT_EQ(WallRow(), ".........#.........");
    EXPECT_FALSE(Level->IsBlocked(At(4, 3) + Vector3(0, 0, 1), Layer::Default));
}

TEST_F(BarricadeTest, ABarricadeIsHeardBreakingEachTimeItBreaks) {
    AddListener();
    const std::vector<Ref<Barricade>> wall = BuildWall();
    Step();
    const auto breaking = [] { return std::ranges::count(PlayingSounds(), "Sfx_Barricade_Break"); };
    EXPECT_EQ(breaking(), 0);

    const Ref<Barricade> middle = wall[2];
    // A hit for exactly the health that is left breaks it without removing it, so that Heal can
    // bring the same object back.
    Hit(middle, middle->Health());
    Step();
    EXPECT_EQ(breaking(), 1) << "one sound for the barricade, not one for each of its parts";
    StepSeconds(2);
    EXPECT_EQ(breaking(), 0);
    middle->Heal(middle->MaxHealth());
    Step();
    EXPECT_EQ(breaking(), 0);
    Hit(middle, middle->Health());
    Step();
    EXPECT_EQ(breaking(), 1);
}

TEST_F(BarricadeTest, ARowJoinsIntoAClosedWallThatDivertsTheLane) {
    const std::vector<Ref<Barricade>> wall = BuildWall();
    EXPECT_EQ(wall.front()->ActiveSections(), Flags::Center | Flags::Right);
    EXPECT_EQ(wall[2]->ActiveSections(), Flags::Center | Flags::Left | Flags::Right);
    EXPECT_EQ(wall.back()->ActiveSections(), Flags::Center | Flags::Left);
    EXPECT_THAT(ModelsOf(*wall[2]), ElementsAre("Barricade_Pole", "Barricade_Straight", "Barricade_Straight"));
    // Thirteen cells, from the middle of column 2 to the middle of column 6, since an end has no
    // half on its outer side. The lane has to go round one of the ends.
    EXPECT_EQ(WallRow(), "...#############...");
    EXPECT_NE(Route(), Straight);
    EXPECT_EQ(Route(Layer::WithoutBarricades), Straight);

    const Ref<Barricade> middle = wall[2];
    Hit(middle, middle->Health());
    ASSERT_TRUE(middle->IsDestroyed());
    // The broken one frees its own cells 12 to 14, a gap of three, while the neighbours still
    // reach up to cells 11 and 15.
    EXPECT_EQ(WallRow(), "...#####...#####...") << "its neighbours keep their halves towards it";
    EXPECT_EQ(Route(), Straight);
    EXPECT_THAT(LooksOf(*middle), ElementsAre("Barricade_Destroyed", "Barricade_Destroyed", "Barricade_Destroyed"));
    EXPECT_EQ(Route(Layer::WithoutBarricades), Straight);

    middle->Heal(middle->MaxHealth());
    EXPECT_FALSE(middle->IsDestroyed());
    EXPECT_THAT(LooksOf(*middle), ElementsAre("Planks", "Planks", "Planks"));
    EXPECT_EQ(WallRow(), "...#############...");
    EXPECT_NE(Route(), Straight);
    EXPECT_EQ(Route(Layer::WithoutBarricades), Straight);
}

TEST_F(BarricadeTest, ACornerShowsOnlyWhereNeitherOfItsSidesDoes) {
    const Ref<Barricade> corner = Build(3);
    Build(3, 4);
    Build(4, 3);
    Build(4, 4);
    // The flags name the neighbour at the corner too, but the two side walls already stand there,
    // so no diagonal model is shown. For the second pair neither side holds a barricade, and the
    // diagonal appears.
    EXPECT_EQ(corner->ActiveSections(), Flags::Center | Flags::Up | Flags::Right | Flags::TopRight);
    EXPECT_THAT(ModelsOf(*corner), ElementsAre("Barricade_Pole", "Barricade_Straight", "Barricade_Straight"));

    const Ref<Barricade> alone = Build(6, 3);
    Build(5, 4);
    EXPECT_EQ(alone->ActiveSections(), Flags::Center | Flags::TopLeft);
    EXPECT_THAT(ModelsOf(*alone), ElementsAre("Barricade_Diagonal", "Barricade_Pole"));
}

TEST_F(BarricadeTest, AnObstacleBesideItGetsAHalfWallButIsNoNeighbour) {
    TestLevel::PlaceObstacle(At(5, 3));
    const Ref<Barricade> barricade = Build(4);
    EXPECT_EQ(barricade->ActiveSections(), Flags::Center | Flags::Right);
    // Cells 13 and 14 are the pole and its half wall, 15 to 17 the obstacle.
    EXPECT_EQ(WallRow(), ".........#####.....");
}

TEST_F(BarricadeTest, ABrokenBarricadeWithAnAuthoredFootprintLeavesTheFootprintAlone) {
    FixedFootprint = DataAsset::Create<BlockerConfig>();
    FixedFootprint->PivotCellX = FixedFootprint->PivotCellZ = 1;
    // Three cells in a line through the pivot, so column 4 blocks cells 12 to 14 and column 2
    // blocks 6 to 8.
    FixedFootprint->Blockers = {{0, 1}, {1, 1}, {2, 1}};
    const Ref<Barricade> barricade = Build(4, 3, R"(, "FixedBlockers": true)");
    Build(2, 3, R"(, "FixedBlockers": true)");
    ASSERT_EQ(WallRow(), "..###...###........");

    // Both barricades use the same config object, so emptying its list for the broken one would
    // change the other's footprint too. The cells are freed while the config keeps its three
    // blockers and its layer mask.
    Hit(barricade, barricade->Health());
    EXPECT_EQ(WallRow(), "..###..............");
    EXPECT_EQ(FixedFootprint->Blockers.size(), 3u) << "shared by every barricade of its kind";
    barricade->Heal(barricade->MaxHealth());
    EXPECT_EQ(WallRow(), "..###...###........");
    EXPECT_EQ(FixedFootprint->LayerMask, ELevelLayerMask::Default);
}

TEST_F(BarricadeTest, AnIndestructibleBarricadeTakesNoOutline) {
    const Ref<Barricade> plain = Build(2);
    const Ref<Barricade> fixed = Build(6);
    // Build authors a config for each barricade, so the new name does not reach the plain one.
    fixed->Config()->SetName("Barricade_Indestructible");
    fixed->UpdateVisibleBarricadeSections(false, true);
    for (const Ref<Barricade>& barricade : {plain, fixed}) {
        // The lambda keeps its own copy of the reference, since it runs in the step after the
        // loop, when the loop variable is gone.
        barricade->CallAfter(0.0f, [barricade] { barricade->EnableOutline(true, Color::Red); });
    }
    Step();
    const auto isOutlined = [](const Barricade& barricade) {
        return barricade.GetComponentInChildren<Renderer>()->SharedMaterial()->GetShader()->IsOutlined;
    };
    EXPECT_TRUE(isOutlined(*plain));
    EXPECT_FALSE(isOutlined(*fixed));
}

TEST_F(BarricadeTest, OnLaneIsTrueOnlyForOneThatBlocksALane) {
    const Ref<Barricade> onLane = Build(4, 4);
    const Ref<Barricade> aside = Build(1, 2);
    // The context belongs to the first barricade in both calls, so the differing answers show that
    // the flag is judged for the barricade it is asked of.
    const OperationContext context(onLane);
    EXPECT_TRUE(onLane->FilterFlagPasses("OnLane", context));
    EXPECT_FALSE(aside->FilterFlagPasses("OnLane", context));
}

TEST_F(BarricadeTest, ATrapJoinsTheBarricadesBesideItAndLetsGoWhenItLeaves) {
    const Ref<Barricade> barricade = Build(4);
    const auto turret = ContentManager::Instantiate<SceneObject>("Assets/Prefabs/Buildables/Turret.prefab");
    const Ref<Blocker> footprint = turret->GetComponent<Blocker>();
    footprint->GetTransform().SetPosition(At(5, 3));
    Step();
    footprint->UpdatePlacedBlocker();
    // After a move the blocker is placed first and the trap told second, so that the barricades
    // are updated from the new cells.
    turret->GetComponent<Trap>()->UpdateBarricades();
    EXPECT_EQ(barricade->ActiveSections(), Flags::Center | Flags::Right);

    footprint->GetTransform().SetPosition(At(6, 2));
    footprint->UpdatePlacedBlocker();
    turret->GetComponent<Trap>()->UpdateBarricades();
    EXPECT_EQ(barricade->ActiveSections(), Flags::Center);
}

TEST_F(BarricadeTest, ADraggedBarricadeStandsAloneBetweenCellsAndJoinsAgainWhenLetGo) {
    const Ref<Barricade> neighbour = Build(3);
    const Ref<Barricade> dragged = Build(4);
    dragged->GetSceneObject().SendMessage("OnStartEdit");
    ASSERT_TRUE(dragged->IsEditing());
    // At 1.4 units off the centre of its placement the dragged one joins nobody, and its neighbour
    // lets go of it too.
    dragged->GetComponent<Blocker>()->Move(At(4, 3) + Vector3(1.4f, 0, 0));
    Step(2);
    EXPECT_EQ(dragged->ActiveSections(), Flags::Center);
    EXPECT_EQ(neighbour->ActiveSections(), Flags::Center);
    EXPECT_THAT(ModelsOf(*dragged), ElementsAre("Barricade_Pole"));

    dragged->GetComponent<Blocker>()->Move(At(4, 3));
    dragged->GetSceneObject().SendMessage("OnEndEdit");
    EXPECT_FALSE(dragged->IsEditing());
    EXPECT_EQ(dragged->ActiveSections(), Flags::Center | Flags::Left);
    EXPECT_EQ(neighbour->ActiveSections(), Flags::Center | Flags::Right);
    EXPECT_EQ(WallRow(), "......####.........") << "closed again";
}

TEST_F(BarricadeTest, TheSampleBarricadesJoinUp) {
    std::vector<Ref<Barricade>> pair;
    for (const int column : {3, 4}) {
        const auto object = ContentManager::Instantiate<SceneObject>("Assets/Prefabs/Buildables/Barricade.prefab");
        object->GetTransform().SetPosition(At(column, 3));
        Step();
        object->GetComponent<Blocker>()->UpdatePlacedBlocker();
        pair.push_back(object->GetComponent<Barricade>());
        // The first is updated before the second exists, so its right section must come from the
        // second one's update.
        pair.back()->UpdateVisibleBarricadeSections(true, false);
    }
    EXPECT_EQ(pair[0]->ActiveSections(), Flags::Center | Flags::Right);
    EXPECT_THAT(ModelsOf(*pair[1]), ElementsAre("Barricade_Pole", "Barricade_Straight"));
    EXPECT_EQ(WallRow(), "......####.........");
    EXPECT_EQ(Route(Layer::WithoutBarricades), Straight);
}

} // namespace
} // namespace Vantreel
