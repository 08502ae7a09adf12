#pragma once

#include "framework/content/WeakAssetReference.h"
#include "game/building/EditJobs.h"
#include "game/session/CameraMove.h"
#include "game/session/InputController.h"
#include "metagame/items/GameItemReward.h"

namespace Vantreel {

class Barricade;
class BuildableObject;
class CampItem;
class GameItemConfig;
class GameItemConfigIdentifier;
class GS_TrapPlacing;
class Trap;
class TrapEditOverheadUI;

/// The build editor's selection was set, perhaps to the same object, or ended (none).
struct TrapSelectionChangedSignal {
    Ref<Vantreel::Blocker> Blocker;
};

/// The server has accepted a new build.
struct TrapBuiltSignal {
    Ref<Vantreel::Blocker> Blocker;
};

/// The editor of the build phase. It turns taps and drags into selecting, moving and turning traps and barricades,
/// builds and sells them, and remembers those that stand where they may not.
///
/// A new build stays selected until it is confirmed or cancelled.
class BuildableManager final : public SceneBehaviour {
    REFLECTED(BuildableManager, SceneBehaviour);

public:
    ENUM(EEditResult, Ok, MovedToValidPosition, CannotPlace);

    /// The parts of the selected object; each is empty when it has none.
    struct SelectedTrap {
        explicit SelectedTrap(Ref<Vantreel::Blocker> blocker = nullptr);

        Ref<Vantreel::Blocker> Blocker;
        Ref<Vantreel::BuildableObject> BuildableObject;
        Ref<Engine::Transform> Transform;
        Ref<SceneObject> Object;
        Ref<Vantreel::Trap> Trap;
        Ref<Vantreel::Barricade> Barricade;
    };

    /// Where an object is to be built, and what to do when it cannot stand there.
    struct BuildSite {
        Vector3 Position;
        /// A yaw in degrees.
        float Rotation = 0.0f;
        /// Snaps to the centre of a placement cell.
        bool OnGrid = true;
        /// Otherwise it stays, unresolved.
        bool DeleteIfCannotPlace = false;
        /// A blocked position gives way to a free one nearby.
        bool ResolveBlockedPosition = true;
    };

    struct RebuildResult {
        Ref<SceneObject> Object;
        /// The old object was.
        bool IsSelected = false;
    };

    Ref<TrapEditOverheadUI> TrapOverheadUI;
    // One-shot effects: a landing on a valid place, a new level or boost level, and a sale.
    WeakAssetReference MoveTrapEffects;
    WeakAssetReference UpgradedTrapEffects;
    WeakAssetReference SellTrapEffects;

    /// In another player's camp and in a side mission, objects can be selected but not moved.
    static bool IsLocked();

    const SelectedTrap& CurrentObject() const { return _CurrentObject; }
    bool TrapIsSelected() const;
    bool IsTrapSelected(Ref<GameItemConfig> trapConfig) const;
    /// The selection has been dropped where it may not stand.
    bool InvalidPlaced() const;
    /// The selection is a new build.
    bool RequiresDecision() const;
    const std::vector<Ref<Blocker>>& UnresolvedTraps() const { return _UnresolvedTraps; }
    int UnresolvedTrapCount() const { return static_cast<int>(_UnresolvedTraps.size()); }

    void Init();
    void OnActive();
    void OnInactive();

    // Selecting (BuildableManager.cpp)

    void EditObject(Ref<Blocker> object);
    /// False without a selection, and for a new build.
    bool DeselectTrap();
    void ShowTrapThatNeedsResolve();
    /// Settles the selection, on its last valid place if need be. It stays selected.
    EEditResult StopEditCurrentObject();
    /// Also hides the overlay and frees the camera; with `deleteReason`, only that.
    EEditResult StopEditAnyObject(bool deleteReason);
    /// Settles and deselects, and tells of it only when something was selected. A new build that cannot be placed is
    /// deleted.
    EEditResult ExitCurrentEditMode();
    void ImmediateExitTrapPlacing();
    void ProcessJobs(bool immediate);

    // Moving and turning the selection (BuildableManagerInput.cpp)

