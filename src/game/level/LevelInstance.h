#pragma once

#include "game/level/LevelData.h"
#include "game/level/LevelInformationGrid.h"
#include "game/level/LevelInstanceShared.h"
#include "game/level/LevelTypes.h"
#include "game/navigation/PathQuery.h"

namespace Vantreel {

class Actor;
class CampSurvivors;
class Ground;
class IslandMissionConfig;
class LevelInstanceNavigation;
class LevelInstancePlacement;
class Weather;

/// The root of an action level. It builds the lanes and grids of one variation, keeps them current as obstacles come
/// and go, and answers the fight's questions about space.
///
/// Adding or removing an obstacle only marks layers dirty. The caller refreshes when it is done: placement first.
class LevelInstance final : public SceneBehaviour {
    REFLECTED(LevelInstance, SceneBehaviour);

public:
    using Layer = ELevelLayer;
    using LayerMask = ELevelLayerMask;
    using PlacementFailReason = EPlacementFailReason;
    using InfoFlags = LevelInformationGrid::InfoFlags;

    /// A lane, and the segment of its path that lies nearest to some position.
    struct NearestLane {
        Ref<ZombieLane> Lane;
        int SegmentId = -1;
        float DistanceSqr = Math::Infinity;
    };

    static constexpr LayerMask LayerMaskAll = LayerMask::All;
    static constexpr int PlacementScaleFactor = Vantreel::PlacementScaleFactor;

    int Version = 0;
    Shared<LevelData> LvlData = MakeShared<LevelData>();
    /// What is played when the level is started without a mission.
    Ref<IslandMissionConfig> EditorMission;
    int EditorVariationIndex = 0;
    Shared<LevelVariation> ActiveVariation;
    /// Whether the lanes' markers and spawn notifications are visible.
    bool ShowLanes = true;
    /// Whether `Init` runs `Verify` in debug builds.
    bool VerifyStructure = true;
    /// Set by that component.
    Ref<Vantreel::CampSurvivors> CampSurvivors;

    LevelInstance();
    ~LevelInstance() override;

    /// Searches the loaded scenes when none is registered. Empty outside a level.
    static Ref<LevelInstance> Instance();
    static bool HasInstance() { return static_cast<bool>(_Instance); }

    /// The asset GUID of the level's scene. Throws unless exactly one scene has that name.
    const std::string& CurrentLevelGUID();
    static std::string GetCurrentLevelGUID();
    static std::string GetLevelGUIDByName(std::string_view levelName);

    /// Switches for test plays, kept in the device's settings.
    bool UseEditorVariation() const;
    void SetUseEditorVariation(bool use);
    bool UseEditorWeather() const;
    void SetUseEditorWeather(bool use);

    // Setting up

    /// Builds everything, once, after the weather has been chosen.
    void Init(std::string_view variationId);
    void ActivateVariation(std::string_view id, bool applyLogicBrushes);
    void ActivateAddons(bool applyLogicBrushes);
    void InitZombieLanes();
    bool IsNavigationInited() const;
    /// Reports variations with no lane or too many.
    void Verify() const;

    Shared<LevelVariation> GetVariation(std::string_view id) const { return LvlData->GetVariation(id); }
    /// The one with `variationId`, else by `seed` one with the fitting number of lanes, else any. Never empty.
    Shared<LevelVariation> SelectVariation(std::int64_t seed, std::string_view variationId, int exactRequiredLanes,
                                           bool useTestValues = false);
    bool PickVariationWithId(std::string_view variationId,
                             std::vector<Shared<LevelVariation>>& possibleVariations) const;

    // The scene and the camera

    Ref<Vantreel::Ground> Ground() const;
    Ref<Transform> Level() const;
    Ref<Transform> Addons() const;
    Ref<Vantreel::Weather> Weather() const;
    Ref<Transform> NPCMarkers() const;

    Bounds CameraBounds() const;
    void SetCameraBoundsIndex(int newIndex);

    /// Whether the placement grid is drawn on the ground. A change fires `ShowGridSignal`.
    bool ShowGrid() const { return _ShowGrid; }
    void SetShowGrid(bool show);

    // Lanes

    const std::vector<Ref<ZombieLane>>& ZombieLanes() const { return _Shared.ZombieLanes; }
    int ActiveLaneCount() const { return static_cast<int>(_Shared.ZombieLanes.size()); }
    /// Empty, or -1, when there is no such lane.
    Ref<ZombieLane> GetLane(int laneIndex) const;
    Ref<ZombieLane> GetLane(std::string_view laneId) const { return GetLane(ConvertLaneId(laneId)); }
    int GetLaneId(Ref<ZombieLane> lane) const;
    int ConvertLaneId(std::string_view laneId) const;

    /// The nearest active lane, or the first within `stopSqrDistance`.
    NearestLane FindNearestZombieLane(Vector3 position, Layer layer, float stopSqrDistance = 0.0f,
                                      Ref<ZombieLane> ignoreLane = nullptr) const;
    /// Whether some lane is nearer than `maxDistance`. The caller keeps `nearest` between calls: its lane is tried
    /// first.
    bool CheckMaxZombieLaneDistance(Vector3 position, float maxDistance, NearestLane& nearest, Layer layer) const;

    // Obstacles

