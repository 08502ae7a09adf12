#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneBehaviour.h"
#include "framework/content/WeakAssetReference.h"
#include "ui/map/IslandCamera.h"
#include "ui/map/IslandObjectView.h"

namespace Vantreel {

class BaseIslandObject;
class IslandConfig;
class IslandHorde;
class IslandPlayerCamp;
class IslandPlayerCampView;
class IslandRaidFire;
struct IslandGroup;
struct IslandRoad;

/// Names the newly selected view of an island object, or none.
struct IslandObjectSelectionChangedSignal {
    Ref<IslandObjectView> Selection{};
};

/// One island on the map: an object per location of its config and a view per island object of the island model, kept
/// in step with the model; the selection of those views, the island's join button, and the ships, signs and fireworks
/// of its camp spots.
class IslandVisual final : public SceneBehaviour {
    REFLECTED(IslandVisual, SceneBehaviour);

public:
    /// How one road is occupied during one horde pass, so that hordes on it take different nodes.
    struct RoadInfo {
        bool startPointTaken = false;
        bool endPointTaken = false;
        /// Bit i is set when road node i is taken.
        std::int32_t roadNodesMask = 0;
    };
    /// Keyed by the road of the island config, which outlives the pass.
    using RoadInfos = std::unordered_map<const IslandRoad*, RoadInfo>;

    /// The island that the map shows, if any: the archipelago view's current island.
    static Ref<IslandVisual> Current();

    Ref<Vantreel::IslandConfig> IslandConfig() const { return _IslandConfig; }

    /// Tells the model as well while this is the island that the map shows.
    void SetupConfig(Ref<Vantreel::IslandConfig> config, const IslandGroup* group);
    /// Makes this, with its configuration and its hordes' places, the island that the map shows to the model.
    void ShowToModel();
    /// The world position of the view of the horde `objectId`; nothing while it has none.
    std::optional<Vector3> HordePosition(std::string_view objectId) const;
    void UpdateFromConfig();
    /// Redraws even when the model has not changed.
    void SetDirty();
    void Enable();
    void Disable();
    void UpdateUI();
    void ShowHordes(bool enable);
    void ShowSideMissions(bool enable);
    void ShowEventHordes(bool enable);
    /// Removes every spawned view now, unless a redraw runs.
    void CleanupObjects();

    Ref<IslandObjectView> SelectedObject() const { return _SelectedObject; }
    /// Ignored within three frames of the last change and while the map refuses interactions.
    void SetSelectedObject(Ref<IslandObjectView> view);
    /// The selection changed in this frame or one of the two before.
    bool SelectedObjectLastFrames() const;

    Ref<IslandRaidFire> GetIslandRaidFire(std::string_view playerID) const;
    /// The view of a horde that the last-session processing lets die; none without the map's visual config.
    Ref<IslandObjectView> LastSessionProcessing_UpdateFakedHorde(const Shared<BaseIslandObject>& obj);
    /// Puts a new view under the spawned container at the spawn position of its object's location and binds it.
    void ApplyIslandObjectToLocation(SceneObject& go, const Shared<BaseIslandObject>& islandObj);
    /// Shows every mesh of the island, or only the large ones.
    void OnLOD(const IslandCamera::IslandCameraLODThresholdEvent& event);

    /// The island's group is unlocked; true without a group.
    bool IsUnlocked() const;
    bool FinalPhase() const { return _FinalPhase; }
    bool FinalPhaseDone() const { return _FinalPhaseDone; }
    bool IsUpdating() const { return isUpdating; }
    Bounds CameraBounds() const;
    Ref<Transform> Locations();
    Ref<Transform> SpawnedLocations();

    /// The first direct child of the spawned container whose `T` has that object id; none without the container.
    template <class T>
    Ref<T> FindVisualObject(std::string_view objID) const {
        return FindObjectView(objID, T::StaticType()).template As<T>();
    }

    /// Rebinds the spawned view of kind `T` of the object, or makes one from `prefab` at the object's location.
    template <class T>
    Ref<T> UpdateIslandObject(const Shared<BaseIslandObject>& obj, const WeakAssetReference& prefab,
                              std::string_view debugName, bool& instantiateWasCalled) {
        return UpdateIslandObjectView(obj, T::StaticType(), prefab, debugName, instantiateWasCalled).template As<T>();
    }