    void RotateCW();
    void DragStart();
    void Move(Vector3 newPos);
    void MoveEnd();
    /// A new build that is let go over the trap menu or off the screen is cancelled.
    void DragEnd();

    // Building and removing (BuildableManagerBuilding.cpp). Each gives the new object, if there is one.

    Ref<SceneObject> Build(Ref<SceneObject> prefab, const Shared<CampItem>& gameItem, const BuildSite& site);
    /// With the model for the item's level. Without `OnGrid` it stands exactly at the site's position.
    Ref<SceneObject> Build(const Shared<CampItem>& item, const BuildSite& site);
    /// From the player's design of that configuration, and bought from the server.
    Ref<SceneObject> Build(const GameItemConfigIdentifier& configId, const BuildSite& site, int campItemLevel);
    /// A new build under the finger, selected and being dragged.
    Ref<SceneObject> DraggedFromMenu(Ref<SceneObject> prefab, const Shared<CampItem>& gameItem, Vector3 pos);
    /// Replaces an object whose item has another level now. In the player's own camp the new one stays, unresolved,
    /// where it cannot stand; elsewhere there may be none.
    RebuildResult Rebuild(Ref<BuildableObject> buildableObject);
    /// Buys the selection, with up to `gems` for missing resources. It is deleted if that fails. While another purchase
    /// is under way nothing happens.
    void ConfirmBuild(int gems, Callback<void()> onError = nullptr);

    /// Cancels a new build, and sells anything else.
    void DeleteSelectedTrap();
    void SellSelectedTrap() { DeleteSelectedTrap(); }
    void CompleteDeleteTrap(Ref<Blocker> objectForDelete);
    /// Takes the object off the level, without a word to the server.
    void DeleteBuidlable(Ref<SceneObject> object);

    void UpdateUIAndFeedbackMaterials();
    /// For this frame. Without an object, that of the selection.
    void UpdateFeedbackMaterials(Ref<Blocker> object);

private:
    void WhenUpdated() override;
    void WhenDisabled() override;
    void WhenQuitting() override;
    static void ResetBuildIds() { _UniqueBuildId = 0; }

    Ref<Blocker> CurrentBlocker() const { return _CurrentObject.Blocker; }
    void SetCurrentBlocker(Ref<Blocker> blocker);
    void AttachJobs(Blocker& object);
    template <class JobType>
    Shared<JobType> TakeQueuedJob(const Blocker& object);
    void FinishEditBlocker(Blocker& blocker);
    void MarkResolved(Ref<Blocker> blocker);
    void HideOverhead();
    void HoverOver(Vector3 position);
    void PointCameraAtSelection(CameraMove::E_MoveMode mode);

    void UpdateTapSelection();
    void KeepSelectionInView();
    void UpdateDrag();
    void WatchForDragStart();
    void OnMoveJobDone(Ref<Blocker> object);
    static void OnRotateJobDone(Ref<Blocker> object);

    void OnTrapHaveBeenSold(Ref<Blocker> objectForDelete);
    Routine PlayCollectEffect(GameItemReward reward, Vector3 from);
    void FinishChange();

    static inline int _UniqueBuildId = 0;

    SelectedTrap _CurrentObject;
    /// Built on an invalid place, and waiting for the player to move or sell them.
    std::vector<Ref<Blocker>> _UnresolvedTraps;
    /// The selection's; none while building is locked.
    Shared<RotationJob> _CurrRotationJob;
    Shared<MovingJob> _CurrDragJob;
    /// Of objects that are no longer selected. They run on until they are done.
    std::vector<Shared<EditJob>> _JobDeletionQueue;

    InputController::InputValues _InputData;
    bool _StartedDragging = false;
    bool _MovedSinceStartDrag = false;
    /// Frames.
    int _SkipNextUpdate = 0;
    /// Metres above the selection at which this object follows it.
    float _ManipulatorDistanceY = 0.2f;
    Ref<CameraMove> _CameraMove;
    Ref<GS_TrapPlacing> _TrapPlacing;
    bool _Initialized = false;
};

} // namespace Vantreel
