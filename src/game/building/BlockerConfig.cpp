/*
 * Keeps an obstacle's footprint as cells around a pivot, and turns, stores, tests and paints it.
 * The cells come from paired X and Z lists or from drawn text rows, and both routes fill Blockers
 * and OperationAreaBlockers. The rotation methods turn copies in footprint coordinates; adding the
 * object's cell minus the pivot then gives cells of the level or grid. GetOffset and PaintDebug
 * need a LevelInstance, while the placing methods work on the grid they are given.
 */
#include "game/building/BlockerConfig.h"

#include "framework/core/Dbg.h"
#include "framework/util/ZzzVantreelExtensions.h"
#include "game/level/LevelInstance.h"

namespace Vantreel {
namespace {

constexpr int QuarterTurns = 4;

void StoreCells(std::span<const CellPos> cells, std::vector<int>& xs, std::vector<int>& zs) {
    xs.clear();
    zs.clear();
    for (const CellPos cell : cells) {
        xs.push_back(cell.X);
        zs.push_back(cell.Z);
    }
}

/// A pair of lists of different lengths is damaged: only the cells that have both coordinates are kept.
std::vector<CellPos> RestoreCells(const BlockerConfig& config, std::string_view list, std::span<const int> xs,
                                  std::span<const int> zs) {
    // The shorter list sets the count, so 5 X and 3 Z give 3 cells and neither list is read past
    // its end.
    const std::size_t count = std::min(xs.size(), zs.size());
    if (xs.size() != zs.size()) {
        Dbg::Error("BlockerConfig {0}: {1} has {2} X but {3} Z; only {4} cells are read", config.Name(), list,
                   xs.size(), zs.size(), count);
    }
    std::vector<CellPos> cells;
    for (std::size_t index = 0; index < count; ++index) {
        cells.emplace_back(xs[index], zs[index]);
    }
    return cells;
}

} // namespace

// Only the number lists are registered, not the two cell lists. A change to the cells, by
// SetBlocker for instance, reaches the stored form only through OnBeforeSerialize.
REFLECT(BlockerConfig, type) {
    type.FIELD(BlockersX).FIELD(BlockersZ).FIELD(OperationAreaX).FIELD(OperationAreaZ);
    type.FIELD(PivotCellX).FIELD(PivotCellZ).FIELD(LayerMask);
    type.Shorthand("Cells", &BlockerConfig::SetCells).AfterLoad(&BlockerConfig::OnAfterDeserialize);
}

void BlockerConfig::OnBeforeSerialize() {
    StoreCells(Blockers, BlockersX, BlockersZ);
    StoreCells(OperationAreaBlockers, OperationAreaX, OperationAreaZ);
}

void BlockerConfig::OnAfterDeserialize() {
    Blockers = RestoreCells(*this, "Blockers", BlockersX, BlockersZ);
    OperationAreaBlockers = RestoreCells(*this, "OperationArea", OperationAreaX, OperationAreaZ);
}

void BlockerConfig::SetCells(const std::vector<std::string>& rows) {
    Blockers.clear();
    OperationAreaBlockers.clear();
    for (int z = 0; z < std::ssize(rows); ++z) {
        // The drawing has its highest Z on top, so rows are read from the last one up. The rows
        // "#." and "+#" give blockers (1, 0) and (0, 1) and the operation cell (0, 0).
        const std::string& row = rows.rbegin()[z];
        for (int x = 0; x < std::ssize(row); ++x) {
            if (row[x] == '#') {
                Blockers.emplace_back(x, z);
            } else if (row[x] == '+') {
                OperationAreaBlockers.emplace_back(x, z);
            } else if (row[x] != '.') {
                throw FormatError(Format("'{0}' is no cell of a footprint", row.substr(x, 1)));
            }
        }
    }
    // OnAfterDeserialize rebuilds the cells from the number lists, so drawn cells that were not
    // stored here would be lost when it runs.
    OnBeforeSerialize();
}

// With the object on level cell (12, 7) and the pivot at (1, 1), the offset is (11, 6), which puts
// the pivot back on (12, 7).
CellPos BlockerConfig::GetOffset(Vector3 position) const {
    const LevelInstance& level = *LevelInstance::Instance();
    return level.GetCell(level.SnapToPlacementGrid(position, true)) - Pivot();
}

int BlockerConfig::ClockwiseToCounterClockwiseRotation(int clockRotationCount) {
    // The inner remainder allows any count, even a negative one, and the outer one turns 4 into 0:
    // 1 gives 3, 0 gives 0, and -1 gives 5 and then 1.
    return (QuarterTurns - clockRotationCount % QuarterTurns) % QuarterTurns;
}

// About a pivot at (1, 1), the cell (3, 1) lies at (2, 0), turns to (0, 2) and ends at (1, 3).
CellPos BlockerConfig::RotateCC1(CellPos cell) const {
    const CellPos fromPivot = cell - Pivot();
    return Pivot() + CellPos(-fromPivot.Z, fromPivot.X);
}

std::vector<CellPos> BlockerConfig::RotateBlockers(std::span<const CellPos> sourceBlockers,
                                                   int clockRotationCount) const {
    std::vector<CellPos> cells(sourceBlockers.begin(), sourceBlockers.end());
    for (int turns = ClockwiseToCounterClockwiseRotation(clockRotationCount); turns > 0; --turns) {
        for (CellPos& cell : cells) {
            cell = RotateCC1(cell);
        }
    }
    return cells;
}

std::vector<CellPos> BlockerConfig::GetBlockersRotated(int clockRotationCount) const {
    return RotateBlockers(Blockers, clockRotationCount);
}

std::vector<CellPos> BlockerConfig::GetOperationAreaBlockersRotated(int clockRotationCount) const {
    return RotateBlockers(OperationAreaBlockers, clockRotationCount);
}

void BlockerConfig::SetBlocker(int x, int z, bool blocker) {
    const CellPos cell(x, z);
    // Adding looks for the cell first, so setting it twice does not store it twice. Removing may
    // change the order of the others.
    if (!blocker) {
        ZzzVantreelExtensions::RemoveUnordered(Blockers, cell);
    } else if (std::ranges::find(Blockers, cell) == Blockers.end()) {
        Blockers.push_back(cell);
    }
}

// Tests Blockers alone and ignores the operation area. An empty footprint fits anywhere.
bool BlockerConfig::CanPlaceBlocker(const NavigationGrid& grid, Vector3 position, int clockRotationCount) const {
    const CellPos offset = grid.GetCell(position) - Pivot();
    return std::ranges::none_of(GetBlockersRotated(clockRotationCount),
                                [&](CellPos cell) { return grid.IsBlocked(cell + offset); });
}

bool BlockerConfig::PlaceBlocker(NavigationGrid& grid, Vector3 position, int clockRotationCount) const {
    if (!CanPlaceBlocker(grid, position, clockRotationCount)) {
        return false;
    }
    // Reached only when all cells are free, so a refused placement leaves the grid as it was.
    grid.PlaceBlockers(grid.GetCell(position) - Pivot(), GetBlockersRotated(clockRotationCount), 1);
    return true;
}

void BlockerConfig::PaintDebug(Vector3 position, int clockRotationCount) const {
    constexpr std::array<Color, QuarterTurns> ColorByRotation{Color::Red, Color::Green, Color::Blue, Color::Yellow};
    // The colour goes by counter-clockwise turns: one clockwise turn is index 3, yellow, and three
    // are index 1, green.
    const Color color = ColorByRotation[ClockwiseToCounterClockwiseRotation(clockRotationCount)];
    const LevelInstance& level = *LevelInstance::Instance();
    for (const CellPos cell : GetBlockersRotated(clockRotationCount)) {
        level.DbgPaintCell(level.GetCell(position) + cell - Pivot(), color, 0.0f);
    }
}

} // namespace Vantreel
