#pragma once

#include "game/level/CellArray.h"
#include "game/level/LevelVariation.h"

namespace Vantreel {

/// The authored description of a level: its rectangle of flagged cells, its camera areas and its variations.
class LevelData {
    REFLECTED_VALUE(LevelData);

    FLAGS_OF(LevelFlag, std::uint8_t, None = 0, Blocker = 1, Obsolete_And_Removed_Goal = 2, NoPlace = 4, Hole = 8,
             BlockPlayer = 16, NoPath = 32);

    static constexpr int DefaultSize = 32;
    static constexpr float CellSizeInMeter = 1.0f;
    static constexpr std::size_t CameraAreaCount = 5;

    static inline Color NoneColor{0.0f, 0.0f, 0.75f, 0.95f};
    static inline Color BlockerColor{1.0f, 0.0f, 0.0f};
    static inline Color NoPlaceColor{0.5f, 0.5f, 0.5f};
    static inline Color HoleColor{0.937f, 0.349f, 0.482f};
    static inline Color BlockPlayerColor{1.0f, 0.647f, 0.0f};
    static inline Color NoPathColor{0.294f, 0.772f, 0.749f};

    /// The world position of the low corner of cell (0, 0).
    Vector3 Offset;
    int CellCountX = DefaultSize;
    int CellCountZ = DefaultSize;
    /// What a path pays for each cell beside a blocker; 0 turns that off.
    float BorderPenaltyInCellSize = 1.0f;
    /// The low and high corners of the areas in which the camera may move.
    std::vector<Vector3> CameraBoundsStarts = std::vector(CameraAreaCount, Vector3::Zero);
    std::vector<Vector3> CameraBoundsEnds = std::vector(CameraAreaCount, Vector3(10, 0, 10));
    std::vector<Shared<LevelVariation>> Variations;
    /// The working copy of the cells, which brushes paint on. It is not stored.
    CellArray<LevelFlag> Data{DefaultSize, DefaultSize};
    Vector3 PlayerPosition{10, 0, 15};

    /// Empty for an unknown id.
    Shared<LevelVariation> GetVariation(std::string_view id) const;
    /// Appends one entry for each id, an empty one for an unknown id.
    void GetVariations(std::span<const std::string> ids, std::vector<Shared<LevelVariation>>& result) const;

    /// Whether any cell under cell (x, z) of a grid that is `gridScale` times coarser has every bit of `flag`.
    bool Check(int x, int z, LevelFlag flag, int gridScale) const;

    /// Sets the size and the cells from a map, the highest row first; see docs/levels.md. Content calls it "Cells".
    void SetCells(const std::vector<std::string>& rows);

    /// The stored form of the cells, by cell id, and the two ways between it and `Data`.
    std::span<const LevelFlag> StoredCells() const { return _Data; }
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    static void Fill(CellArray<LevelFlag>& source, int sourceX, int sourceZ, int width, int height, LevelFlag value);
    static void Copy(const CellArray<LevelFlag>& source, int sourceX, int sourceZ, int width, int height,
                     CellArray<LevelFlag>& target, int targetX, int targetZ);

    /// `alpha` serves only flags without a colour of their own.
    static Color GetFlagColor(LevelFlag flags, float alpha);
    static float LogicSquareAlpha() { return NoneColor.a; }
    static void SetLogicSquareAlpha(float alpha);

    /// Builds a model of the cells, in their colours, below `parent`.
    void CreateDebugMesh(SceneObject& parent) const;

private:
    void FixData();

    std::vector<LevelFlag> _Data = std::vector<LevelFlag>(DefaultSize * DefaultSize);
};

} // namespace Vantreel
