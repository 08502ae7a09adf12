#pragma once

#include "game/level/GridBase.h"
#include "game/level/LevelTypes.h"

namespace Vantreel {

class NavigationGrid;

/// The footprint of one kind of obstacle, in level cells of its own small grid.
class BlockerConfig final : public DataAsset {
    REFLECTED(BlockerConfig, DataAsset);

public:
    /// The stored form of the two cell lists: X and Z of each cell, at the same index.
    std::vector<int> BlockersX;
    std::vector<int> BlockersZ;
    std::vector<int> OperationAreaX;
    std::vector<int> OperationAreaZ;
    /// The cells that it takes up, unrotated.
    std::vector<CellPos> Blockers;
    /// The cells that must stay free for it to work.
    std::vector<CellPos> OperationAreaBlockers;
    /// The cell that lands on the middle of the object's placement cell, and about which the footprint turns.
    int PivotCellX = 0;
    int PivotCellZ = 0;
    ELevelLayerMask LayerMask = ELevelLayerMask::All;

    bool AffectsLayer(ELevelLayer layer) const { return HasLayer(LayerMask, layer); }
    /// What turns a footprint cell into a level cell, for an object at `position`. Needs a level.
    CellPos GetOffset(Vector3 position) const;

    /// Rotations count clockwise quarter turns, as yaw does.
    std::vector<CellPos> RotateBlockers(std::span<const CellPos> sourceBlockers, int clockRotationCount) const;
    std::vector<CellPos> GetBlockersRotated(int clockRotationCount) const;
    std::vector<CellPos> GetOperationAreaBlockersRotated(int clockRotationCount) const;
    /// From 0 to 3.
    static int ClockwiseToCounterClockwiseRotation(int clockRotationCount);
    /// One, two and three quarter turns counter-clockwise.
    CellPos RotateCC1(CellPos cell) const;
    CellPos RotateCC2(CellPos cell) const { return RotateCC1(RotateCC1(cell)); }
    CellPos RotateCC3(CellPos cell) const { return RotateCC1(RotateCC2(cell)); }

    void SetBlocker(int x, int z, bool blocker);

    /// For tools: on a bare grid, with the pivot on the very cell of `position`.
    bool CanPlaceBlocker(const NavigationGrid& grid, Vector3 position, int clockRotationCount) const;
    bool PlaceBlocker(NavigationGrid& grid, Vector3 position, int clockRotationCount) const;
    void PaintDebug(Vector3 position, int clockRotationCount) const;

    /// From the cell lists to their stored form, and back.
    void OnBeforeSerialize();
    void OnAfterDeserialize();

private:
    CellPos Pivot() const { return {PivotCellX, PivotCellZ}; }
    /// Content may draw the footprint as "Cells"; see docs/levels.md.
    void SetCells(const std::vector<std::string>& rows);
};

} // namespace Vantreel
