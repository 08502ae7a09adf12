/*
 * Edits a grid of ground cells, stored row after row along x. A cell has a base texture type, an
 * overlay type and a bit mask that tells where the overlay shows. Painting sets a uniform cell,
 * while a transition puts a second type into part of it, with the lower type as the base. These
 * edits go through `CellAt` for the bounds check, and `DeletedCells` has to follow whatever
 * deletes or restores a cell. The names of the texture collections are kept beside the cells to
 * tell whether the ground setting still matches.
 */
#include "framework/rendering/GroundData.h"

#include "engine/math/Random.h"

namespace Vantreel {
namespace {

using GroundCell = GroundData::GroundCell;

constexpr int QuarterTurns = 4;

/// The inset edges of the mask atlas's quarters, in ascending order.
constexpr float A = GroundData::offset;
constexpr float B = 0.5f - GroundData::offset;
constexpr float C = 0.5f + GroundData::offset;
constexpr float D = 1.0f - GroundData::offset;

/// Leaves the variation as it is when the count is unknown.
int Wrapped(int variation, int count) {
    // With three textures, variation 7 becomes 1. The test also avoids a division by zero.
    return count > 0 ? variation % count : variation;
}

void Straighten(GroundCell& cell) {
    cell.GroundOrientation = 0;
    cell.GroundFlipped = false;
}

/// Makes a lower type the base; the old base becomes the overlay, and shows where it did.
void PushUnder(GroundCell& cell, int type, int textureCount) {
    // Pushing type 1 under a uniform cell of type 3 gives base 1, overlay 3 and a full mask, so
    // the cell looks the same until mask bits are cleared. An earlier overlay is dropped, and the
    // new base shows in its place.
    cell.GroundBType = std::exchange(cell.GroundAType, type);
    cell.GroundAVariation = Wrapped(cell.GroundAVariation, textureCount);
    cell.MaskOrientation = ~cell.MaskOrientation & GroundData::FullMask;
}

/// A cell in which only one layer shows has just that one.
void Fold(GroundCell& cell) {
    // A full mask hides the base, so the overlay takes its place. Either way the cell ends with
    // two equal types and an empty mask, the same form that `SetCellAt` leaves.
    if (cell.MaskOrientation == GroundData::FullMask) {
        cell.GroundAType = cell.GroundBType;
        cell.MaskOrientation = 0;
    } else if (cell.MaskOrientation == 0) {
        cell.GroundBType = cell.GroundAType;
    }
}

} // namespace

REFLECT(GroundData::GroundCell, type) {
    type.FIELD(GroundAType).FIELD(GroundAVariation).FIELD(GroundBType).FIELD(GroundBVariation);
    type.FIELD(MaskType).FIELD(MaskVariation).FIELD(MaskOrientation).FIELD(GroundOrientation).FIELD(GroundFlipped);
}

REFLECT(GroundData, type) {
    type.FIELD(Cells).FIELD(CellCountX).FIELD(CellCountZ).FIELD(DeletedCells);
    type.FIELD(GroundSetting).FIELD(GroundSettingNames).FIELD(UsedGroundSettingUvHash);
}

// One row of four corner coordinates for each mask value. The rows for 0 and 15 collapse to a
// single point. The others use one quarter of the atlas in four turns or, for the diagonals, two:
// one set bit (1, 2, 4, 8), two neighbouring bits (3, 5, 10, 12), two diagonal bits (6, 9) and
// three bits (7, 11, 13, 14).
const std::array<std::array<Vector2, 4>, GroundData::FullMask + 1> GroundData::UVMap{{
    {{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}}},
    {{{A, D}, {A, C}, {B, D}, {B, C}}},
    {{{A, C}, {B, C}, {A, D}, {B, D}}},
    {{{C, B}, {D, B}, {C, A}, {D, A}}},
    {{{B, D}, {A, D}, {B, C}, {A, C}}},
    {{{D, A}, {D, B}, {C, A}, {C, B}}},
    {{{D, C}, {D, D}, {C, C}, {C, D}}},
    {{{B, A}, {B, B}, {A, A}, {A, B}}},
    {{{B, C}, {B, D}, {A, C}, {A, D}}},
    {{{C, C}, {D, C}, {C, D}, {D, D}}},
    {{{C, B}, {C, A}, {D, B}, {D, A}}},
    {{{B, B}, {A, B}, {B, A}, {A, A}}},
    {{{D, A}, {C, A}, {D, B}, {C, B}}},
    {{{A, A}, {B, A}, {A, B}, {B, B}}},
    {{{A, B}, {A, A}, {B, B}, {B, A}}},
    {{{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}}},
}};

