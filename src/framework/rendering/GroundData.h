#pragma once

#include "framework/rendering/GroundTextureSetting.h"

namespace Vantreel {

/// The painted ground of a level, cell by cell, as authoring tools keep it. The running game draws the level's meshes.
/// Coordinates outside the grid throw.
class GroundData {
    REFLECTED_VALUE(GroundData);

    /// The ground type of a hole; as a variation, "keep" or "any"; as a count, "no such collection".
    static constexpr int None = -1;
    static constexpr int FullMask = 0b1111;
    static constexpr float CellSizeInMeter = 1.5f;

    /// How far the corners in `UVMap` lie inside their quarters of the mask atlas.
    static constexpr float offset = 0.0625f;

    /// For each mask orientation, the texture coordinates of the four corners.
    static const std::array<std::array<Vector2, 4>, FullMask + 1> UVMap;

    /// Two ground types blended through a mask. The lower type is the base, A, and the higher the overlay, B.
    struct GroundCell {
        REFLECTED_VALUE(GroundCell);

        int GroundAType = 0;
        int GroundAVariation = 0;
        int GroundBType = 0;
        int GroundBVariation = 0;
        int MaskType = 0;
        int MaskVariation = 0;

        /// One bit for each side on which the overlay shows.
        int MaskOrientation = 0;

        /// Quarter turns.
        int GroundOrientation = 0;
        bool GroundFlipped = false;

        bool IsDeleted() const { return GroundAType == None; }
    };

    /// Row by row.
    std::vector<GroundCell> Cells;
    int CellCountX = 0;
    int CellCountZ = 0;
    int DeletedCells = 0;

    Ref<GroundTextureSetting> GroundSetting;

    /// The setting's ground types and its hash as they were when the cells were last saved.
    std::vector<std::string> GroundSettingNames;
    int UsedGroundSettingUvHash = 0;

    GroundData() = default;
    GroundData(int cellCountX, int cellCountZ);

    static void FillArrayWithValidData(std::span<GroundCell> cells);

    /// Copies as much as fits both grids, for resizing.
    static void Copy(const std::vector<GroundCell>& source, int sourceX, int sourceZ, int oldWidth, int oldHeight,
                     int newWidth, int newHeight, std::vector<GroundCell>& target, int targetX, int targetZ);

    /// A variation below `maxTextures`: the one asked for, or a random one for a negative index.
    static int Variate(int maxTextures, int variationIndex);

    static int GetCollectionCount(std::span<const GroundTextureCollection> collections, int index);
    int GetGroundCollectionCountForIndex(int texIdx) const;
    int GetMaskCollectionCountForIndex(int maskIdx) const;

    void SetCells(std::vector<GroundCell> cells);

    /// Paints a whole cell with one type, or deletes it.
    void SetCellAt(int x, int z, int texIdx, int texCount, int variation);

    // These leave a deleted cell alone.
    /// Lets a type reach into the cell from the sides in `maskOrientation`.
    void SetTransition(int x, int z, int texIdx, int texCount, int maskIdx, int maskCount, int maskOrientation);
    void SetVariation(int x, int z, int variation);
    void Rotate(int x, int z);
    void Flip(int x, int z);

    /// Whether the setting still has the ground types that the cells were saved with. The first keeps its answer.
    bool GroundSettingsInSync();
    bool CheckIfGroundSettingsInSync();

    void InitGroundSettingNames();
    void OnBeforeSerialize() { InitGroundSettingNames(); }

private:
    GroundCell& CellAt(int x, int z);

    std::optional<bool> _InSync;
};

} // namespace Vantreel
