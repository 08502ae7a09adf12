/*
 * Weak definitions of the GridBase methods that are neither inline nor part of LineWalk. Each
 * hands its name to NotBuiltYet and, where a result is due, returns an empty value; an ordinary
 * definition in the same link is preferred. Code that calls CheckLine still needs the LineWalk
 * definitions from GridBase.cpp.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/level/GridBase.h"

namespace Vantreel {

[[gnu::weak]] auto GridBase::CellPos::ToString() const -> std::string {
    NotBuiltYet("GridBase::CellPos::ToString");
    return {};
}

[[gnu::weak]] void GridBase::InitBase(Vector3, int, int, float) {
    NotBuiltYet("GridBase::InitBase");
}

[[gnu::weak]] auto GridBase::IsPositionInGrid(Vector3) const -> bool {
    NotBuiltYet("GridBase::IsPositionInGrid");
    return {};
}

[[gnu::weak]] auto GridBase::GetCell(Vector3) const -> CellPos {
    NotBuiltYet("GridBase::GetCell");
    // This is cell (0, 0), which looks like a true answer to the caller.
    return {};
}

[[gnu::weak]] auto GridBase::GetCellOffset(Vector3) const -> Vector2 {
    NotBuiltYet("GridBase::GetCellOffset");
    return {};
}

[[gnu::weak]] auto GridBase::GetValidTrapCellId(Vector3) const -> int {
    NotBuiltYet("GridBase::GetValidTrapCellId");
    return {};
}

[[gnu::weak]] auto GridBase::GetCellWorldPos(CellPos, float) const -> Vector3 {
    NotBuiltYet("GridBase::GetCellWorldPos");
    return {};
}

[[gnu::weak]] auto GridBase::GetCellIdWorldPos(int, float, bool) const -> Vector3 {
    NotBuiltYet("GridBase::GetCellIdWorldPos");
    return {};
}

[[gnu::weak]] void GridBase::GetVisitedCells(std::vector<int>&, Vector3, Vector3) const {
    // The caller's list keeps what it had, as nothing is appended.
    NotBuiltYet("GridBase::GetVisitedCells");
}

[[gnu::weak]] void GridBase::DbgPaintCell(CellPos, Color, float) const {
    NotBuiltYet("GridBase::DbgPaintCell");
}

[[gnu::weak]] auto GridBase::ToCellUnits(Vector3) const -> Vector2 {
    NotBuiltYet("GridBase::ToCellUnits");
    return {};
}

} // namespace Vantreel