GroundData::GroundData(int cellCountX, int cellCountZ)
    : Cells(static_cast<std::size_t>(cellCountX * cellCountZ)), CellCountX(cellCountX), CellCountZ(cellCountZ) {}

void GroundData::FillArrayWithValidData(std::span<GroundCell> cells) {
    std::ranges::fill(cells, GroundCell());
}

void GroundData::Copy(const std::vector<GroundCell>& source, int sourceX, int sourceZ, int oldWidth, int oldHeight,
                      int newWidth, int newHeight, std::vector<GroundCell>& target, int targetX, int targetZ) {
    // Clipped to what both grids have left: from column 2 of an 8 wide source into a 5 wide
    // target, min(6, 5) = 5 columns are copied. Nothing is copied if no room is left.
    const int width = std::min(oldWidth - sourceX, newWidth - targetX);
    const int height = std::min(oldHeight - sourceZ, newHeight - targetZ);
    for (int z = 0; z < height; ++z) {
        for (int x = 0; x < width; ++x) {
            target.at(targetX + x + (targetZ + z) * newWidth) = source.at(sourceX + x + (sourceZ + z) * oldWidth);
        }
    }
}

int GroundData::Variate(int maxTextures, int variationIndex) {
    // A negative index asks for a random variation; one that is too high is cut to the last,
    // unlike in `Wrapped`.
    return variationIndex < 0 ? GlobalRandom::Range(0, maxTextures) : std::min(maxTextures - 1, variationIndex);
}

int GroundData::GetCollectionCount(std::span<const GroundTextureCollection> collections, int index) {
    return index >= 0 && index < std::ssize(collections) ? static_cast<int>(collections[index].Textures.size()) : None;
}

int GroundData::GetGroundCollectionCountForIndex(int texIdx) const {
    return GroundSetting ? GetCollectionCount(GroundSetting->GroundTextureCollections, texIdx) : None;
}

int GroundData::GetMaskCollectionCountForIndex(int maskIdx) const {
    return GroundSetting ? GetCollectionCount(GroundSetting->MaskTextureCollections, maskIdx) : None;
}

GroundCell& GroundData::CellAt(int x, int z) {
    // A column outside the grid could still hit a valid index: with 10 columns, x = 12 in row 0
    // would reach column 2 of row 1. A wrong row falls outside the vector, where `at` throws.
    if (x < 0 || x >= CellCountX) {
        throw OutOfRangeError(Format("The ground has no column {0}", x));
    }
    return Cells.at(x + z * CellCountX);
}

void GroundData::SetCells(std::vector<GroundCell> cells) {
    // Counted before the move takes the cells away. The column and row counts are not touched, so
    // the new list must fit them.
    DeletedCells = static_cast<int>(std::ranges::count_if(cells, &GroundCell::IsDeleted));
    Cells = std::move(cells);
}

