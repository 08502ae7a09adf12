#pragma once

#include "game/level/GridBase.h"

namespace Vantreel {

/// Tells which cells are holes, closed to the player or shunned by paths. A cell outside the grid has no flags.
class LevelInformationGrid final : public GridBase {
public:
    FLAGS_OF(InfoFlags, std::uint16_t, None = 0, Hole = 1, BlockPlayer = 2, NoPath = 4);

    void Init(Vector3 offset, int sizeX, int sizeZ, float cellSizeInMeter);

    void ClearFlag(int cellId) { _InfoFlagsCells.at(cellId) = InfoFlags::None; }
    void AddFlag(int cellId, InfoFlags flag) { _InfoFlagsCells.at(cellId) |= flag; }

    /// Any one bit of `flag` will do. A position is clamped into the grid.
    bool HasFlag(int cellId, InfoFlags flag) const;
    bool HasFlag(int cellX, int cellZ, InfoFlags flag) const;
    bool HasFlag(Vector3 position, InfoFlags flag) const { return HasFlag(GetCellId(position), flag); }

    /// Where the segment first meets a cell with any bit of `flag`.
    std::optional<Vector3> IsPathBlocked(Vector3 start, Vector3 end, InfoFlags flag) const;

private:
    std::vector<InfoFlags> _InfoFlagsCells;
};

} // namespace Vantreel
