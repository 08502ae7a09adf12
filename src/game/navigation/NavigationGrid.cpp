/*
 * Keeps the walking grid's cell flags and step costs, and turns the flow field stored in the flags
 * into waypoint lists. Setup opens the inside of the grid, and blockers then close cells again.
 * `RefreshNavFlags` must have filled in the directions before a path can be followed. A path is
 * traced cell by cell and can then be thinned by line-of-sight tests, while the same flags help
 * decide where one may build.
 */
#include "game/navigation/NavigationGrid.h"

#include "app/config/GlobalConfig.h"
#include "engine/rendering/Texture.h"
#include "framework/core/Dbg.h"
#include "game/level/LevelInstance.h"

namespace Vantreel {
namespace {

/// A run through equal cells is cut after this many further steps, since a cell without a direction never ends one.
constexpr int MaxExtraStepsInRun = 33;

std::string LevelGuidForLog() {
    try {
        if (const Ref<LevelInstance> level = LevelInstance::Instance()) {
            return level->CurrentLevelGUID();
        }
    } catch (const DbgVerifyException&) {
        // A level that was made in code has no scene asset, which must not cost a walker its path.
    }
    return "N/A";
}

std::uint8_t EncodeEdge(bool isEdge) {
    return isEdge ? 255 : 0;
}

/// The upper half of the range says placeable, and the two ends that the cell to the left differs.
std::uint8_t EncodeStateAndEdge(bool isPlacable, bool isEdge) {
    // With an edge, placeable gives 255 and not placeable 0; without one they give 191 and 64, so
    // a test against 128 still reads the state.
    if (isEdge) {
        return EncodeEdge(isPlacable);
    }
    return isPlacable ? 191 : 64;
}

} // namespace

void NavigationGrid::Init(Vector3 offset, int sizeX, int sizeZ, float edgeLen) {
    InitBase(offset, sizeX, sizeZ, edgeLen);
    _NavFlagsCells.resize(CellCount());
    _GoalDistance.assign(CellCount(), Math::Infinity);
    _BorderCostPenalty.assign(CellCount(), 0.0f);
    ClearGrid();
}

void NavigationGrid::ClearGrid() {
    // Blocks everything and then opens the inside, so a 5 by 4 grid ends with 3 by 2 `Unknown`
    // cells. Those count as open but have no direction yet.
    std::ranges::fill(_NavFlagsCells, NavFlags::Blocker);
    for (int z = 1; z < CellCountZ() - 1; ++z) {
        for (int x = 1; x < CellCountX() - 1; ++x) {
            (*this)[{x, z}] = NavFlags::Unknown;
        }
    }
}

void NavigationGrid::PlaceBlockers(CellPos offset, std::span<const CellPos> blockers, int gridScale) {
    for (const CellPos cell : blockers) {
        // Adds before dividing, since both are in level cells: at scale 2, offset 3 and cell 1
        // give 4 / 2 = 2, whereas dividing each first would give 1 + 0 = 1.
        SetBlocker((offset + cell) / gridScale);
    }
}

void NavigationGrid::RefreshCostTweakTable(const LevelData* levelData, int gridScale) {
    std::ranges::fill(_BorderCostPenalty, 0.0f);
    if (!levelData) {
        return;
    }
    if (levelData->BorderPenaltyInCellSize > 0.0f) {
        AddBorderPenalty(*levelData, gridScale);
    }
    // Runs after the border penalty, so that a `NoPath` cell beside a blocker still ends at
    // `NoPathPenalty`.
    for (int z = 1; z < CellCountZ() - 1; ++z) {
        for (int x = 1; x < CellCountX() - 1; ++x) {
            if (levelData->Check(x, z, LevelData::LevelFlag::NoPath, gridScale)) {
                _BorderCostPenalty[GetCellId(x, z)] = NoPathPenalty;
            }
        }
    }
}

void NavigationGrid::AddBorderPenalty(const LevelData& levelData, int gridScale) {
    const float penalty = CellSizeInMeter() * levelData.BorderPenaltyInCellSize;
    const int lastX = CellCountX() - 2;
    const int lastZ = CellCountZ() - 2;
    for (int z = 1; z <= lastZ; ++z) {
        for (int x = 1; x <= lastX; ++x) {
            if (x == 1 || x == lastX || z == 1 || z == lastZ) {
                _BorderCostPenalty[GetCellId(x, z)] = penalty;
            }
            if (levelData.Check(x, z, LevelData::LevelFlag::Blocker, gridScale)) {
                // Covers the blocker and its eight neighbours. The loops leave out the frame, so
                // `x - 1` to `x + 1` stays within the row. Penalties are assigned, not summed, so
                // overlapping blockers cost no more than one.
                for (int row = z - 1; row <= z + 1; ++row) {
                    std::fill_n(&_BorderCostPenalty[GetCellId(x - 1, row)], 3, penalty);
                }
            }
        }
    }
}

bool NavigationGrid::CalculatePathToGoal(Vector3 startPosition, std::vector<Vector3>& waypoints) const {
    waypoints.assign(1, startPosition);
    CellPos cell = GetCell(startPosition);
    NavFlags run = FlagsOrBlocker(cell);
    while (!HasFlag(run, NavFlags::Goal)) {
        const CellPos step = CellStep(static_cast<BlockDirFlag>(run & NavFlags::WalkDirMask));
        int extraSteps = 0;
        cell = cell + step;
        // Compares all flags, not just the direction, so a run also ends where a lane or goal
        // begins. Cells that point right, right and up give a waypoint on the third, where the
        // path turns.
        while (extraSteps < MaxExtraStepsInRun && FlagsOrBlocker(cell) == run) {
            cell = cell + step;
            ++extraSteps;
        }
        if (extraSteps == MaxExtraStepsInRun) {
            Dbg::ReleaseWarning("Breaking navigation grid loop. Level GUID: {0} StartPos {1}", LevelGuidForLog(),
                                startPosition);
        }
        waypoints.push_back(GetCellWorldPos(cell));
        run = FlagsOrBlocker(cell);
        // A cell without a direction steps onto itself, uses up the extra steps and ends here. A
        // long run with a real step is only cut and goes on from its new waypoint. On failure the
        // list keeps the waypoints found so far.
        if (run == NavFlags::Blocker || step == CellPos()) {
            return false;
        }
    }
    return true;
}

void NavigationGrid::SmoothPath(std::vector<Vector3>& waypoints, bool keepLane) const {
    if (waypoints.size() < 3) {
        return;
    }
    // Kept waypoints move to the front. The anchor is the last of them, under its index in the unsmoothed list.
    std::size_t keptCount = 1;
    std::size_t anchor = 0;
    const auto keep = [&](std::size_t index) {
        waypoints[keptCount++] = waypoints[index];
        anchor = index;
    };
    const auto isHidden = [&](std::size_t index) { return IsPathBlocked(waypoints[keptCount - 1], waypoints[index]); };

    bool keepsTheRest = false;
    for (std::size_t index = 1; index < waypoints.size(); ++index) {
        // Tests from the last kept waypoint. If waypoint 0 sees 2 but not 3, then 2 is kept and
        // becomes the next viewpoint.
        if (index > anchor + 1 && isHidden(index)) {
            keep(index - 1);
            // When even the next waypoint is hidden from its predecessor, all later ones are kept.
            // The anchor then trails by one, so this test does not run again.
            keepsTheRest = isHidden(index).has_value();
        }
        const bool isLast = index + 1 == waypoints.size();
        if (keepsTheRest || isLast || (keepLane && IsLaneCell(GetCellId(waypoints[index])))) {
            keep(index);
        }
    }
    waypoints.resize(keptCount);
}

std::optional<Vector3> NavigationGrid::IsPathBlocked(Vector3 start, Vector3 end) const {
    if (IsBlocked(start)) {
        return start;
    }
    return CheckLine(start, end, [this](int x, int z) { return Contains(x, z) && !IsBlocked(IdOf({x, z})); });
}

bool NavigationGrid::RequestRepath() {
    // The first request of a frame refills the budget, with at least one repath. At a limit of 3,
    // the fourth request in the same frame is refused.
    if (_RepathFrame != Time::FrameCount()) {
        _RepathFrame = Time::FrameCount();
        _RepathsLeft = std::max(1, GlobalConfig::Instance()->MaxRepathsPerFrame);
    }
    if (_RepathsLeft < 1) {
        return false;
    }
    --_RepathsLeft;
    return true;
}

bool NavigationGrid::IsPlacable(const CellArray<bool>& noPlaceArea, CellPos cell) const {
    const NavFlags flags = FlagsOrBlocker(cell);
    // Beyond the grid the flags read as `Blocker`, which skips the lookup in `noPlaceArea`, so
    // border cells can ask about neighbours outside.
    return flags != NavFlags::Blocker && !HasFlag(flags, NavFlags::Goal) && !noPlaceArea.Get(cell.X, cell.Z);
}

Ref<Texture2D> NavigationGrid::UpdateGridTextureWithEncodedEdges(Ref<Texture2D> gridTexture,
                                                                 const CellArray<bool>& noPlaceArea) const {
    if (!gridTexture || gridTexture->Width() != CellCountX() || gridTexture->Height() != CellCountZ()) {
        gridTexture = Texture2D::Create(CellCountX(), CellCountZ());
        gridTexture->Filter = ETextureFilter::Point;
        gridTexture->Wrap = ETextureWrap::Clamp;
    }
    for (int cellId = 0; cellId < CellCount(); ++cellId) {
        using enum BlockDirFlag;
        const CellPos cell = GetCell(cellId);
        const bool isPlacable = IsPlacable(noPlaceArea, cell);
        const auto isEdge = [&](BlockDirFlag side) {
            return IsPlacable(noPlaceArea, cell + CellStep(side)) != isPlacable;
        };
        // A placeable cell whose left and top neighbours are not placeable gets (255, 255, 0, 0);
        // one amid placeable cells gets (191, 0, 0, 0).
        gridTexture->SetPixel(cell.X, cell.Z,
                              {EncodeStateAndEdge(isPlacable, isEdge(Left)), EncodeEdge(isEdge(Top)),
                               EncodeEdge(isEdge(Right)), EncodeEdge(isEdge(Down))});
    }
    gridTexture->Apply();
    return gridTexture;
}

void NavigationGrid::PaintDebug(bool drawOnlyEssential) const {
    for (int cellId = 0; cellId < CellCount(); ++cellId) {
        if (IsBlocked(cellId)) {
            DbgPaintCell(GetCell(cellId), Color::Red);
        } else if (IsGoal(cellId)) {
            DbgPaintCell(GetCell(cellId), Color::Green);
        } else if (!drawOnlyEssential) {
            DbgPaintCell(GetCell(cellId), Color::Blue.WithAlpha(0.8f));
        }
    }
}

} // namespace Vantreel
