#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// One value for each cell of a rectangle, stored row by row.
template <class T>
class CellArray {
public:
    CellArray() = default;
    CellArray(int countX, int countZ)
        : _CountX(std::max(countX, 0)), _CountZ(std::max(countZ, 0)), _Cells(std::size_t(_CountX) * _CountZ) {}

    int CountX() const { return _CountX; }
    int CountZ() const { return _CountZ; }
    bool Contains(int x, int z) const { return x >= 0 && x < _CountX && z >= 0 && z < _CountZ; }

    /// A cell outside has the default value.
    T Get(int x, int z) const { return Contains(x, z) ? _Cells[x + z * _CountX] : T(); }

    /// A cell outside is left out.
    void Set(int x, int z, T value) {
        if (Contains(x, z)) {
            _Cells[x + z * _CountX] = value;
        }
    }

private:
    int _CountX = 0;
    int _CountZ = 0;
    std::vector<T> _Cells;
};

} // namespace Vantreel
