/*
 * Exercises a grid of ground cells together with the texture setting it refers to. Cells lie row
 * by row, at index x + y * width, and edits must keep the count of deleted cells in step with
 * them. A changed setting is noticed through a hash and through names stored on serialization.
 */
#include "framework/rendering/GroundData.h"

#include "support/FrameworkTest.h"

namespace Vantreel {
namespace {

using GroundDataTest = FrameworkTest;

TEST_F(GroundDataTest, DeletedCellsAreCountedOnceAndIgnoreAllButPainting) {
    GroundData ground(4, 3);
    ground.SetCellAt(1, 2, -1, 0, -1);
    ground.SetCellAt(1, 2, -1, 0, -1);
    ground.Rotate(1, 2);
    ground.SetTransition(1, 2, 3, 1, 0, 1, 0b0001);
    EXPECT_EQ(ground.DeletedCells, 1);
    EXPECT_EQ(ground.Cells[9].GroundOrientation + ground.Cells[9].MaskOrientation, 0);

    std::vector<GroundData::GroundCell> resized(6 * 2);
    // Row 1 of the source lands in row 0 and columns move right by 2, so the deleted cell (1, 2)
    // arrives at (3, 1), which is index 3 + 1 * 6 = 9 again.
    GroundData::Copy(ground.Cells, 0, 1, 4, 3, 6, 2, resized, 2, 0);
    GroundData smaller(6, 2);
    smaller.SetCells(resized);
    EXPECT_EQ(smaller.DeletedCells, 1);
    EXPECT_TRUE(smaller.Cells[9].IsDeleted());

    ground.SetCellAt(1, 2, 2, 3, 7);
    EXPECT_EQ(ground.DeletedCells, 0);
    EXPECT_EQ(ground.Cells[9].GroundBVariation, 1);
    EXPECT_THROW(ground.Flip(4, 0), OutOfRangeError);
}

TEST_F(GroundDataTest, TheLowerTypeBecomesTheBaseAndAFullMaskFolds) {
    const struct {
        int Type;
        int Sides;
        std::array<int, 3> BaseOverlayMask;
    } cases[] = {
        {5, 0b0011, {2, 5, 0b0011}}, {1, 0b0011, {1, 2, 0b1100}}, {5, 0b1111, {5, 5, 0}}, {1, 0b1111, {1, 1, 0}}};
    for (const auto& [type, sides, expected] : cases) {
        GroundData ground(1, 1);
        ground.SetCellAt(0, 0, 2, 0, -1);
        // Type 1 is lower than the existing 2, so it becomes the base and the mask is inverted
        // within four bits, 0b0011 to 0b1100. A full mask leaves one type and mask 0.
        ground.SetTransition(0, 0, type, 1, 0, 1, sides);
        const GroundData::GroundCell& cell = ground.Cells[0];
        EXPECT_EQ((std::array{cell.GroundAType, cell.GroundBType, cell.MaskOrientation}), expected);
    }
}

TEST_F(GroundDataTest, TheHashAndTheStoredNamesTellOfAChangedSetting) {
    GroundData ground(1, 1);
    ground.GroundSetting = DataAsset::Create<GroundTextureSetting>();
    GroundTextureSetting& setting = *ground.GroundSetting;
    EXPECT_EQ(setting.GetUvHash(), 4757297);
    setting.GroundTextureCollections = {{.Name = "Grass"}};
    EXPECT_EQ(setting.GetUvHash(), 109417831);
    setting.UVFactor = {1, 1};
    // 0x3F800000 is the bit pattern of 1.0f and 0xFE000000 the same shifted left by two; the
    // unsigned sum wraps before the cast.
    EXPECT_EQ(setting.GetUvHash(), static_cast<int>(109417831u + 23u * 12167u * (0x3F800000u ^ 0xFE000000u)));

    ground.OnBeforeSerialize();
    EXPECT_TRUE(ground.GroundSettingsInSync());
    setting.GroundTextureCollections[0].Name = "grass";
    // The rename does not show here; it takes the comparison of the next line, which is sensitive
    // to case.
    EXPECT_TRUE(ground.GroundSettingsInSync());
    EXPECT_FALSE(ground.CheckIfGroundSettingsInSync());
}

} // namespace
} // namespace Vantreel
