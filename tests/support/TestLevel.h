#pragma once

#include "game/building/Blocker.h"
#include "game/level/LevelInstance.h"
#include "game/level/ZombieLane.h"

namespace Vantreel {

/// A running level, drawn with one character for each placement cell of 3 m, the highest z first:
///
///     const TestLevel level({"#######",
///                            "#1.#.G#",
///                            "#.....#",
///                            "#######"});
///
/// The digits are where the lanes start, and all end at the 'G'. The other characters are those of a level's "Cells".
/// The origin is the bottom left corner. Lanes and obstacles cannot use the outermost cells, whatever is drawn there.
class TestLevel {
public:
    static constexpr std::string_view VariationId = "Test";

    explicit TestLevel(const std::vector<std::string>& rows);

    /// The same before `Init`, for a test that adds to the scene or the description first.
    static Ref<LevelInstance> Uninitialised(const std::vector<std::string>& rows);

    /// The middle of a character's cell.
    static Vector3 At(int column, int row);

    /// An obstacle that fills that cell, not yet known to the level.
    static Ref<Blocker> MakeObstacle(Vector3 position, ELevelLayerMask layers = ELevelLayerMask::All);
    /// The same, placed as by the build editor. If the level refuses it, `LastPlacementFailReason` says why.
    static Ref<Blocker> PlaceObstacle(Vector3 position, ELevelLayerMask layers = ELevelLayerMask::All);
    /// Takes it off the level and refreshes the grids, as when a barricade falls.
    static void RemoveObstacle(Ref<Blocker> obstacle);

    LevelInstance* operator->() const { return _Level.operator->(); }

private:
    Ref<LevelInstance> _Level;
};

} // namespace Vantreel
