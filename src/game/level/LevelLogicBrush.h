#pragma once

#include "game/level/GridBase.h"
#include "game/level/LevelData.h"

namespace Vantreel {

/// A rectangle in the scene that paints a flag on the level cells whose centres it covers.
class LevelLogicBrush final : public SceneBehaviour {
    REFLECTED(LevelLogicBrush, SceneBehaviour);

public:
    /// Metres along the object's own x and z.
    Vector2 Size{3, 3};
    LevelData::LevelFlag Flag = LevelData::LevelFlag::None;

    void SetFlag(LevelData::LevelFlag newFlag) { Flag = newFlag; }

    /// As of the last refresh.
    std::span<const CellPos> Cells() const { return _Cells; }
    void RefreshCells();

    /// Replaces the flags of the covered cells in the level's description. The grids are not refreshed.
    void Apply();

private:
    std::vector<CellPos> _Cells;
};

} // namespace Vantreel