void GroundData::SetCellAt(int x, int z, int texIdx, int texCount, int variation) {
    GroundCell& cell = CellAt(x, z);
    // Must run before the type is overwritten, since it compares the old state with the new.
    // Painting a cell that stays deleted, or stays present, leaves the count alone.
    if (const bool deletes = texIdx == None; deletes != cell.IsDeleted()) {
        DeletedCells += deletes ? 1 : -1;
    }
    cell.GroundAType = cell.GroundBType = texIdx;
    // Otherwise the old variations stay and are wrapped into the new count below: 5 becomes 2 for
    // three textures.
    if (texCount > 0 && variation != None) {
        cell.GroundAVariation = cell.GroundBVariation = variation;
    }
    cell.GroundAVariation = Wrapped(cell.GroundAVariation, texCount);
    cell.GroundBVariation = Wrapped(cell.GroundBVariation, texCount);
    cell.MaskOrientation = 0;
    Straighten(cell);
}

// Painting type 1 with mask 0011 on a uniform cell of type 3 first makes 3 the overlay with mask
// 1111, then clears two bits to leave 1100. Painting type 1 again with 1100 empties the mask, and
// the cell is uniformly 1.
void GroundData::SetTransition(int x, int z, int texIdx, int texCount, int maskIdx, int maskCount,
                               int maskOrientation) {
    // Drawn before the cell is looked at, so even a deleted cell uses up a random number.
    const int maskVariation = Variate(maskCount, None);
    GroundCell& cell = CellAt(x, z);
    if (cell.IsDeleted()) {
        return;
    }
    if (texIdx < cell.GroundAType) {
        PushUnder(cell, texIdx, texCount);
    }
    if (texIdx == cell.GroundAType) {
        cell.MaskOrientation &= ~maskOrientation;
    } else {
        // A cell holds two types at most. Where another overlay showed before, its mask bits
        // remain and now show the new type.
        cell.MaskOrientation |= maskOrientation;
        cell.GroundBType = texIdx;
        cell.GroundBVariation = Wrapped(cell.GroundBVariation, texCount);
    }
    cell.MaskType = maskIdx;
    cell.MaskVariation = maskVariation;
    Straighten(cell);
    Fold(cell);
}

void GroundData::SetVariation(int x, int z, int variation) {
    GroundCell& cell = CellAt(x, z);
    if (cell.IsDeleted()) {
        return;
    }
    // `None` keeps the variations and just resets the turn and the flip.
    if (variation != None) {
        cell.GroundAVariation = Wrapped(variation, GetGroundCollectionCountForIndex(cell.GroundAType));
        cell.GroundBVariation = Wrapped(variation, GetGroundCollectionCountForIndex(cell.GroundBType));
    }
    Straighten(cell);
}

void GroundData::Rotate(int x, int z) {
    if (GroundCell& cell = CellAt(x, z); !cell.IsDeleted()) {
        cell.GroundOrientation = (cell.GroundOrientation + 1) % QuarterTurns;
    }
}

void GroundData::Flip(int x, int z) {
    if (GroundCell& cell = CellAt(x, z); !cell.IsDeleted()) {
        cell.GroundFlipped = !cell.GroundFlipped;
    }
}

bool GroundData::GroundSettingsInSync() {
    // The stored answer is reused until `InitGroundSettingNames` clears it or the check is run
    // directly.
    return _InSync ? *_InSync : CheckIfGroundSettingsInSync();
}

bool GroundData::CheckIfGroundSettingsInSync() {
    if (!GroundSetting || GroundSettingNames.empty()) {
        // With nothing to compare, the answer is not stored, so a setting assigned later still
        // gets compared.
        return true;
    }
    // Order and number count too, since cells refer to collections by index.
    _InSync = std::ranges::equal(GroundSettingNames, GroundSetting->GroundTextureCollections, {}, {},
                                 &GroundTextureCollection::Name);
    return *_InSync;
}

void GroundData::InitGroundSettingNames() {
    _InSync.reset();
    // Without a setting the recorded names are kept.
    if (!GroundSetting) {
        return;
    }
    GroundSettingNames.clear();
    for (const GroundTextureCollection& collection : GroundSetting->GroundTextureCollections) {
        GroundSettingNames.push_back(collection.Name);
    }
}

} // namespace Vantreel
