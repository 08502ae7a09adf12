/*
 * Keeps one set of flag bits per grid cell and answers queries about them; `Init` must run first,
 * since it sizes the array and clears every cell.
 */
#include "game/level/LevelInformationGrid.h"

namespace Vantreel {

void LevelInformationGrid::Init(Vector3 offset, int sizeX, int sizeZ, float cellSizeInMeter) {
    InitBase(offset, sizeX, sizeZ, cellSizeInMeter);
    _InfoFlagsCells.assign(CellCount(), InfoFlags::None);
}

bool LevelInformationGrid::HasFlag(int cellId, InfoFlags flag) const {
    return cellId >= 0 && cellId < std::ssize(_InfoFlagsCells) && HasAnyFlag(_InfoFlagsCells[cellId], flag);
}

bool LevelInformationGrid::HasFlag(int cellX, int cellZ, InfoFlags flag) const {
    // The range check comes first, because an x past the edge could otherwise turn into the id of
    // another cell.
    return Contains(cellX, cellZ) && HasFlag(GetCellId(cellX, cellZ), flag);
}

std::optional<Vector3> LevelInformationGrid::IsPathBlocked(Vector3 start, Vector3 end, InfoFlags flag) const {
    if (HasFlag(start, flag)) {
        return start;
    }
    return CheckLine(start, end, [&](int x, int z) { return !HasFlag(x, z, flag); });
}

} // namespace Vantreel
