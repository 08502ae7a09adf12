/*
 * Ties a placed trap or barricade to its `CampItem` and keeps both in step. Edits flow outwards:
 * `UpdateBuildableData` reads the transform and writes cell and rotation into the item's
 * `ClientPlacement`, which `SendPlaceCommand` remembers so that `OnPlaceSuccessful` can recognise
 * the answer. Item changes flow inwards: `WhenUpdated` polls the item and compares it with
 * `VisualizedLevel`, `BoostLevel` and the actor's enabled state. A level change replaces the whole
 * object through `BuildableManager::Rebuild`, so code that follows a rebuild has to work on the
 * returned object.
 */
#include "game/building/BuildableObject.h"

#include "framework/content/ContentManager.h"
#include "framework/core/Dbg.h"
#include "framework/core/Globals.h"
#include "framework/effects/EffectManager.h"
#include "game/building/Barricade.h"
#include "game/building/Blocker.h"
#include "game/building/BuildableConfig.h"
#include "game/building/BuildableManager.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/building/Trap.h"
#include "game/level/LevelInstance.h"
#include "metagame/api/ItemResponses.h"
#include "metagame/profile/OperationData.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/campbuilding/TrapPlacingHUD.h"
#include "ui/campbuilding/TrapUpgradingItemBar.h"

