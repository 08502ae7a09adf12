/*
 * Puts buildables into the level, replaces them and takes them out again, keeping the level's
 * grids, the player's items and the server requests in step. The Build overloads narrow towards
 * one: the config overload makes an item, the item overload loads its template, and the prefab
 * overload finds a position, instantiates and checks the placement. ConfirmBuild and the config
 * overload then ask the server to place the item, and delete the object if that is refused.
 * Removal runs through DeleteBuidlable, which CompleteDeleteTrap wraps with the end of an edit.
 * Objects kept despite a failed placement wait in _UnresolvedTraps.
 */
#include "framework/content/ContentManager.h"
#include "framework/core/CoroutineManager.h"
#include "framework/core/Dbg.h"
#include "framework/effects/EffectManager.h"
#include "framework/signals/Signal.h"
#include "game/building/Barricade.h"
#include "game/building/Blocker.h"
#include "game/building/BuildableManager.h"
#include "game/building/BuildableObject.h"
#include "game/building/Trap.h"
#include "game/level/LevelInstance.h"
#include "game/session/GameMain.h"
#include "metagame/api/ItemResponses.h"
#include "metagame/profile/OperationData.h"
#include "metagame/profile/PlayerProfile.h"
#include "tutorial/Tutorial.h"
#include "ui/campbuilding/TrapEditOverheadUI.h"
#include "ui/currency/ResourceCollectEffectsManager.h"

