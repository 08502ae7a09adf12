/*
 * Converts a level's cells between a text map, the stored list _Data and the working grid Data,
 * and can build a coloured debug model of them. SetCells turns the map into _Data and then, as
 * after a load, runs OnAfterDeserialize, which rebuilds Data from it. OnBeforeSerialize goes the
 * other way, and both call FixData to correct the flags in Data. Changes to Data reach _Data only
 * through OnBeforeSerialize, so it has to run before the level is stored or StoredCells is read.
 */
#include "game/level/LevelData.h"

#include "engine/rendering/MeshRenderer.h"
#include "framework/core/Dbg.h"

namespace Vantreel {
namespace {

using LevelFlag = LevelData::LevelFlag;

/// Cells along the edge of one mesh of the debug model, which keeps its vertices below 65536.
constexpr int CellsPerDebugBlock = 42;

LevelFlag FlagsOfSymbol(char symbol) {
    switch (symbol) {
    case '.':
        return LevelFlag::None;
    case '#':
        return LevelFlag::Blocker;
    case 'O':
        return LevelFlag::Hole | LevelFlag::Blocker;
    case 'o':
        return LevelFlag::Hole;
    case '-':
        return LevelFlag::NoPlace;
    case 'P':
        return LevelFlag::BlockPlayer;
    case '~':
        return LevelFlag::NoPath;
    case '=':
        return LevelFlag::NoPath | LevelFlag::NoPlace;
    default:
        // An unknown symbol stops the reading of the map instead of passing as a free cell.
        throw FormatError(Format("'{0}' is no cell of a level", std::string(1, symbol)));
    }
}

void AddCellBox(Geometry& model, Vector3 cellCentre, LevelFlag flags) {
    constexpr float TileHeight = 0.01f;
    // A cell with exactly Blocker or exactly Hole becomes a box 1.01 high, and any other a flat
    // tile of 0.01, even Hole with Blocker. Lifting the centre by half the rise keeps the
    // undersides level.
    const float rise = flags == LevelFlag::Blocker || flags == LevelFlag::Hole ? 1.0f : 0.0f;
    const Vector3 size(1.0f, TileHeight + rise, 1.0f);
    const Vector3 centre = cellCentre + Vector3::Up * (rise * 0.5f);
    const Color color = LevelData::GetFlagColor(flags, 1.0f);

    const Geometry& cube = PrimitiveGeometry(EPrimitive::Cube);
    // AddVertex runs once for each triangle corner, which is 36 times for a cube of 12 triangles.
    // A full block of 42 by 42 cells thus makes 63504 calls, while 43 by 43 would make 66564 and
    // pass the limit.
    for (const int corner : cube.SubMeshes.front()) {
        const Vector3 position = centre + Vector3::Scale(cube.Vertices[corner], size);
        model.SubMeshes.front().push_back(model.AddVertex(position, cube.NormalAt(corner), cube.UvAt(corner), color));
    }
}

Ref<Mesh> CreateBlockMesh(const LevelData& level, int blockX, int blockZ) {
    Geometry model;
    model.SubMeshes.resize(1);
    // The last block is cut off at the level's edge: 100 cells give blocks of 42, 42 and 16.
    const int endX = std::min((blockX + 1) * CellsPerDebugBlock, level.CellCountX);
    const int endZ = std::min((blockZ + 1) * CellsPerDebugBlock, level.CellCountZ);
    for (int z = blockZ * CellsPerDebugBlock; z < endZ; ++z) {
        for (int x = blockX * CellsPerDebugBlock; x < endX; ++x) {
            AddCellBox(model, level.Offset + Vector3(x + 0.5f, 0.0f, z + 0.5f), level.Data.Get(x, z));
        }
    }

    const Ref<Mesh> mesh = Mesh::Create(Format("LevelData-Mesh_{0}_{1}", blockX, blockZ));
    mesh->SetVertices(std::move(model.Vertices));
    mesh->SetNormals(std::move(model.Normals));
    mesh->SetColors(std::move(model.Colors));
    mesh->SetUvs(std::move(model.Uvs));
    mesh->SetTriangles(std::move(model.SubMeshes.front()));
    return mesh;
}

} // namespace

REFLECT(LevelData, type) {
    type.FIELD(Offset).FIELD(CellCountX).FIELD(CellCountZ).FIELD(_Data).FIELD(BorderPenaltyInCellSize);
    type.FIELD(CameraBoundsStarts).FIELD(CameraBoundsEnds).FIELD(Variations).FIELD(PlayerPosition);
    type.Shorthand("Cells", &LevelData::SetCells).AfterLoad(&LevelData::OnAfterDeserialize);
}

Shared<LevelVariation> LevelData::GetVariation(std::string_view id) const {
    // The search dereferences each entry, so Variations must not hold empty pointers.
    const auto found = std::ranges::find(Variations, id, [](const auto& variation) { return variation->VariationId; });
    return found != Variations.end() ? *found : nullptr;
}

void LevelData::GetVariations(std::span<const std::string> ids, std::vector<Shared<LevelVariation>>& result) const {
    for (const std::string& id : ids) {
        result.push_back(GetVariation(id));
    }
}

bool LevelData::Check(int x, int z, LevelFlag flag, int gridScale) const {
    // With a gridScale of 2, coarse cell (3, 1) covers the cells with x 6 to 7 and z 2 to 3. The
    // first match ends the search.
    for (int cellZ = z * gridScale; cellZ < (z + 1) * gridScale; ++cellZ) {
        for (int cellX = x * gridScale; cellX < (x + 1) * gridScale; ++cellX) {
            if (HasFlag(Data.Get(cellX, cellZ), flag)) {
                return true;
            }
        }
    }
    return false;
}

void LevelData::SetCells(const std::vector<std::string>& rows) {
    CellCountX = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    CellCountZ = static_cast<int>(rows.size());
    _Data.clear();
    // The map begins with the highest z but _Data with z 0, so the rows are read from the last to
    // the first.
    for (const std::string& row : rows | std::views::reverse) {
        if (std::ssize(row) != CellCountX) {
            throw FormatError(Format("The row \"{0}\" is not {1} cells long like the first", row, CellCountX));
        }
        std::ranges::transform(row, std::back_inserter(_Data), FlagsOfSymbol);
    }
    // Until this call Data still has its former size and cells.
    OnAfterDeserialize();
}

void LevelData::OnBeforeSerialize() {
    // The corrections are made in Data first, so that the stored cells include them.
    FixData();
    _Data.clear();
    // Going row by row puts cell (x, z) at index x + z * CellCountX, which OnAfterDeserialize
    // takes apart again. With 32 columns, cell (5, 2) is entry 69.
    for (int z = 0; z < CellCountZ; ++z) {
        for (int x = 0; x < CellCountX; ++x) {
            _Data.push_back(Data.Get(x, z));
        }
    }
}

void LevelData::OnAfterDeserialize() {
    Data = CellArray<LevelFlag>(CellCountX, CellCountZ);
    const int cellCount = Data.CountX() * Data.CountZ();
    // Entries beyond the cell count are ignored, and absent ones are added as LevelFlag::None.
    if (std::ssize(_Data) < cellCount) {
        Dbg::Error("The level data holds only {0} of its {1} cells. The rest are free.", _Data.size(), cellCount);
        _Data.resize(cellCount);
    }
    for (int cellId = 0; cellId < cellCount; ++cellId) {
        Data.Set(cellId % CellCountX, cellId / CellCountX, _Data[cellId]);
    }
    FixData();
}

void LevelData::FixData() {
    for (int z = 0; z < Data.CountZ(); ++z) {
        for (int x = 0; x < Data.CountX(); ++x) {
            // Drops the Obsolete_And_Removed_Goal bit and gives each BlockPlayer cell NoPlace as
            // well. A value of 18 (16 + 2) becomes 16 and then 20.
            const LevelFlag flags = Data.Get(x, z) & ~LevelFlag::Obsolete_And_Removed_Goal;
            Data.Set(x, z, HasFlag(flags, LevelFlag::BlockPlayer) ? flags | LevelFlag::NoPlace : flags);
        }
    }
    // Shorter lists are filled up to CameraAreaCount, so that each area has both corners. Longer
    // ones keep their extra entries.
    for (std::vector<Vector3>* corners : {&CameraBoundsStarts, &CameraBoundsEnds}) {
        corners->resize(std::max(corners->size(), CameraAreaCount));
    }
}

void LevelData::Fill(CellArray<LevelFlag>& source, int sourceX, int sourceZ, int width, int height, LevelFlag value) {
    for (int z = 0; z < height; ++z) {
        for (int x = 0; x < width; ++x) {
            source.Set(sourceX + x, sourceZ + z, value);
        }
    }
}

void LevelData::Copy(const CellArray<LevelFlag>& source, int sourceX, int sourceZ, int width, int height,
                     CellArray<LevelFlag>& target, int targetX, int targetZ) {
    // Cells are copied one at a time in ascending order. Within a single array, a target that
    // overlaps the source further along would read cells already overwritten: a shift by one
    // column to the right repeats the first column.
    for (int z = 0; z < height; ++z) {
        for (int x = 0; x < width; ++x) {
            target.Set(targetX + x, targetZ + z, source.Get(sourceX + x, sourceZ + z));
        }
    }
}

Color LevelData::GetFlagColor(LevelFlag flags, float alpha) {
    // The first flag that matches decides, so a cell with both Hole and Blocker gets the colour of
    // a hole.
    const std::pair<LevelFlag, Color> byPrecedence[] = {{LevelFlag::BlockPlayer, BlockPlayerColor},
                                                        {LevelFlag::NoPath, NoPathColor},
                                                        {LevelFlag::NoPlace, NoPlaceColor},
                                                        {LevelFlag::Hole, HoleColor},
                                                        {LevelFlag::Blocker, BlockerColor}};
    for (const auto& [flag, color] : byPrecedence) {
        if (HasFlag(flags, flag)) {
            return color;
        }
    }
    // Flags that match none of the five, such as Obsolete_And_Removed_Goal alone, show as black.
    return flags == LevelFlag::None ? NoneColor : Color::Black.WithAlpha(alpha);
}

void LevelData::SetLogicSquareAlpha(float alpha) {
    // LogicSquareAlpha reads NoneColor alone, so all six have to change together. They are static
    // and shared by all levels.
    for (Color* color : {&NoneColor, &BlockerColor, &NoPlaceColor, &HoleColor, &BlockPlayerColor, &NoPathColor}) {
        color->a = alpha;
    }
}

void LevelData::CreateDebugMesh(SceneObject& parent) const {
    const Ref<Material> material = Material::Plain(Shader::Find("Legacy Shaders/Diffuse"));
    // Blocks start at cells 0, 42, 84 and so on while that start lies inside the level, so a level
    // without cells gets none.
    for (int blockZ = 0; blockZ * CellsPerDebugBlock < CellCountZ; ++blockZ) {
        for (int blockX = 0; blockX * CellsPerDebugBlock < CellCountX; ++blockX) {
            const Ref<SceneObject> block = SceneObject::Create(Format("Mesh_{0}_{1}", blockX, blockZ));
            block->AddComponent<MeshFilter>()->SharedMesh = CreateBlockMesh(*this, blockX, blockZ);
            block->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
            block->GetTransform().SetParent(parent.GetTransform());
        }
    }
}

} // namespace Vantreel