    /// Calls `visitor` with the first `T` in each direct child of the spawned container, last child first.
    template <class T, class Visitor>
    void VisitChildren(Visitor&& visitor) const {
        for (const Ref<Component>& found : SpawnedChildrenWith(T::StaticType())) {
            visitor(found.template As<T>());
        }
    }

    // Camp spots, ships, player signs and fireworks

    /// Marks every camp location: a listed camp, the player's own, a reservation or a free spot. Removes the player's
    /// own id from `reservations`; a missing list or map counts as empty.
    void VisualizeCampsWithIsland(const std::vector<Shared<IslandPlayerCamp>>* islandCamps, bool visualizeYourCamp,
                                  bool addInviteButton, OrderedMap<std::string, DateTime>* reservations);
    void VisualizeEmergencyCall(const std::vector<Shared<IslandPlayerCamp>>& camps);
    void RemoveCampVisualization();
    Ref<Transform> AddOrRemoveShip(bool add, const std::string& locationId, Ref<IslandObjectView> linkedObjectView);
    Ref<Transform> AddOrRemovePlayerSign(bool add, const std::string& locationId, const std::string& playerID,
                                         Ref<IslandPlayerCampView> linkedObjectView,
                                         std::optional<DateTime> reservation = std::nullopt,
                                         bool editor_setupPlayerSignIslandView = false);
    Ref<Transform> AddOrRemoveFakePlayerSign(bool add, const std::string& locationId, const std::string& playerName);
    void UpdatePlayerSignActivity();
    Routine PlayAwesomeFireworks();

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;
    void WhenPaused(bool paused) override;
    void WhenFocused(bool focused) override;

    Ref<IslandObjectView> FindObjectView(std::string_view objID, const TypeInfo& type) const;
    Ref<IslandObjectView> UpdateIslandObjectView(const Shared<BaseIslandObject>& obj, const TypeInfo& type,
                                                 const WeakAssetReference& prefab, std::string_view debugName,
                                                 bool& instantiateWasCalled);
    std::vector<Ref<Component>> SpawnedChildrenWith(const TypeInfo& type) const;
    Ref<Transform> Container(Ref<Transform>& field, std::string_view name);
    void SetViewsActive(const TypeInfo& type, bool enable, bool eventHordes);

    void UpdateLocationAtIndex(int index);
    void AddLocationAnimators();
    void PlayLocationAnimations(std::string_view state);
    void RunDeselectionTest();
    bool FinalPhaseLogic_ShouldUpdate();
    void ResetHordePositions();
    Ref<Transform> AddShip(const std::string& locationId, Ref<IslandObjectView> linkedObjectView);
    Ref<Transform> FindChild(const Ref<Transform>& container, std::string_view name) const;

    Routine ApplyIslandDataUpdate();
    Routine UpdateHordes(RoadInfos* roadInfos);
    Routine UpdateEventHordes();
    Routine UpdatePlayerCamps();
    Routine WaitForShownHud(bool viewInstantiated);
    void VisualizeLastSessionSuccessIfNeeded(RoadInfos& roadInfos);
    void OverrideHordePositionForTutorial(IslandHorde& horde);

    const IslandGroup* _Group = nullptr;
    Ref<Vantreel::IslandConfig> _IslandConfig;
    bool _Dirty = false;
    bool isUpdating = false;
    bool _FinalPhase = false;
    bool _FinalPhaseDone = false;
    Ref<Transform> _Locations;
    Ref<Transform> _SpawnedLocations;
    Ref<Transform> _PlayerCampShips;
    Ref<Transform> _PlayerSigns;
    std::int64_t _VisualizedIslandVersion = -1;
    int _SelectedObjectInFrame = 0;
    Ref<IslandObjectView> _SelectedObject;
    bool _EmergencyCall = false;
    Ref<SceneObject> _JoinButtonInstance;

    static Random _RandomFireworks;
};

} // namespace Vantreel
