/*
 * Converts between world positions, cells and cell ids, and walks along a line from cell to cell.
 * InitBase has to set the measures first; ToCellUnits then subtracts the offset and divides by the
 * cell size, and the position queries and LineWalk start from its result. CheckLine drives a
 * LineWalk, in which Advance moves on to the next cell and EntryPoint tells where the line came
 * into it.
 */
#include "game/level/GridBase.h"

#include "engine/rendering/DebugLines.h"

namespace Vantreel {

std::string CellPos::ToString() const {
    return Format("X: {0}, Z: {1}", int{X}, int{Z});
}

void GridBase::InitBase(Vector3 offset, int cellCountX, int cellCountZ, float cellSizeInMeter) {
    _Offset = offset;
    _CellCountX = static_cast<std::int16_t>(cellCountX);
    _CellCountZ = static_cast<std::int16_t>(cellCountZ);
    _CellSizeInMeter = cellSizeInMeter;
}

Vector2 GridBase::ToCellUnits(Vector3 position) const {
    return {(position.x - _Offset.x) / _CellSizeInMeter, (position.z - _Offset.z) / _CellSizeInMeter};
}

bool GridBase::IsPositionInGrid(Vector3 position) const {
    const Vector2 point = ToCellUnits(position);
    return Contains(Math::SaturateToInt(point.x), Math::SaturateToInt(point.y));
}

CellPos GridBase::GetCell(Vector3 position) const {
    const Vector2 point = ToCellUnits(position);
    return ClampPosition(Math::SaturateToInt(point.x), Math::SaturateToInt(point.y));
}

Vector2 GridBase::GetCellOffset(Vector3 position) const {
    const Vector2 point = ToCellUnits(position);
    return {point.x - std::trunc(point.x), point.y - std::trunc(point.y)};
}

int GridBase::GetValidTrapCellId(Vector3 position) const {
    const CellPos cell = GetCell(position);
    // In a grid 10 cells wide, column 0 becomes 1 and column 9 becomes 8. The range needs at least
    // three cells along each axis.
    return GetCellId(Math::Clamp<int>(cell.X, 1, _CellCountX - 2), Math::Clamp<int>(cell.Z, 1, _CellCountZ - 2));
}

Vector3 GridBase::GetCellWorldPos(CellPos cell, float height) const {
    return _Offset + Vector3(cell.X + 0.5f, height, cell.Z + 0.5f) * _CellSizeInMeter;
}

Vector3 GridBase::GetCellIdWorldPos(int cellId, float height, bool center) const {
    const CellPos cell = GetCell(cellId);
    return center ? GetCellWorldPos(cell, height) : _Offset + Vector3(cell.X, height, cell.Z) * _CellSizeInMeter;
}

void GridBase::GetVisitedCells(std::vector<int>& visitedCells, Vector3 start, Vector3 end) const {
    // Accepting each cell makes the walk run to its end.
    CheckLine(start, end, [&](int x, int z) {
        visitedCells.push_back(x + z * _CellCountX);
        return true;
    });
}

void GridBase::DbgPaintCell(CellPos cell, Color color, float seconds) const {
    constexpr float OutlineShare = 0.9f;
    const Vector3 centre = GetCellWorldPos(cell);
    Vector3 corner = Vector3(0.5f, 0.0f, 0.5f) * (OutlineShare * _CellSizeInMeter);
    for (int side = 0; side < 4; ++side) {
        // A quarter turn takes (x, z) to (z, -x), so four sides lead back to the first corner.
        const Vector3 next(corner.z, 0.0f, -corner.x);
        DebugLines::Draw(centre + corner, centre + next, color, seconds, false);
        corner = next;
    }
}

GridBase::LineWalk::Axis::Axis(float from, float to, float direction)
    : Origin(from),
      Direction(direction),
      Cell(Math::SaturateToInt(from)),
      LastCell(Math::SaturateToInt(to)),
      NextCrossing(Math::Infinity),
      CrossingInterval(Math::Infinity) {
    if (direction != 0.0f) {
        // From 2.25 with direction 0.5 the next boundary is 3, at distance 0.75 / 0.5 = 1.5, and
        // further ones follow every 2. An axis without movement keeps its infinite distance, so a
        // moving axis is always nearer.
        NextCrossing = (static_cast<float>(Cell) + (direction > 0.0f ? 1.0f : 0.0f) - from) / direction;
        CrossingInterval = 1.0f / std::abs(direction);
    }
}

GridBase::LineWalk::LineWalk(const GridBase& grid, Vector3 start, Vector3 end) : _Grid(grid), _Start(start) {
    const Vector2 from = grid.ToCellUnits(start);
    const Vector2 to = grid.ToCellUnits(end);
    const float length = Vector2::Distance(from, to);
    if (length > 0.0f && std::isfinite(length)) {
        _X = Axis(from.x, to.x, (to.x - from.x) / length);
        _Z = Axis(from.y, to.y, (to.y - from.y) / length);
    } else {
        // A segment without a usable length starts and ends in the same cell, so Advance returns
        // false at once.
        _X = Axis(from.x, from.x, 0.0f);
        _Z = Axis(from.y, from.y, 0.0f);
    }
}

bool GridBase::LineWalk::Advance() {
    _LastStepWasX = _X.NextCrossing < _Z.NextCrossing;
    Axis& axis = _LastStepWasX ? _X : _Z;
    // The walk ends when the axis due for a step is already in its last cell, since the other
    // axis's next boundary is no nearer.
    if (axis.Cell == axis.LastCell) {
        return false;
    }
    axis.Cell += axis.Direction < 0.0f ? -1 : 1;
    axis.NextCrossing += axis.CrossingInterval;
    return true;
}

Vector3 GridBase::LineWalk::EntryPoint() const {
    const Axis& crossed = _LastStepWasX ? _X : _Z;
    const Axis& other = _LastStepWasX ? _Z : _X;
    // This is the case when the start cell is refused on a line that does not move in x. There is
    // no boundary to compute then, and the division below would be by zero.
    if (crossed.Direction == 0.0f) {
        return _Start;
    }
    const float boundary = crossed.EntryBoundary();
    // Follows the line to the boundary. From (0.5, 0.5) with direction (0.8, 0.6), the boundary x
    // = 1 is met at z = 0.5 + 0.6 * 0.5 / 0.8 = 0.875.
    const float beside = other.Origin + other.Direction * (boundary - crossed.Origin) / crossed.Direction;
    const Vector3 point = _LastStepWasX ? Vector3(boundary, 0.0f, beside) : Vector3(beside, 0.0f, boundary);
    // The height is that of the grid's offset, not that of the segment.
    return _Grid._Offset + point * _Grid._CellSizeInMeter;
}

} // namespace Vantreel
