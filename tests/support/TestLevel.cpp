/*
 * Turns a drawing into a running level and puts obstacles on it or takes them off. `Uninitialised`
 * splits the rows into lane marks and cells and gives the level a single variation, which the
 * constructor then starts by its id. `RemoveObstacle` works on the current `LevelInstance`, so a
 * level has to be there.
 */
#include "support/TestLevel.h"

namespace Vantreel {

TestLevel::TestLevel(const std::vector<std::string>& rows) : _Level(Uninitialised(rows)) {
    _Level->Init(VariationId);
}

Ref<LevelInstance> TestLevel::Uninitialised(const std::vector<std::string>& rows) {
    std::map<char, Vector3> marks;
    std::vector<std::string> cells;
    int z = static_cast<int>(rows.size());
    for (const std::string& row : rows) {
        // Rows are drawn from the top, so z counts down: of four rows, the first is z 3 and the
        // last z 0.
        --z;
        std::string scaled;
        for (int x = 0; x < std::ssize(row); ++x) {
            const bool isMark = row[x] == 'G' || (row[x] >= '1' && row[x] <= '9');
            if (isMark) {
                marks[row[x]] = At(x, z);
            }
            // Widens each character, and the finished row is then repeated as often. With a factor
            // of 3, "#1" becomes three rows of "###...", the mark itself being open floor.
            scaled.append(PlacementScaleFactor, isMark ? '.' : row[x]);
        }
        cells.insert(cells.end(), PlacementScaleFactor, scaled);
    }

    const auto variation = MakeShared<LevelVariation>(std::string(VariationId));
    variation->Lanes.clear();
    // The map is sorted by character, so '1' is the first lane wherever it is drawn. A digit needs
    // a 'G' in the drawing, or `at` throws.
    for (const auto& [mark, position] : marks) {
        if (mark != 'G') {
            variation->Lanes.push_back({.Start = position, .End = marks.at('G')});
        }
    }

    const Ref<LevelInstance> level = SceneObject::Create("TestLevel")->AddComponent<LevelInstance>();
    level->VerifyStructure = false;
    level->LvlData->SetCells(cells);
    level->LvlData->Variations = {variation};
    return level;
}

Vector3 TestLevel::At(int column, int row) {
    // The half puts the point in the middle of the cell: with a factor of 3, column 1 and row 2
    // give (4.5, 0, 7.5).
    return Vector3(column + 0.5f, 0.0f, row + 0.5f) * PlacementScaleFactor;
}

Ref<Blocker> TestLevel::MakeObstacle(Vector3 position, ELevelLayerMask layers) {
    const Ref<Blocker> obstacle = SceneObject::Create("Obstacle")->AddComponent<Blocker>();
    obstacle->GetTransform().SetPosition(position);
    obstacle->CreateConfig();
    obstacle->Config->LayerMask = layers;
    // Blocks the 3 by 3 cells around the position, which has to be a cell's middle as `At` gives
    // it.
    for (const int z : {-1, 0, 1}) {
        for (const int x : {-1, 0, 1}) {
            obstacle->Config->SetBlocker(x, z, true);
        }
    }
    return obstacle;
}

Ref<Blocker> TestLevel::PlaceObstacle(Vector3 position, ELevelLayerMask layers) {
    const Ref<Blocker> obstacle = MakeObstacle(position, layers);
    obstacle->UpdatePlacedBlocker();
    return obstacle;
}

void TestLevel::RemoveObstacle(Ref<Blocker> obstacle) {
    LevelInstance& level = *LevelInstance::Instance();
    // The level lets go of the blocker before the grids are refreshed, so they are made without
    // it, and the object is destroyed last.
    level.RemoveBlocker(obstacle);
    level.RefreshPlacementGridsIfRequired();
    level.RefreshNavigationGridsIfRequired();
    Destroy(obstacle->GetSceneObject());
}

} // namespace Vantreel
