/*
 * Checks the cell flags of a level from their text form through storage and block queries to the
 * debug model. Text maps are written with the highest z first, while the stored list begins at z =
 * 0 and runs along x. Brushes change the same cells, but through a level instance and its offset.
 */
#include "game/level/LevelData.h"

#include "engine/rendering/MeshRenderer.h"
#include "game/level/LevelInstance.h"
#include "game/level/LevelLogicBrush.h"
#include "support/FrameworkTest.h"

namespace Vantreel {
namespace {

using Flag = LevelData::LevelFlag;
using testing::ElementsAre;

class LevelDataTest : public FrameworkTest {};

TEST_F(LevelDataTest, AMapIsReadFromTheTopAndStoredFromTheBottom) {
    LevelData level;
    level.SetCells({"#P", "O."});
    EXPECT_EQ(level.Data.Get(0, 0), Flag::Hole | Flag::Blocker);
    EXPECT_EQ(level.Data.Get(1, 1), Flag::BlockPlayer | Flag::NoPlace);

    // The obsolete flag has to vanish on saving, so only NoPath is left in the second stored cell.
    level.Data.Set(1, 0, Flag::NoPath | Flag::Obsolete_And_Removed_Goal);
    level.OnBeforeSerialize();
    EXPECT_THAT(level.StoredCells(), ElementsAre(Flag::Hole | Flag::Blocker, Flag::NoPath, Flag::Blocker,
                                                 Flag::BlockPlayer | Flag::NoPlace));

    EXPECT_THROW(level.SetCells({"..", "."}), FormatError);
    EXPECT_THROW(level.SetCells({"?"}), FormatError);
}

TEST_F(LevelDataTest, MissingCellsAreReportedAndFree) {
    LevelData level;
    level.SetCells({"####"});
    level.CellCountZ = 2;
    level.CameraBoundsEnds.resize(3);
    level.OnAfterDeserialize();

    ExpectError("only #4# of its #8# cells");
    EXPECT_EQ(level.Data.Get(3, 0), Flag::Blocker);
    EXPECT_EQ(level.Data.Get(3, 1), Flag::None);
    EXPECT_EQ(level.CameraBoundsEnds.size(), 5u);
}

TEST_F(LevelDataTest, APartlyFilledBlockSeesOnlyItsOwnCells) {
    LevelData level;
    // Block (1, 0) of size 3 begins at x = 3, and only that column exists. Reading on past the
    // row's end would reach the "#" at x = 0 of the next row and report a blocker.
    level.SetCells({"#...", "#..-"});
    EXPECT_TRUE(level.Check(1, 0, Flag::NoPlace, 3));
    EXPECT_FALSE(level.Check(1, 0, Flag::Blocker, 3));
}

TEST_F(LevelDataTest, ABrushReplacesTheFlagsOfTheCellsWhoseCentresItCovers) {
    LevelData& level = *Make<LevelInstance>()->LvlData;
    level.Offset = {100, 0, 0};
    level.Data.Set(10, 10, Flag::NoPath);
    const auto brush = Make<LevelLogicBrush>();
    brush->GetTransform().SetPosition({110.5f, 0, 10.5f});
    brush->SetFlag(Flag::Hole);
    brush->Apply();
    EXPECT_EQ(brush->Cells().size(), 9u);
    EXPECT_EQ(level.Data.Get(10, 10), Flag::Hole | Flag::Blocker);
    EXPECT_EQ(level.Data.Get(12, 10), Flag::None);

    brush->GetTransform().SetEulerAngles({0, 45, 0});
    // The turned strip runs along the diagonal. The centres of its end cells are 1.41 from the
    // middle, within half the length of 1.5; a side neighbour is 0.71 off the axis, beyond half
    // the width of 0.25.
    brush->Size = {0.5f, 3};
    brush->RefreshCells();
    EXPECT_THAT(brush->Cells(), ElementsAre(CellPos(9, 9), CellPos(10, 10), CellPos(11, 11)));

    brush->GetTransform().SetPosition({100.5f, 0, 0.5f});
    // The strip's third cell would be (-1, -1), which is dropped and not clamped onto the rim.
    brush->RefreshCells();
    EXPECT_THAT(brush->Cells(), ElementsAre(CellPos(0, 0), CellPos(1, 1)));
}

TEST_F(LevelDataTest, TheDebugModelHasABoxForEachCellInBlocks) {
    LevelData level;
    level.SetCells({std::string(42, '.') + "#-"});
    const Ref<SceneObject> parent = SceneObject::Create("Model");
    level.CreateDebugMesh(*parent);

    ASSERT_EQ(parent->GetTransform().ChildCount(), 2);
    const Ref<Mesh> mesh = parent->GetTransform().Find("Mesh_1_0")->GetComponent<MeshFilter>()->SharedMesh;
    // A box has 6 sides of 2 triangles with 3 vertices each, none of them shared.
    EXPECT_EQ(mesh->VertexCount(), 2 * 36);
    EXPECT_EQ(mesh->Colors().back(), LevelData::NoPlaceColor);
    EXPECT_NEAR(mesh->GetBounds().Size().y, 1.01f, 1e-4f);
}

} // namespace
} // namespace Vantreel
