/*
 * Turns a rectangle in the scene into level cells and writes a flag to them. RefreshCells moves
 * the corners into grid space and scans row by row, and Apply runs it first, so the cells match
 * the current transform.
 */
#include "game/level/LevelLogicBrush.h"

#include "game/level/LevelInstance.h"

namespace Vantreel {
namespace {

using LevelFlag = LevelData::LevelFlag;

// Halves round up: 1.4 gives 1 and 2.5 gives 3. As a half-open range, 1.4 to 4.6 becomes cells 1
// to 4, whose centres lie inside.
int NearestBoundary(float metres, int cellCount) {
    return Math::Clamp(Math::SaturateToInt(std::floor(metres + 0.5f)), 0, cellCount);
}

/// The columns, from the first to one past the last, that a clockwise convex outline covers at depth `z`.
std::pair<int, int> CoveredColumns(std::span<const Vector3> outline, float z, int cellCountX) {
    // Each edge narrows the full width. Clockwise order makes rising edges left bounds and falling
    // ones right bounds; level edges are skipped, which also avoids dividing by zero.
    int left = 0;
    int right = cellCountX;
    Vector3 from = outline.back();
    for (const Vector3 to : outline) {
        if (to.z != from.z) {
            const int x = NearestBoundary(from.x + (to.x - from.x) / (to.z - from.z) * (z - from.z), cellCountX);
            if (to.z > from.z) {
                left = std::max(left, x);
            } else {
                right = std::min(right, x);
            }
        }
        from = to;
    }
    return {left, right};
}

// Only an exact match gains a flag; a combined value passes through unchanged.
LevelFlag WithImpliedFlags(LevelFlag flag) {
    if (flag == LevelFlag::BlockPlayer) {
        return flag | LevelFlag::NoPlace;
    }
    return flag == LevelFlag::Hole ? flag | LevelFlag::Blocker : flag;
}

} // namespace

REFLECT(LevelLogicBrush, type) {
    type.FIELD(Size).FIELD(Flag);
}

void LevelLogicBrush::RefreshCells() {
    _Cells.clear();
    const Ref<LevelInstance> level = LevelInstance::Instance();
    if (!level || !level->LvlData) {
        return;
    }
    const LevelData& data = *level->LvlData;
    const auto corner = [&](float x, float z) {
        return GetTransform().TransformPoint({x * Size.x, 0.0f, z * Size.y}) - data.Offset;
    };
    const std::array outline{corner(0.5f, 0.5f), corner(0.5f, -0.5f), corner(-0.5f, -0.5f), corner(-0.5f, 0.5f)};

    const auto [lowest, highest] = std::ranges::minmax(outline, {}, &Vector3::z);
    const int endZ = NearestBoundary(highest.z, data.CellCountZ);
    for (int z = NearestBoundary(lowest.z, data.CellCountZ); z < endZ; ++z) {
        const auto [left, right] = CoveredColumns(outline, static_cast<float>(z) + 0.5f, data.CellCountX);
        for (int x = left; x < right; ++x) {
            _Cells.emplace_back(x, z);
        }
    }
}

void LevelLogicBrush::Apply() {
    RefreshCells();
    // Without level data the list is empty, so the unchecked Instance() below is not reached.
    for (const CellPos cell : _Cells) {
        LevelInstance::Instance()->LvlData->Data.Set(cell.X, cell.Z, WithImpliedFlags(Flag));
    }
}

} // namespace Vantreel
