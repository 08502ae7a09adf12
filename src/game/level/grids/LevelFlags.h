#pragma once

#include "game/level/GridBase.h"

namespace Vantreel {

/// Remembers, with one bit for each lane, which cells the lanes ran through before anything was built.
class LevelFlags final : public GridBase {
public:
    FLAGS_OF(Flags, std::uint8_t, None = 0, InitialLane0 = 1, InitialLane1 = 2, InitialLane2 = 4, InitialLane3 = 8,
             InitialLane4 = 16, InitialLane5 = 32, InitialLane6 = 64, InitialLane7 = 128, AnyInitialLane = 255);

    /// `None` for a lane beyond the eighth.
    static constexpr Flags InitialLane(int laneId) { return laneId < 8 ? Flags(1 << laneId) : Flags::None; }

    LevelFlags() = default;
    explicit LevelFlags(const GridBase& geometry) : GridBase(geometry), _Cells(CellCount()) {}

    void ClearFlags() { std::ranges::fill(_Cells, Flags::None); }
    bool CheckFlag(int cellId, Flags flag) const { return HasFlag(_Cells.at(cellId), flag); }
    bool CheckFlagAny(int cellId, Flags flag) const { return HasAnyFlag(_Cells.at(cellId), flag); }

    void SetFlag(int cellId, Flags flag, bool enable) {
        Flags& cell = _Cells.at(cellId);
        cell = enable ? cell | flag : cell & ~flag;
    }

private:
    std::vector<Flags> _Cells;
};

} // namespace Vantreel
