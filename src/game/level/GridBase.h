#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The geometry of a grid of square cells on the ground plane. Heights are ignored. A cell's id is `x + z *
/// CellCountX`.
class GridBase {
public:
    /// A column and a row. All arithmetic wraps at 16 bits.
    struct CellPos {
        std::int16_t X = 0;
        std::int16_t Z = 0;

        constexpr CellPos() = default;
        constexpr CellPos(int x, int z) : X(static_cast<std::int16_t>(x)), Z(static_cast<std::int16_t>(z)) {}

        friend constexpr CellPos operator+(CellPos a, CellPos b) { return {a.X + b.X, a.Z + b.Z}; }
        friend constexpr CellPos operator-(CellPos a, CellPos b) { return {a.X - b.X, a.Z - b.Z}; }
        /// The cell of a grid that is `scale` times coarser. Truncates toward zero.
        friend constexpr CellPos operator/(CellPos cell, int scale) { return {cell.X / scale, cell.Z / scale}; }
        friend constexpr bool operator==(CellPos, CellPos) = default;

        constexpr int Dot(CellPos other) const { return static_cast<int>(std::int64_t{X} * other.X + Z * other.Z); }
        constexpr int GetHashCode() const { return X | (Z << 16); }
        std::string ToString() const;
    };

    void InitBase(Vector3 offset, int cellCountX, int cellCountZ, float cellSizeInMeter);

    /// The world position of the low corner of cell (0, 0).
    Vector3 Offset() const { return _Offset; }
    int CellCountX() const { return _CellCountX; }
    int CellCountZ() const { return _CellCountZ; }
    float CellSizeInMeter() const { return _CellSizeInMeter; }
    int CellCount() const { return IsValid() ? _CellCountX * _CellCountZ : 0; }
    bool IsValid() const { return _CellCountX >= 1 && _CellCountZ >= 1 && _CellSizeInMeter > 0.0f; }

    bool Contains(int cellX, int cellZ) const {
        return cellX >= 0 && cellX < _CellCountX && cellZ >= 0 && cellZ < _CellCountZ;
    }
    bool Contains(CellPos cell) const { return Contains(cell.X, cell.Z); }
    /// Cells are truncated toward zero, so a position less than one cell below the origin counts as inside.
    bool IsPositionInGrid(Vector3 position) const;

    CellPos ClampPosition(int cellX, int cellZ) const {
        return {Math::Clamp(cellX, 0, _CellCountX - 1), Math::Clamp(cellZ, 0, _CellCountZ - 1)};
    }

    /// Clamped into the grid.
    CellPos GetCell(Vector3 position) const;
    CellPos GetCell(int cellId) const { return {cellId % _CellCountX, cellId / _CellCountX}; }
    /// Where a position lies in its unclamped cell, as a share of the cell's size; negative below the origin.
    Vector2 GetCellOffset(Vector3 position) const;

    /// All three clamp.
    int GetCellId(int cellX, int cellZ) const { return IdOf(ClampPosition(cellX, cellZ)); }
    int GetCellId(CellPos cell) const { return GetCellId(cell.X, cell.Z); }
    int GetCellId(Vector3 position) const { return IdOf(GetCell(position)); }
    /// The cell of a position, moved one cell inwards when it lies on the border.
    int GetValidTrapCellId(Vector3 position) const;

    /// The centre of a cell. `height` is measured in cells too.
    Vector3 GetCellWorldPos(CellPos cell, float height = 0.0f) const;
    Vector3 GetCellIdWorldPos(int cellId, float height, bool center) const;

    /// Asks `passes(x, z)` for each cell that the segment crosses, also outside the grid. Gives the point at which it
    /// enters the first refused cell, or nothing when all pass.
    template <std::predicate<int, int> CellTest>
    std::optional<Vector3> CheckLine(Vector3 start, Vector3 end, CellTest passes) const {
        LineWalk walk(*this, start, end);
        do {
            if (!passes(walk.CellX(), walk.CellZ())) {
                return walk.EntryPoint();
            }
        } while (walk.Advance());
        return std::nullopt;
    }

    /// Appends the ids of the cells that `CheckLine` visits.
    void GetVisitedCells(std::vector<int>& visitedCells, Vector3 start, Vector3 end) const;

    /// Outlines a cell among the debug lines.
    void DbgPaintCell(CellPos cell, Color color, float seconds = 0.0f) const;

protected:
    /// For a cell that is known to be inside.
    int IdOf(CellPos cell) const { return cell.X + cell.Z * _CellCountX; }

private:
    /// Steps from cell to cell along a segment, in cell units. Through a corner it steps in z first.
    class LineWalk {
    public:
        LineWalk(const GridBase& grid, Vector3 start, Vector3 end);

        int CellX() const { return _X.Cell; }
        int CellZ() const { return _Z.Cell; }
        /// False once a step would pass the last cell's column or row.
        bool Advance();
        Vector3 EntryPoint() const;

    private:
        struct Axis {
            Axis() = default;
            Axis(float from, float to, float direction);

            /// The boundary through which the walk came into the cell.
            float EntryBoundary() const { return static_cast<float>(Cell) + (Direction < 0.0f ? 1.0f : 0.0f); }

            float Origin = 0.0f;
            float Direction = 0.0f;
            int Cell = 0;
            int LastCell = 0;
            /// Distances along the segment: to the next boundary, and between two boundaries.
            float NextCrossing = 0.0f;
            float CrossingInterval = 0.0f;
        };

        const GridBase& _Grid;
        Vector3 _Start;
        Axis _X;
        Axis _Z;
        bool _LastStepWasX = true;
    };

    Vector2 ToCellUnits(Vector3 position) const;

    float _CellSizeInMeter = 1.0f;
    Vector3 _Offset;
    std::int16_t _CellCountX = -1;
    std::int16_t _CellCountZ = -1;
};

using CellPos = GridBase::CellPos;

} // namespace Vantreel
