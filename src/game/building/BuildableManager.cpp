/*
 * Runs the selection of the build editor, in which one object at a time is picked, moved by jobs
 * and settled. EditObject settles the previous selection and attaches a RotationJob and a
 * MovingJob to the new one; WhenUpdated performs them before it handles input.
 * StopEditCurrentObject gives the jobs their final target and queues them in _JobDeletionQueue,
 * where ProcessJobs keeps them until TryFinish succeeds. Settling does not deselect:
 * ExitCurrentEditMode does that through SetCurrentBlocker, which also tells the listeners.
 */
#include "game/building/BuildableManager.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/GlobalSoundConfig.h"
#include "engine/text/Strings.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/ResetStatics.h"
#include "framework/signals/Signal.h"
#include "game/building/Barricade.h"
#include "game/building/Blocker.h"
#include "game/building/BuildableObject.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/building/Trap.h"
#include "game/level/LevelInstance.h"
#include "metagame/island/IslandMissionConfig.h"
#include "tutorial/Tutorial.h"
#include "ui/campbuilding/TrapEditOverheadUI.h"

namespace Vantreel {
namespace {

// These are sent by name through SendMessage, so the compiler does not notice when a receiver's
// method, such as Blocker's OnStartEdit, is renamed.
constexpr std::string_view StartEditMessage = "OnStartEdit";
constexpr std::string_view EndEditMessage = "OnEndEdit";

} // namespace

REFLECT(BuildableManager, type) {
    type.FIELD(TrapOverheadUI).FIELD(MoveTrapEffects).FIELD(UpgradedTrapEffects).FIELD(SellTrapEffects);
}

// The build id counter is static and outlives any one manager, so it has to be set back explicitly
// on an application restart.
RESET_STATIC(ApplicationRestart, BuildableManager::ResetBuildIds);

// The parts are looked up once, on selection. Without a blocker all of them stay empty, which is
// how "nothing selected" is stored.
BuildableManager::SelectedTrap::SelectedTrap(Ref<Vantreel::Blocker> blocker) : Blocker(blocker) {
    if (!blocker) {
        return;
    }
    BuildableObject = blocker->GetComponent<Vantreel::BuildableObject>();
    Transform = &blocker->GetTransform();
    Object = &blocker->GetSceneObject();
    Trap = blocker->GetComponent<Vantreel::Trap>();
    Barricade = blocker->GetComponent<Vantreel::Barricade>();
}

bool BuildableManager::IsLocked() {
    const Ref<IslandMissionConfig> mission = GameMain::Mission();
    return GameMain::VisitingOtherCamp() || (mission && mission->IsSideMission());
}

bool BuildableManager::TrapIsSelected() const {
    return static_cast<bool>(CurrentBlocker());
}

bool BuildableManager::IsTrapSelected(Ref<GameItemConfig> trapConfig) const {
    const Ref<Vantreel::BuildableObject> buildable = CurrentBlocker() ? _CurrentObject.BuildableObject : nullptr;
    const Shared<CampItem> item = buildable ? buildable->GameItem() : nullptr;
    // Without a game item the answer is false, even when an empty configuration is asked for.
    return item && item->Config() == trapConfig;
}

bool BuildableManager::InvalidPlaced() const {
    const Ref<Blocker> selection = CurrentBlocker();
    // During a drag the object may pass over blocked cells, so a failed placement counts only once
    // the drag is over.
    return selection && !_StartedDragging && selection->LastPlacementFailReason() != EPlacementFailReason::None;
}

bool BuildableManager::RequiresDecision() const {
    const Ref<Blocker> selection = CurrentBlocker();
    return selection && selection->IsBuilding;
}

void BuildableManager::Init() {
    if (!_Initialized) {
        _TrapPlacing = GS_TrapPlacing::Instance();
        _CameraMove = CameraMove::OfMainCamera();
        // Counts as done only when a camera was found; otherwise the next Init looks up both
        // references again.
        _Initialized = static_cast<bool>(_CameraMove);
    }
    HideOverhead();
}

void BuildableManager::OnActive() {
    UpdateUIAndFeedbackMaterials();
    GetSceneObject().SetActive(true);
}

void BuildableManager::OnInactive() {
    UpdateUIAndFeedbackMaterials();
    GetSceneObject().SetActive(false);
}

void BuildableManager::WhenUpdated() {
    if (!GS_TrapPlacing::Instance() || !LevelInstance::Instance()) {
        return;
    }
    // A value of 2 skips two whole frames, jobs and input included, and the third runs as usual.
    if (_SkipNextUpdate >= 1) {
        --_SkipNextUpdate;
        return;
    }
    // Jobs come first, so that the feedback and the input handling see the object where this frame
    // has put it. The input is read once and shared by taps and drags.
    ProcessJobs(false);
    UpdateUIAndFeedbackMaterials();
    _InputData = InputController::CurrentInput();
    UpdateTapSelection();
    UpdateDrag();
}

void BuildableManager::WhenDisabled() {
    // While the level goes, there is nothing left to settle the selection on.
    if (!LevelInstance::Instance()) {
        return;
    }
    const Ref<Blocker> selection = CurrentBlocker();
    // An object that was built before stays even if it cannot be placed; only an unconfirmed new
    // build is deleted.
    if (selection && StopEditAnyObject(false) == EEditResult::CannotPlace && selection->IsBuilding) {
        DeleteBuidlable(&selection->GetSceneObject());
    }
}

void BuildableManager::WhenQuitting() {
    if (LevelInstance::Instance()) {
        StopEditCurrentObject();
    }
}

void BuildableManager::SetCurrentBlocker(Ref<Blocker> blocker) {
    // Set before the signal goes out, so that a listener asking for CurrentObject gets the new
    // selection.
    _CurrentObject = SelectedTrap(blocker);
    Signal<>::Fire(TrapSelectionChangedSignal{blocker});
}

void BuildableManager::HideOverhead() {
    if (TrapOverheadUI) {
        TrapOverheadUI->GetSceneObject().SetActive(false);
    }
}

void BuildableManager::HoverOver(Vector3 position) {
    // The object's own height is dropped: with a distance of 0.2, a selection at (3, 5, 8) puts
    // this object at (3, 0.2, 8).
    GetTransform().SetPosition(Vector3(position.x, 0.0f, position.z) + Vector3::Up * _ManipulatorDistanceY);
}

void BuildableManager::PointCameraAtSelection(CameraMove::E_MoveMode mode) {
    if (_CameraMove && _CurrentObject.Transform) {
        _CameraMove->SetCameraMoveMode(mode, _CurrentObject.Transform, true, false);
    }
}

// Each check returns before anything is changed, so a refused object leaves the present selection
// and its jobs alone.
void BuildableManager::EditObject(Ref<Blocker> object) {
    if (!object || object == CurrentBlocker()) {
        return;
    }
    const Ref<BuildableObject> buildable = object->GetComponent<BuildableObject>();
    if (!buildable || buildable->IsStatic() || !buildable->GameItem()) {
        return;
    }
    const std::optional<std::string>& onlySelectable = Tutorial::SelectableObjectConfigId;
    // During the tutorial a non-empty id limits selection to objects with that id, whatever its
    // case, unless the feature toggle lifts the limit.
    if (Tutorial::IsTutorialActive() &&
        !GlobalFeatureToggleConfig::Instance()->FeatureToggleAllowMovingOfTrapsDuringTutorial && onlySelectable &&
        !onlySelectable->empty() &&
        Strings::CompareIgnoreCase(buildable->GameItem()->ConfigId.Id(), *onlySelectable) != 0) {
        return;
    }
    // Must come before SetCurrentBlocker and AttachJobs: it settles whatever CurrentBlocker gives,
    // and queues the current jobs that AttachJobs is about to replace.
    StopEditCurrentObject();
    SoundManager::Play(GlobalSoundConfig::Instance()->TapIslandObjectsSound, Vector3::Zero);
    SetCurrentBlocker(object);
    HoverOver(object->GetTransform().Position());
    AttachJobs(*object);
    if (TrapOverheadUI) {
        object->GetSceneObject().SendMessage(StartEditMessage);
    }
}

// The queue can hold a job of each kind for one object, so both object and type must match. The
// job leaves the queue because ProcessJobs would otherwise perform it twice, as current and as
// queued.
template <class JobType>
Shared<JobType> BuildableManager::TakeQueuedJob(const Blocker& object) {
    for (auto job = _JobDeletionQueue.begin(); job != _JobDeletionQueue.end(); ++job) {
        if (*job && (*job)->Object == &object) {
            if (Shared<JobType> found = job->template As<JobType>()) {
                _JobDeletionQueue.erase(job);
                return found;
            }
        }
    }
    return nullptr;
}

// An object selected again while its old jobs still run takes them back, so that no second job
// works against them. New ones are made only for what the queue did not hold.
void BuildableManager::AttachJobs(Blocker& object) {
    _CurrRotationJob = TakeQueuedJob<RotationJob>(object);
    _CurrDragJob = TakeQueuedJob<MovingJob>(object);
    // The queued jobs have already been taken out, so here they are dropped and the object can be
    // selected but not moved.
    if (IsLocked()) {
        _CurrRotationJob = nullptr;
        _CurrDragJob = nullptr;
        return;
    }
    if (!_CurrRotationJob) {
        _CurrRotationJob = MakeShared<RotationJob>(&object);
        _CurrRotationJob->SetStartRotation(object.RotationDegree());
    }
    _CurrRotationJob->SetTargetRotation(object.RotationDegree());
    if (!_CurrDragJob) {
        _CurrDragJob = MakeShared<MovingJob>(&object);
        _CurrDragJob->TargetPosition =
            LevelInstance::Instance()->SnapToValidTrapPlacementGrid(_CurrDragJob->TargetPosition, true);
    }
}

bool BuildableManager::DeselectTrap() {
    DragEnd();
    // Read only after DragEnd, which can cancel a new build and so change the selection.
    const Ref<Blocker> selection = CurrentBlocker();
    if (!selection || selection->IsBuilding) {
        return false;
    }
    ExitCurrentEditMode();
    return true;
}

void BuildableManager::ShowTrapThatNeedsResolve() {
    // Objects may have been destroyed since they were listed; without this the front entry used
    // below could be empty.
    std::erase_if(_UnresolvedTraps, [](Ref<Blocker> blocker) { return !blocker; });
    if (_UnresolvedTraps.empty()) {
        return;
    }
    EditObject(_UnresolvedTraps.front());
    if (_CameraMove) {
        _CameraMove->SetCameraMoveMode(CameraMove::E_MoveMode::FollowTargetSlow,
                                       &_UnresolvedTraps.front()->GetTransform(), true, false);
    }
}

// A selection on a valid place is settled there. On an invalid one, a built object goes back to
// its last valid place, while a new build, or an object without such a place, keeps its present
// target and gives CannotPlace. So does having no selection.
BuildableManager::EEditResult BuildableManager::StopEditCurrentObject() {
    const Ref<Blocker> selection = CurrentBlocker();
    if (!selection) {
        return EEditResult::CannotPlace;
    }
    Vector3 targetPosition = selection->GetSnappedPosition();
    float targetRotation = selection->RotationDegree();
    EEditResult result = EEditResult::CannotPlace;
    if (selection->LastPlacementFailReason() == EPlacementFailReason::None) {
        result = EEditResult::Ok;
    } else if (selection->DoesValidposExist && !selection->IsBuilding) {
        result = EEditResult::MovedToValidPosition;
        targetPosition = selection->OriginLastValidPosition;
        targetRotation = selection->OriginLastValidRotation;
        if (_CurrDragJob) {
            // Set before ProcessJobs below, so that the callback is in place when the job
            // completes.
            _CurrDragJob->OnDone = {this, &BuildableManager::OnMoveJobDone};
        }
    }
    if (_CurrRotationJob) {
        _CurrRotationJob->SetTargetRotation(targetRotation);
        _CurrRotationJob->RotateBy(0.0f);
        _JobDeletionQueue.push_back(_CurrRotationJob);
    }
    if (_CurrDragJob) {
        _CurrDragJob->MoveTo(targetPosition);
        _JobDeletionQueue.push_back(_CurrDragJob);
    }
    // Performs the jobs at once, before the end message goes out. They are in the queue by now, so
    // clearing the current ones afterwards does not lose an unfinished job.
    ProcessJobs(true);
    FinishEditBlocker(*selection);
    _CurrRotationJob = nullptr;
    _CurrDragJob = nullptr;
    if (result != EEditResult::CannotPlace) {
        MarkResolved(selection);
    }
    return result;
}

void BuildableManager::FinishEditBlocker(Blocker& blocker) {
    blocker.GetSceneObject().SendMessage(EndEditMessage);
}

void BuildableManager::MarkResolved(Ref<Blocker> blocker) {
    const auto entry = std::ranges::find(_UnresolvedTraps, blocker);
    if (entry == _UnresolvedTraps.end()) {
        return;
    }
    _UnresolvedTraps.erase(entry);
    if (_TrapPlacing) {
        _TrapPlacing->UpdateInvalidCount(UnresolvedTrapCount());
    }
}

BuildableManager::EEditResult BuildableManager::StopEditAnyObject(bool deleteReason) {
    HideOverhead();
    if (GameMain::IsActive<GS_TrapPlacing>() && _CameraMove) {
        _CameraMove->SetCameraMoveMode(CameraMove::E_MoveMode::DragView, nullptr, false, false);
    }
    // With deleteReason the selection is not settled, and its jobs stay current.
    return deleteReason ? EEditResult::Ok : StopEditCurrentObject();
}

BuildableManager::EEditResult BuildableManager::ExitCurrentEditMode() {
    const Ref<Blocker> selection = CurrentBlocker();
    const EEditResult stopped = StopEditAnyObject(false);
    // StopEditCurrentObject gives CannotPlace when nothing is selected, which is no failure here.
    // CannotPlace below therefore also means that selection is not empty.
    const EEditResult result = selection ? stopped : EEditResult::Ok;
    if (result == EEditResult::CannotPlace && selection->IsBuilding) {
        DeleteBuidlable(&selection->GetSceneObject());
    }
    // A selection whose object has gone since (sold or removed) ends here too: its listeners last heard of it as
    // selected.
    if (_CurrentObject.Blocker.WasAssigned()) {
        SetCurrentBlocker(nullptr);
    }
    return result;
}

void BuildableManager::ImmediateExitTrapPlacing() {
    ExitCurrentEditMode();
    // Leaving the edit mode can leave jobs in the queue; this pushes them on without waiting for
    // the next frame.
    ProcessJobs(true);
}

void BuildableManager::ProcessJobs(bool immediate) {
    if (_CurrRotationJob) {
        _CurrRotationJob->Perform(immediate);
    }
    if (_CurrDragJob) {
        _CurrDragJob->Perform(immediate);
    }
    if (const Ref<Blocker> selection = CurrentBlocker()) {
        HoverOver(selection->GetTransform().Position());
    }
    // Runs backwards so that a finished job can be overwritten by the last one, which has been
    // visited already. With A, B and C queued and B finished, C moves to B's place and only A is
    // left to visit.
    for (std::size_t index = _JobDeletionQueue.size(); index-- > 0;) {
        const Shared<EditJob> job = _JobDeletionQueue[index];
        // TryFinish comes before Perform, so a job performed in this pass leaves the queue in a
        // later pass at the earliest.
        if (!job || job->TryFinish()) {
            _JobDeletionQueue[index] = _JobDeletionQueue.back();
            _JobDeletionQueue.pop_back();
        } else {
            job->Perform(immediate);
        }
    }
}

void BuildableManager::UpdateUIAndFeedbackMaterials() {
    if (!CurrentBlocker()) {
        if (TrapOverheadUI) {
            TrapOverheadUI->SetDirty();
        }
        return;
    }
    UpdateFeedbackMaterials(nullptr);
    if (TrapOverheadUI) {
        // A press that has not moved the object yet does not count as dragging for the overlay.
        TrapOverheadUI->UpdateTrapOverhead(_StartedDragging && _MovedSinceStartDrag);
    }
}

void BuildableManager::UpdateFeedbackMaterials(Ref<Blocker> object) {
    const Ref<Blocker> target = object ? object : CurrentBlocker();
    if (!target) {
        return;
    }
    const EPlacementFailReason reason = target->LastPlacementFailReason();
    const bool failed = reason != EPlacementFailReason::None;
    if (const Ref<Trap> trap = target->GetComponent<Trap>()) {
        trap->InitModel();
        // Set on each call, so the red outline also goes away once the place is valid.
        trap->EnableOutline(failed, Color::Red);
        trap->SetBuildHelperFeedback(reason);
    } else if (const Ref<Barricade> barricade = target->GetComponent<Barricade>()) {
        barricade->EnableOutline(failed, Color::Red);
    }
}

} // namespace Vantreel