    const std::vector<Ref<Blocker>>& PlacedBlockers() const { return _Shared.PlacedBlockers; }
    const std::vector<Ref<Blocker>>& PrePlacedBlockers() const { return _Shared.PrePlacedBlockers; }
    /// Refuses an obstacle that cannot be placed on one of its layers.
    bool AddBlocker(Ref<Blocker> blocker);
    /// False for an obstacle that is not registered.
    bool RemoveBlocker(Ref<Blocker> blocker);
    PlacementFailReason CanPlaceBlocker(const Blocker& blocker, Layer layer);
    static void SetBlockers(std::span<const Ref<Blocker>> blockers, Layer layer, NavigationGrid& grid, int gridScale);
    static bool CheckLayer(LayerMask mask, Layer layer) { return HasLayer(mask, layer); }

    void SetDirty(LayerMask layerMask);
    void RefreshPlacementGridsIfRequired();
    void RefreshNavigationGridsIfRequired();
    void ResfreshPlacementGrids(LayerMask mask);
    void ResfreshNavigationGrids(LayerMask mask);
    void RefreshPlacementGrid(Layer layer);
    void RefreshGrids();
    void RefreshInformationGrid();

    // Level cells. Nothing is blocked on a level without lanes.

    int CellCountX() const { return std::max(_Cells.CellCountX(), 0); }
    int CellCountZ() const { return std::max(_Cells.CellCountZ(), 0); }
    float CellSizeInMeter() const { return _Cells.CellSizeInMeter(); }

    CellPos GetCell(Vector3 position) const { return _Cells.GetCell(position); }
    CellPos GetCell(int cellId) const { return _Cells.GetCell(cellId); }
    int GetCellId(Vector3 position) const { return _Cells.GetCellId(position); }
    /// The cell's centre.
    Vector3 GetCellWorldPos(CellPos cell) const { return _Cells.GetCellWorldPos(cell); }
    bool IsPointsInSameCell(Vector3 first, Vector3 second) const { return GetCellId(first) == GetCellId(second); }

    bool IsBlocked(Vector3 position, Layer layer) const;
    /// On the default layer. The player is also kept off `BlockPlayer` cells.
    bool IsBlocked(Vector3 position, bool isPlayer) const;
    bool IsBlocked(CellPos cell, Layer layer, bool isPlayer = false) const;
    /// Knows only the goal of lane 0.
    bool IsGoal(Vector3 position, Layer layer) const;
    bool CheckInfoCell(Vector3 position, InfoFlags flag) const;
    bool IsPointInActor(Vector3 point, Ref<Actor> actor) const;

    /// Both give the point at which the straight way is first barred.
    std::optional<Vector3> IsPathBlocked(Vector3 start, Vector3 end, Layer layer) const;
    std::optional<Vector3> IsInfoPathBlocked(Vector3 start, Vector3 end, InfoFlags flag) const;

    /// The centre of the nearest cell that is free on the default layer and less than `maxSearchRad` cells away.
    std::optional<Vector3> GetClosestUnblockedPosition(Vector3 targetPosition, int maxSearchRad) const;

    /// Without one of the level's lanes the query follows no flow field. None on a level without lanes.
    std::optional<PathQuery> CreatePathQuery(PathQuery::ConfigFlags configFlags, Ref<ZombieLane> lane,
                                             Layer layer) const;

    // Placement cells

    LevelInstancePlacement& GetPlacement() const { return *_Placement; }
    int PlacementCellCountX() const { return PlacementCellsFor(CellCountX()); }
    int PlacementCellCountZ() const { return PlacementCellsFor(CellCountZ()); }
    float PlacementCellSizeInMeter() const { return PlacementScaleFactor * CellSizeInMeter(); }

    CellPos GetPlacementCell(Vector3 position) const;
    /// Of the placement cell that holds a level cell.
    int GetPlacementCellId(int cellId) const;
    bool IsNoPlace(Vector3 position) const;
    bool IsPlacementBlocked(CellPos cell, Layer layer) const;
    bool IsLaneCell(Vector3 position, Layer layer) const;
    bool IsPointInValidTrapPlacingArea(Vector3 position) const;
    /// To the cell's centre or low corner. The second keeps off the outermost cells.
    Vector3 SnapToPlacementGrid(Vector3 position, bool center) const;
    Vector3 SnapToValidTrapPlacementGrid(Vector3 position, bool center) const;
    /// A point just inside the free neighbouring cell that lies most nearly in that direction.
    std::optional<Vector3> GetNonBlockedPlacementNeighbourPos(Vector3 position, Vector3 dirNormal, Layer layer) const;

    // Debug drawing

    void DbgPaintCell(CellPos cell, Color color, float seconds) const { _Cells.DbgPaintCell(cell, color, seconds); }
    void DbgPaintCell(Vector3 position, Color color, float seconds) const;
    void PaintDebugPlacement() const;
    static void PaintDebugLane(const NavigationGrid& gridDefault, const NavigationGrid& gridWithoutBarricades);

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;

    void RegisterSceneBlockers();
    void RegisterSceneBlocker(Blocker& blocker);
    std::vector<Shared<LevelVariation>> VariationsForLaneCount(int laneCount) const;

    static inline Ref<LevelInstance> _Instance;

    std::string _CurrentLevelGUID;
    /// Holds the refreshes back while `Init` registers the scene's obstacles.
    bool _isInitializing = false;
    bool _ShowGrid = false;
    GridBase _Cells;
    LevelInstanceSharedInternal _Shared{.Instance = *this};
    std::unique_ptr<LevelInstanceNavigation> _Navigation;
    std::unique_ptr<LevelInstancePlacement> _Placement;
};

} // namespace Vantreel