namespace Vantreel {
namespace {

/// In cells, around a blocked position.
constexpr int MaxFreeCellSearchRadius = 5;
/// After a confirm or a deletion, so that the touch that caused it is not read again.
constexpr int FramesSkippedAfterChange = 4;
constexpr int FramesBeforeCollectEffect = 5;

// Reads the reason left by the latest placement check, so Build asks only after
// UpdatePlacedBlocker.
bool IsFailed(const Blocker& blocker) {
    return blocker.LastPlacementFailReason() != EPlacementFailReason::None;
}

} // namespace

// Settles the position before anything is instantiated, so a hopeless site costs no object.
// Returns null without a prefab or level, when a blocked cell has no replacement, or when the
// placement fails and the site asks for deletion. A returned object may still be unresolved.
Ref<SceneObject> BuildableManager::Build(Ref<SceneObject> prefab, const Shared<CampItem>& gameItem,
                                         const BuildSite& site) {
    if (!prefab) {
        Dbg::Error("Nothing to build: the buildable has no template.");
        return nullptr;
    }
    const Ref<LevelInstance> level = LevelInstance::Instance();
    if (!level) {
        return nullptr;
    }
    Vector3 position = site.Position;
    // Taken from the requested point, before snapping can pull it into the valid area. Off the
    // grid it stays false, the blocked cell tests are skipped, and ResolveBlockedPosition is not
    // read.
    bool outside = false;
    if (site.OnGrid) {
        // Going through the cell gives the cell's own world position, so two points that snap into
        // one cell end up on the same spot.
        const auto snap = [&level](Vector3 point) {
            return level->GetCellWorldPos(level->GetCell(level->SnapToValidTrapPlacementGrid(point, true)));
        };
        outside = !level->IsPointInValidTrapPlacingArea(position);
        position = snap(position);
        if (level->IsBlocked(position, ELevelLayer::Default)) {
            const std::optional<Vector3> free =
                site.ResolveBlockedPosition ? level->GetClosestUnblockedPosition(position, MaxFreeCellSearchRadius)
                                            : std::nullopt;
            if (!free) {
                return nullptr;
            }
            // Snapping the free position may land on a different cell, so the result is tested
            // once more before it is accepted.
            position = snap(*free);
            if (level->IsBlocked(position, ELevelLayer::Default)) {
                return nullptr;
            }
        }
    }

    const Ref<SceneObject> object = Instantiate(prefab);
    // The counter moves on only for objects really instantiated, since the early returns come
    // before it.
    object->SetName(Format("{0} [UBID={1}]", prefab->Name(), _UniqueBuildId++));
    object->GetTransform().SetPosition(position);

    if (const Ref<Blocker> blocker = object->GetComponent<Blocker>()) {
        // The turn goes in before UpdatePlacedBlocker, so the check judges the footprint as it
        // will stand.
        RotationJob::Apply(*blocker, site.Rotation);
        blocker->SetRotationDegree(site.Rotation);
        blocker->UpdatePlacedBlocker();
        if (IsFailed(*blocker) || (site.OnGrid && outside)) {
            if (site.DeleteIfCannotPlace) {
                DeleteBuidlable(object);
                return nullptr;
            }
            // Kept on purpose: the object shows its feedback material and joins the list of those
            // that need a better place.
            UpdateFeedbackMaterials(blocker);
            _UnresolvedTraps.push_back(blocker);
        }
    } else {
        Dbg::Error("Trying to build Buildable without Blocker component! This should never happen!");
    }

    if (const Ref<BuildableObject> buildable = object->GetComponent<BuildableObject>()) {
        buildable->SetGameItem(gameItem);
        buildable->UpdateIfNeeded();
    }
    // Last, so the grids take in the object at its final position. The deletion above refreshes
    // them by itself.
    level->RefreshGrids();
    return object;
}

// Adds the template's loading to the prefab overload. The item's config must be known to the
// library, otherwise nothing is loaded and null is returned.
Ref<SceneObject> BuildableManager::Build(const Shared<CampItem>& item, const BuildSite& site) {
    Init();
    if (!item || !GameItemsLibrary::Instance().GetItem(item->ConfigId)) {
        return nullptr;
    }
    const WeakAssetReference model = BuildableObject::TemplateOf(*item);
    const Ref<SceneObject> prefab = ContentManager::Load<SceneObject>(model);
    if (!prefab) {
        return nullptr;
    }
    const Ref<SceneObject> object = Build(prefab, item, site);
    if (!object) {
        // Only a built object gives its template back when it goes.
        ContentManager::Unload(model);
        return nullptr;
    }
    // Counts go up here and come down in OnTrapHaveBeenSold. DraggedFromMenu calls the prefab
    // overload directly, so a dragged build does not pass this point.
    if (Tutorial::IsTutorialActive()) {
        if (object->GetComponent<Barricade>()) {
            ++Tutorial::BarricadeCount;
        } else if (object->GetComponent<Trap>()) {
            ++Tutorial::TrapCount;
        }
        Tutorial::WaitingForServer = false;
    }
    return object;
}

// Builds from a design in the player's inventory and asks the server to place it at once, without
// a confirm step. Null comes back if the design is not owned, the build fails, an open edit does
// not end with Ok, or the request is not allowed.
Ref<SceneObject> BuildableManager::Build(const GameItemConfigIdentifier& configId, const BuildSite& site,
                                         int campItemLevel) {
    Init();
    const Ref<BaseGameItemConfig> config = GameItemsLibrary::Instance().GetItem(configId);
    const Shared<InventoryItem> design = config ? PlayerProfile::Client().FindInventoryItem(configId) : nullptr;
    if (!design) {
        return nullptr;
    }
    const Shared<CampItem> item = CampItem::Create(design);
    // A level outside 0 to MaxLevel falls back to 0. With a maximum of 5, the levels -1 and 6 both
    // become 0, while 5 stays 5.
    item->Level = campItemLevel < 0 || campItemLevel > design->MaxLevel() ? 0 : campItemLevel;
    const Ref<SceneObject> object = Build(item, site);
    if (!object) {
        return nullptr;
    }
    if (ExitCurrentEditMode() != EEditResult::Ok) {
        if (site.DeleteIfCannotPlace) {
            DeleteBuidlable(object);
        }
        return nullptr;
    }
    const Ref<BuildableObject> buildable = object->GetComponent<BuildableObject>();
    // The request carries the item's client placement, which only an edit's end writes otherwise.
    buildable->UpdateBuildableData();
    // The last value is the gems, none here. The object already stands while the answer is
    // awaited, so a refusal has to delete it.
    const TryPlaceResult sent = buildable->SendPlaceCommand(
        {item, LevelInstance::GetCurrentLevelGUID(), 0},
        {buildable, [buildable](const ItemTransactionResponse&) { buildable->SetGameItem(buildable->GameItem()); }},
        {this, [this, object] { DeleteBuidlable(object); }});
    if (!sent.IsAllowed()) {
        // Nothing was sent, so nothing would ever pay for it.
        DeleteBuidlable(object);
        return nullptr;
    }
    return object;
}

Ref<SceneObject> BuildableManager::DraggedFromMenu(Ref<SceneObject> prefab, const Shared<CampItem>& gameItem,
                                                   Vector3 pos) {
    // Set ahead of any real movement, so that DragEnd settles the object through MoveEnd even if
    // the finger lifts at once. It also keeps WatchForDragStart from treating this touch as a new
    // one.
    _MovedSinceStartDrag = true;
    const Ref<SceneObject> object = Build(prefab, gameItem,
                                          {.Position = pos,
                                           .Rotation = 0.0f,
                                           .OnGrid = false,
                                           .DeleteIfCannotPlace = false,
                                           .ResolveBlockedPosition = true});
    if (!object) {
        return nullptr;
    }
    // Closes an edit of another object before this one is selected; its result does not stop the
    // drag.
    ExitCurrentEditMode();
    const Ref<Blocker> blocker = object->GetComponent<Blocker>();
    if (!blocker) {
        return object;
    }
    // Marks a build that is not confirmed yet. Until ConfirmBuild clears it, deleting the object
    // needs no sale, and dropping it on the menu or off the screen removes it.
    blocker->IsBuilding = true;
    // DragStart does nothing without a current blocker and its drag job, so the object has to be
    // selected first.
    EditObject(blocker);
    DragStart();
    object->SendMessage("OnStartEdit");
    PointCameraAtSelection(CameraMove::E_MoveMode::None);
    return object;
}

// Swaps a standing object for a fresh one built from its item, for example after its level
// changed. The result stays without an object if there is no item or if the new one cannot be
// built.
BuildableManager::RebuildResult BuildableManager::Rebuild(Ref<BuildableObject> buildableObject) {
    RebuildResult result;
    if (!buildableObject || !buildableObject->GameItem()) {
        return result;
    }
    // Compared before the deletion below, while the old object is still there.
    result.IsSelected = _CurrentObject.BuildableObject == buildableObject;
    const BuildableData data = buildableObject->UpdateBuildableData();
    // The profile's item wins over the one the object holds, which serves only when the profile
    // has none with that id.
    const Shared<CampItem> found = PlayerProfile::Client().FindCampItem(data.ItemId());
    const Shared<CampItem> item = found ? found : buildableObject->GameItem();
    const Quaternion rotation = buildableObject->GetTransform().Rotation();
    // The old object goes first, otherwise its own blocker would occupy the cell the new one
    // needs.
    DeleteBuidlable(&buildableObject->GetSceneObject());

    // In the player's own camp an object that cannot stand is kept, unresolved, for the player to move.
    const bool keepUnresolved = !GameMain::VisitingOtherCamp();
    BuildSite site{.Position = data.Pos,
                   .Rotation = data.Rotation(),
                   .OnGrid = true,
                   .DeleteIfCannotPlace = !keepUnresolved,
                   .ResolveBlockedPosition = true};
    result.Object = Build(item, site);
    // Second try without the grid: the blocked cell test is skipped and the object is built at its
    // old position, to be listed as unresolved if its check fails.
    if (!result.Object && keepUnresolved) {
        site.OnGrid = false;
        result.Object = Build(item, site);
    }
    if (!result.Object) {
        return result;
    }
    // It takes the old one's exact place and turn, unless a taken cell made it stand on another.
    Transform& placed = result.Object->GetTransform();
    const LevelInstance& level = *LevelInstance::Instance();
    // Build moved the object to the cell's own position. In the same cell the old offset is put
    // back; in another cell it would undo the search for a free one.
    if (level.GetPlacementCell(placed.Position()) == level.GetPlacementCell(data.Pos)) {
        placed.SetPosition(data.Pos);
    }
    placed.SetRotation(rotation);
    result.Object->GetComponent<BuildableObject>()->UpdateIfNeeded();
    if (item->Level != 1) {
        const Transform& transform = result.Object->GetTransform();
        EffectManager::PlayOneShot(UpgradedTrapEffects, transform.Position(), transform.Rotation());
    }
    if (result.IsSelected && TrapOverheadUI) {
        TrapOverheadUI->SetDirty();
    }
    return result;
}

// Ends the edit, sends the request and clears the pending mark. A placement that cannot stand or a
// request that is not allowed deletes the build and calls onError at once; a refusal by the server
// does the same later.
void BuildableManager::ConfirmBuild(int gems, Callback<void()> onError) {
    const Ref<Blocker> blocker = CurrentBlocker();
    const Ref<BuildableObject> buildable = _CurrentObject.BuildableObject;
    if (!blocker || !buildable) {
        return;
    }
    const PlaceCampItemData data{buildable->GameItem(), LevelInstance::GetCurrentLevelGUID(), gems};
    // Tested before the edit ends, so a busy profile leaves the build as it is, without onError,
    // ready for another confirm.
    if (PlayerProfile::Client().CheckIfCanReqPlaceCampItem(data).Busy) {
        return;
    }
    bool sent = false;
    if (StopEditCurrentObject() != EEditResult::CannotPlace) {
        const auto onPlaced = [blocker](const ItemTransactionResponse&) { Signal<>::Fire(TrapBuiltSignal{blocker}); };
        const auto onRefused = [this, blocker, onError] {
            CompleteDeleteTrap(blocker);
            onError();
        };
        sent = buildable->SendPlaceCommand(data, {this, onPlaced}, {this, onRefused}).IsAllowed();
    }
    blocker->IsBuilding = false;
    ExitCurrentEditMode();
    FinishChange();
    if (!sent) {
        // A build that the server will never hear of is not left standing for free.
        CompleteDeleteTrap(blocker);
        onError();
    }
}

// An unconfirmed build or an object without a valid item is removed on the spot. Anything else is
// sold, and stands until the server agrees.
void BuildableManager::DeleteSelectedTrap() {
    const Ref<Blocker> blocker = CurrentBlocker();
    const Ref<BuildableObject> buildable = _CurrentObject.BuildableObject;
    if (!blocker || !buildable) {
        return;
    }
    buildable->UpdateIfNeeded();
    const Shared<CampItem> item = buildable->GameItem();
    if (blocker->IsBuilding || !item || !item->IsValid()) {
        CompleteDeleteTrap(blocker);
        return;
    }
    buildable->SendSellCommand({this,
                                [this, blocker](const ItemTransactionResponse&) {
                                    // The sale effects read the object's item and transform, so
                                    // they come before its deletion. On an error, the null passed
                                    // below leaves the object standing and only finishes the
                                    // change.
                                    OnTrapHaveBeenSold(blocker);
                                    CompleteDeleteTrap(blocker);
                                }},
                               {this, [this](SellCampItemError) { CompleteDeleteTrap(nullptr); }});
}

void BuildableManager::CompleteDeleteTrap(Ref<Blocker> objectForDelete) {
    if (objectForDelete) {
        objectForDelete->IsBuilding = false;
        // The edit is closed while the object still exists, so the selection does not outlive it.
        if (objectForDelete == CurrentBlocker()) {
            StopEditAnyObject(true);
        }
        DeleteBuidlable(&objectForDelete->GetSceneObject());
    }
    FinishChange();
}

// The blocker leaves the level and the unresolved list before Destroy. Without a level the grid
// work is skipped, but the object still goes.
void BuildableManager::DeleteBuidlable(Ref<SceneObject> object) {
    if (!object) {
        return;
    }
    const Ref<Blocker> blocker = object->GetComponent<Blocker>();
    if (const Ref<LevelInstance> level = LevelInstance::Instance()) {
        level->RemoveBlocker(blocker);
        level->RefreshGrids();
    }
    MarkResolved(blocker);
    Destroy(object);
}

void BuildableManager::OnTrapHaveBeenSold(Ref<Blocker> objectForDelete) {
    if (!objectForDelete) {
        return;
    }
    const Transform& transform = objectForDelete->GetTransform();
    const Ref<BuildableObject> buildable = objectForDelete->GetComponent<BuildableObject>();
    if (const Shared<CampItem> item = buildable ? buildable->GameItem() : nullptr) {
        // The client's own sell value: the server's answer does not say what came back.
        std::vector<GameItemReward> rewards;
        item->GetSellValue(PlayerProfile::Client(), rewards);
        for (const GameItemReward& reward : rewards) {
            CoroutineManager::StartSafeCoroutine(PlayCollectEffect(reward, transform.Position()));
        }
    }
    if (Tutorial::IsTutorialActive()) {
        if (objectForDelete->GetComponent<Barricade>()) {
            --Tutorial::BarricadeCount;
        } else if (objectForDelete->GetComponent<Trap>()) {
            --Tutorial::TrapCount;
        }
    }
    EffectManager::PlayOneShot(SellTrapEffects, transform.Position(), transform.Rotation());
}

// Both parameters are by value because the coroutine outlives the caller's reward list and the
// sold object.
Routine BuildableManager::PlayCollectEffect(GameItemReward reward, Vector3 from) {
    for (int frame = 0; frame < FramesBeforeCollectEffect; ++frame) {
        co_yield NextFrame;
    }
    ResourceCollectEffectsManager::Instance()->PlayCollectEffect(reward.ItemConfig.Get(), reward.Amount, from);
}

// The skip count is set even when there is no GameMain to refresh.
void BuildableManager::FinishChange() {
    if (const Ref<GameMain> game = GameMain::Instance()) {
        game->UpdateBuildable();
    }
    _SkipNextUpdate = FramesSkippedAfterChange;
}

} // namespace Vantreel