namespace Vantreel {
namespace {

// One unset coordinate is enough: a placement with only `PosX` filled in still counts as unplaced.
bool IsUnplaced(const CampItem::LevelPlacement& placement) {
    return placement.PosX == CampItem::LevelPlacement::Unplaced || placement.PosZ == CampItem::LevelPlacement::Unplaced;
}

} // namespace

// `placedItem` must not be null, as its placement is read at once. For an unplaced item `Pos`
// keeps its default value.
BuildableData::BuildableData(Shared<CampItem> placedItem) : PlacedItem(std::move(placedItem)) {
    const CampItem::LevelPlacement& placement = PlacedItem->ClientPlacement;
    if (!IsUnplaced(placement)) {
        Pos = LevelInstance::Instance()->GetCellWorldPos({placement.PosX, placement.PosZ});
    }
}

void BuildableData::SetPlacement(const CampItem::LevelPlacement& placement) {
    if (PlacedItem) {
        PlacedItem->ClientPlacement = placement;
    } else {
        DebugWarningFrame = Time::FrameCount();
    }
}

// The client placement lives in the item object, so it has to be copied across before the old
// object is let go. A null `campItem` simply clears the reference.
void BuildableData::SetPlacedItem(Shared<CampItem> campItem, bool keepOldPosition) {
    if (keepOldPosition && PlacedItem && campItem) {
        campItem->ClientPlacement = PlacedItem->ClientPlacement;
    }
    PlacedItem = std::move(campItem);
}

// An item without a valid id cannot be looked up and is kept as it is. When the profile no longer
// finds the item, the old object also stays.
void BuildableData::RefreshPlacedItemReference() {
    if (!PlacedItem || !PlacedItem->ItemId().IsValid()) {
        return;
    }
    const Shared<CampItem> current = PlayerProfile::Client().FindCampItem(PlacedItem->ItemId());
    if (current && current != PlacedItem && current->ItemId() == PlacedItem->ItemId()) {
        PlacedItem = current;
    }
}

REFLECT(BuildableObject, type) {
    type.FIELD(Config).FIELD(BuildModeHelperModels).HANDLER(OnStartEdit).HANDLER(OnEndEdit);
}

WeakAssetReference BuildableObject::TemplateOf(const CampItem& item) {
    const Ref<GameItemConfig> config = GameItemsLibrary::Instance().GetItem(item.ConfigId).As<GameItemConfig>();
    if (!config || !config->Default()) {
        return WeakAssetReference::Empty;
    }
    const ItemLevelData& design = *config->Default();
    // The target level of an upgrade picks the prefab. Without a `Config`, or with no prefab for
    // that level, the design's `CustomItemPrefab` stands in.
    const WeakAssetReference byLevel =
        design.Config ? design.Config->GetPrefab(item.UpgradeTargetLevel()) : WeakAssetReference::Empty;
    return byLevel.IsNullOrEmpty() ? design.CustomItemPrefab : byLevel;
}

void BuildableObject::WhenCreated() {
    SetBuildModeModelsVisible(false);
    _Actor = GetComponent<Actor>();
}

void BuildableObject::WhenDestroyed() {
    // The asset to unload is worked out from the item, so an object without one unloads nothing.
    // The step is skipped while the application quits.
    if (!GlobalsContainer::DidApplicationQuit && GameItem()) {
        ContentManager::Unload(TemplateOf(*GameItem()));
    }
}

// Copying both levels marks the item as already shown: with an item of level 3, `VisualizedLevel`
// becomes 3 and the next update starts no rebuild. A null item leaves the old levels standing.
void BuildableObject::SetGameItem(Shared<CampItem> item) {
    BuildData.PlacedItem = std::move(item);
    if (const Shared<CampItem>& placed = BuildData.PlacedItem) {
        VisualizedLevel = placed->Level;
        BoostLevel = placed->BoostLevel;
    }
    InitUpgradingBar();
}

bool BuildableObject::IsStatic() const {
    return !Config || Config->IsStatic;
}

// Can be called repeatedly, since an existing bar is kept. A call made before `_Actor` is set
// creates nothing, and a later one makes up for it.
void BuildableObject::InitUpgradingBar() {
    if (!GameMain::VisitingOtherCamp() && !_TrapUpgradingItemBar && _Actor.As<Trap>()) {
        _TrapUpgradingItemBar = TrapUpgradingItemBar::Create(*_Actor);
    }
}

const BuildableData& BuildableObject::UpdateBuildableData() {
    BuildData.BuildableObject = this;
    // Comes before the placement is read and written, so that both touch the profile's current
    // item and not an outdated copy.
    BuildData.RefreshPlacedItemReference();
    InitUpgradingBar();
    const Vector3 position = GetTransform().Position();
    // Starts from the stored placement: without a level the old cell survives, and without a
    // `Blocker` the old rotation does.
    CampItem::LevelPlacement placement =
        BuildData.PlacedItem ? BuildData.PlacedItem->ClientPlacement : CampItem::LevelPlacement();
    if (const Ref<LevelInstance> level = LevelInstance::Instance()) {
        const CellPos cell = level->GetCell(level->SnapToValidTrapPlacementGrid(position, true));
        placement.PosX = cell.X;
        placement.PosZ = cell.Z;
    }
    // `Pos` takes the transform's exact position, whereas the cell above comes from the snapped
    // one.
    BuildData.Pos = position;
    if (const Ref<Blocker> blocker = GetComponent<Blocker>()) {
        placement.Rotation = blocker->RotationDegree();
    }
    BuildData.SetPlacement(placement);
    return BuildData;
}

// `data` must hold an item, because its placement and levels are read unchecked. The cell decides
// the position if the item is placed and a level exists; otherwise `Pos` does.
void BuildableObject::SetBuildableData(BuildableData data) {
    BuildData = std::move(data);
    BuildData.BuildableObject = this;
    const CampItem::LevelPlacement& placement = BuildData.PlacedItem->ClientPlacement;
    const Ref<LevelInstance> level = LevelInstance::Instance();
    GetTransform().SetPosition(
        IsUnplaced(placement) || !level ? BuildData.Pos : level->GetCellWorldPos({placement.PosX, placement.PosZ}));
    if (const Ref<Blocker> blocker = GetComponent<Blocker>()) {
        RotationJob::Apply(*blocker, placement.Rotation);
    } else {
        Dbg::Error("Trying to restore placed Buildable without Blocker component! This should never happen!");
    }
    VisualizedLevel = BuildData.PlacedItem->Level;
    BoostLevel = BuildData.PlacedItem->BoostLevel;
}

void BuildableObject::UpdateIfNeeded() {
    // A barricade refreshes its own sections, while a trap passes the request on through
    // `UpdateBarricades`.
    if (const Ref<Barricade> barricade = _Actor.As<Barricade>()) {
        barricade->UpdateVisibleBarricadeSections(true, false);
    } else if (const Ref<Trap> trap = _Actor.As<Trap>()) {
        trap->UpdateBarricades();
    }
}

void BuildableObject::SetBuildModeModelsVisible(bool isVisible) {
    for (const Ref<SceneObject>& model : BuildModeHelperModels) {
        if (model) {
            model->SetActive(isVisible);
        }
    }
}

TryPlaceResult BuildableObject::SendPlaceCommand(const PlaceCampItemData& placeCampItem,
                                                 ResultCallback<ItemTransactionResponse> onSuccess,
                                                 ResultCallback<> onError) {
    // The answer is matched against what was sent: the object may have been moved in the meantime.
    const CampItem::LevelPlacement sent = placeCampItem.LocalItem->ClientPlacement;
    const auto onPlaced = [this, sent, onSuccess](const ItemTransactionResponse& response) {
        // Runs before the caller's callback, so `onSuccess` already finds the item from the answer
        // in `BuildData`.
        OnPlaceSuccessful(response, sent);
        onSuccess(response);
    };
    return PlayerProfile::Client().RequestPlaceCampItem(placeCampItem, {this, onPlaced},
                                                        {this, [onError](PlaceCampItemError) { onError(); }});
}

// Finds the new item by cell, since the local one had no id to compare. If it was sent at (4, 7)
// and then moved to (5, 7), the answer still matches (4, 7), and keeping the old position
// preserves (5, 7) as the client placement. The first match wins.
void BuildableObject::OnPlaceSuccessful(const ItemTransactionResponse& response, const CampItem::LevelPlacement& sent) {
    for (const Shared<BaseGameItem>& changed : response.ChangedItems) {
        const Shared<CampItem> item = changed.As<CampItem>();
        if (item && item->Placement.PosX == sent.PosX && item->Placement.PosZ == sent.PosZ) {
            const Shared<CampItem> current = PlayerProfile::Client().FindCampItem(item->ItemId());
            BuildData.SetPlacedItem(current ? current : item, true);
            InitUpgradingBar();
            return;
        }
    }
    Dbg::Error("Can't identify newly placed camp item at position {0} {1}", sent.PosX, sent.PosZ);
}

void BuildableObject::SendSellCommand(ResultCallback<ItemTransactionResponse> onSuccess,
                                      ResultCallback<SellCampItemError> onError) {
    PlayerProfile::Client().RequestSellCampItem({GameItem(), LevelInstance::GetCurrentLevelGUID()}, onSuccess, onError);
}

void BuildableObject::WhenUpdated() {
    const Shared<CampItem> item = GameItem();
    if (!item || !item->IsValid()) {
        return;
    }
    // After a replacement this object is out of date, so the upgrade state is left to its
    // successor.
    if (CheckItemLevelChanged(*item)) {
        return;
    }
    // The actor should be enabled exactly when no upgrade runs, so equal values mean a mismatch.
    // Enabled and upgrading are both true when an upgrade starts; `FollowUpgrade` then disables
    // the actor and the condition stops holding.
    if (_Actor && _Actor->Enabled() == item->IsUpgrading()) {
        FollowUpgrade(item->IsUpgrading());
    }
}

bool BuildableObject::CheckItemLevelChanged(const CampItem& newGameItem) {
    if (newGameItem.BoostLevel != BoostLevel) {
        BoostLevelChanged(newGameItem.BoostLevel);
    }
    const Ref<GS_TrapPlacing> buildPhase = GS_TrapPlacing::Instance();
    const Ref<BuildableManager> manager = buildPhase ? buildPhase->BuildingManager() : nullptr;
    // Without a manager the levels stay different, so the change is picked up by a later update
    // once the build phase offers one.
    if (newGameItem.Level == VisualizedLevel || !manager) {
        return false;
    }
    // Stored before the rebuild, so a rebuild that yields no object is not repeated on the next
    // update.
    VisualizedLevel = newGameItem.Level;
    const BuildableManager::RebuildResult rebuilt = manager->Rebuild(this);
    // A selected object loses its selection target when it is replaced, so editing continues on
    // the new one.
    if (rebuilt.IsSelected && rebuilt.Object) {
        manager->EditObject(rebuilt.Object->GetComponent<Blocker>());
    }
    return static_cast<bool>(rebuilt.Object);
}

void BuildableObject::BoostLevelChanged(int boostLevel) {
    const Ref<GS_TrapPlacing> buildPhase = GS_TrapPlacing::Instance();
    const Ref<BuildableManager> manager = buildPhase ? buildPhase->BuildingManager() : nullptr;
    // Returning before `BoostLevel` is stored keeps the change pending, and the effect plays once
    // a manager exists.
    if (!manager) {
        return;
    }
    BoostLevel = boostLevel;
    EffectManager::PlayOneShot(manager->UpgradedTrapEffects, GetTransform().Position(), GetTransform().Rotation());
}

void BuildableObject::FollowUpgrade(bool isUpgrading) {
    // Needs a non-null `_Actor`, which `WhenUpdated` checks before it calls.
    _Actor->SetEnabled(!isUpgrading);
    if (const Ref<Trap> trap = _Actor.As<Trap>()) {
        if (isUpgrading) {
            trap->UpdateMechanic();
        } else {
            trap->DestroyMechanic();
        }
    }
}

void BuildableObject::RebuildTrapModel(bool isActive, const Shared<CampItem>& campItem) {
    const Ref<TrapPlacingHUD> hud = TrapPlacingHUD::Instance();
    const Ref<BuildableManager> manager = hud ? hud->BuildManager : nullptr;
    if (!manager) {
        return;
    }
    const BuildableManager::RebuildResult rebuilt = manager->Rebuild(this);
    if (!rebuilt.Object) {
        return;
    }
    const Ref<BuildableObject> replacement = rebuilt.Object->GetComponent<BuildableObject>();
    // From here on the work is done on the replacement. Giving it the item also sets its shown
    // levels, so its own update sees no difference to rebuild for.
    replacement->SetGameItem(campItem);
    if (const Ref<Trap> trap = replacement->_Actor.As<Trap>()) {
        trap->SetLevel(campItem);
        trap->IsTrapActive = isActive;
    }
}

void BuildableObject::OnStartEdit() {
    // Editing outside the build phase leaves the helper models hidden.
    SetBuildModeModelsVisible(GameMain::IsActive<GS_TrapPlacing>());
}

void BuildableObject::OnEndEdit() {
    SetBuildModeModelsVisible(false);
    LevelInstance::Instance()->RefreshGrids();
    // Records the place and rotation in which the edit left the object, ready for a place request.
    UpdateBuildableData();
}

} // namespace Vantreel
