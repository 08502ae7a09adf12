/*
 * Runs the phase in which the player lays out the camp before a fight. `OnActivate` fetches the
 * HUD and its building manager, puts the saved items back, then sets up camera, ship, timeout
 * guard and screens. The phase is left for the fight, through a save, the loadout menu and
 * `StartAction`, or for the island. `OnDeactivate` takes down what activation set up. The HUD and
 * the building manager may both be missing, so most steps check for them.
 */
#include "game/building/GS_TrapPlacing.h"

#include "app/ApplicationMain.h"
#include "app/config/GlobalConfig.h"
#include "engine/rendering/Camera.h"
#include "engine/text/Strings.h"
#include "framework/core/SafeCoroutine.h"
#include "framework/core/SceneUtils.h"
#include "framework/rendering/SunLight.h"
#include "framework/signals/Signal.h"
#include "game/building/Blocker.h"
#include "game/building/BuildableManager.h"
#include "game/building/BuildableObject.h"
#include "game/building/Trap.h"
#include "game/building/ship/ShipController.h"
#include "game/level/LevelInstance.h"
#include "game/session/CameraMove.h"
#include "game/session/InputController.h"
#include "metagame/island/GameModeConfig.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/island/OnlineTimeoutGuard.h"
#include "metagame/map/GS_IslandMenu.h"
#include "metagame/map/MetaGameMain.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/TargetedOfferSystem.h"
#include "platform/telemetry/GameDataTracker.h"
#include "tutorial/FreeFlowManager.h"
#include "tutorial/IslandTutorialManager.h"
#include "tutorial/Tutorial.h"
#include "ui/campbuilding/BuildTrapMenu.h"
#include "ui/campbuilding/TrapPlacingHUD.h"
#include "ui/currency/ResourceBar.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/loadout/LoadoutSelectionMainMenu.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/UIManager.h"

namespace Vantreel {

REFLECT(GS_TrapPlacing, type) {
    type.FIELD(_FreeFlowManagerOtherCamp);
}

namespace {

/// The targeted offers wait until the camp has come into view.
constexpr int CampEnteredOfferDelayFrames = 4;

void ShowWorldWidgets(bool show) {
    if (const Ref<WorldWidgetCanvas> canvas = WorldWidgetCanvas::Instance()) {
        canvas->GetSceneObject().SetActive(show);
    }
}

void SetCameraMode(CameraMove::E_MoveMode mode, Ref<Transform> target = nullptr, bool instant = false) {
    if (const Ref<CameraMove> camera = CameraMove::OfMainCamera()) {
        camera->SetCameraMoveMode(mode, target, /*catchUp=*/false, instant);
    }
}

// False also without a mission, so a caller that needs a main mission has to check for the mission
// as well.
bool IsSideMission() {
    const Ref<IslandMissionConfig> mission = GameMain::Mission();
    return mission && mission->IsSideMission();
}

Routine TriggerCampEnteredOffer() {
    for (int frame = 0; frame < CampEnteredOfferDelayFrames; ++frame) {
        co_yield NextFrame;
    }
    TargetedOfferSystem::Trigger(ETriggerType::CampEntered);
}

/// The ids of the layouts in which the owner has items, as the warning about an empty camp lists them.
std::string CampLayoutIds(const PlayerProfileInterface& camp) {
    std::vector<std::string> ids;
    std::string joined;
    for (const Shared<CampItem>& item : camp.CampItems()) {
        // An id is listed once, where it first occurs, and the separator follows each: two layouts
        // a and b give "a, b, ".
        if (std::ranges::find(ids, item->CampLayoutId) == ids.end()) {
            ids.push_back(item->CampLayoutId);
            joined += Format("{0}, ", item->CampLayoutId);
        }
    }
    return joined;
}

/// A stored place that something else has taken gives way to a free cell nearby. The item follows the object there,
/// or the restore would put it back on top of the other.
void FollowToFreeCell(CampItem& item, BuildableData& data, const SceneObject& object) {
    constexpr int Unplaced = CampItem::LevelPlacement::Unplaced;
    // An item without a stored place has nothing that could have been taken.
    if (item.ClientPlacement.PosX == Unplaced || item.ClientPlacement.PosZ == Unplaced) {
        return;
    }
    const LevelInstance& level = *LevelInstance::Instance();
    const Vector3 built = object.GetTransform().Position();
    // Still in the same placement cell, so the stored values are kept as they are.
    if (level.GetPlacementCell(built) == level.GetPlacementCell(data.Pos)) {
        return;
    }
    const CellPos cell = level.GetCell(built);
    // Only the client's working placement changes; `Placement` keeps what was stored.
    item.ClientPlacement.PosX = cell.X;
    item.ClientPlacement.PosZ = cell.Z;
    data.Pos = built;
}

} // namespace

// Within this class the plain name means this method, which is why the type is written
// `Vantreel::ShipController` below. Null until there is a game.
Ref<ShipController> GS_TrapPlacing::ShipController() {
    const Ref<GameMain> game = GameMain::Instance();
    return game ? game->ShipController : nullptr;
}

void GS_TrapPlacing::WhenCreated() {
    Super::WhenCreated();
    GlobalConfig::Instance()->PreloadVFX();
    GlobalUIConfig::Instance()->Preload();
    // Subscribed at creation, so the handler can run before the first activation; it relies on
    // none of the fields that `OnActivate` sets.
    Signal<TrapSelectionChangedSignal>::Event += {this, &GS_TrapPlacing::TrapSelectionChanged};
}

void GS_TrapPlacing::OnInit() {
    Super::OnInit();
    // Only collected here; `OnCreate` starts them, and only in the player's own camp.
    _FreeFlowManagers = FreeFlowManager::GetManagers(GetSceneObject());
}

void GS_TrapPlacing::OnActivate() {
    Super::OnActivate();
    ResourceBar::UnlockAllItemRefresh();
    _TrapPlacingUI = TrapPlacingHUD::Instance();
    // Has to follow the fetching of the HUD, through which the button is reached. It also frees a
    // button left busy earlier.
    SetActionButtonBusy(false);
    _BuildingManager = _TrapPlacingUI ? _TrapPlacingUI->BuildManager : nullptr;
    if (_BuildingManager) {
        // Comes before `InitCamp`, which builds the saved items with this manager.
        _BuildingManager->Init();
    }
    if (const Ref<InputController> input = InputController::Instance()) {
        input->SetDragMinimumDistance(input->DragMinimumDistanceNonActionPhase);
    }
    InitCamp();
    OnCreate();
    ShowWorldWidgets(true);
    if (const Ref<Vantreel::ShipController> ship = ShipController()) {
        ship->SetEnabled(true);
    }
    // Undone both by `SwitchToActionPhase` and by `OnExit`.
    SunLight::EnableBuildModeShadowDistance(true, GlobalConfig::Instance()->ShadowDistanceFactorBuildMode);
    // `ShowScreens` and `RestartTimeoutGuard` read this, so it must be set before the screens are
    // shown.
    _IsCampMode = GameMain::IsVisitingCamp();
    if (const Ref<GameModeConfig> gameMode = GameMain::GameModeCfg()) {
        // Spawning starts here only for modes that ask for it in this phase; the readiness below
        // is set for every mode.
        if (gameMode->SpawningGamestate == EGamestate::TrapPlacing) {
            GameMain::Instance()->StartSpawning();
        }
        GameMain::Instance()->SetReadyToSpawn(true);
    }
    InitCamera();
    ShowScreens();
}

void GS_TrapPlacing::InitCamp() {
    // Without a HUD there is no building manager either, so nothing could be placed.
    if (!_TrapPlacingUI) {
        return;
    }
    _TrapPlacingUI->InitHUDState();
    // Some game modes do without the player's own traps.
    if (const Ref<GameModeConfig> gameMode = GameMain::GameModeCfg(); gameMode && gameMode->PlacePlayerTraps()) {
        PlacePlayerSavedBuildable();
    }
}

void GS_TrapPlacing::OnCreate() {
    if (_TrapPlacingUI) {
        // Without a HUD the guard is not fetched, and the methods that use it check for that.
        _OnlineTimeoutGuard = GameMain::Instance()->TimeoutGuard();
    }
    const bool visitingOtherCamp = GameMain::VisitingOtherCamp();
    if (_FreeFlowManagerOtherCamp) {
        // Switched off again in the player's own camp, so either this one or the managers found in
        // `OnInit` are started, not both.
        _FreeFlowManagerOtherCamp->SetEnabled(visitingOtherCamp);
        if (visitingOtherCamp) {
            _FreeFlowManagerOtherCamp->Init();
        }
    }
    if (!visitingOtherCamp) {
        FreeFlowManager::InitManagers(_FreeFlowManagers);
    }
}

void GS_TrapPlacing::InitCamera() {
    SetCameraMode(CameraMove::E_MoveMode::DragView);
}

/// Decides where the phase begins, then brings up the ship, the guard and the screens for it.
void GS_TrapPlacing::ShowScreens() {
    const Ref<GameModeConfig> gameMode = GameMain::GameModeCfg();
    EGamestate startState = gameMode ? gameMode->StartGamestate : EGamestate::TrapPlacing;
    if (GameMain::VisitingOtherCamp()) {
        // On a visit nothing can be built or fought, so the configured start does not count.
        startState = EGamestate::Overview;
    } else if (GameMain::Mission() && !IsSideMission()) {
        // Only for a main mission in a camp that is not someone else's.
        StartSafeCoroutine(this, TriggerCampEnteredOffer());
    }
    if (_IsCampMode && !GameMain::VisitingOtherCamp()) {
        GameMain::Instance()->InitShip();
        if (const Ref<Vantreel::ShipController> ship = ShipController()) {
            // The jump to the ship sets where the view begins; the drag mode right after it lets
            // the player move on from there.
            SetCameraMode(CameraMove::E_MoveMode::FollowTarget, ship->ShipObjectsContainer, /*instant=*/true);
            SetCameraMode(CameraMove::E_MoveMode::DragView);
        }
    }
    RestartTimeoutGuard();
    // Overrides the enabling in `OnActivate` when another player's camp is visited.
    UnlockShip();
    if (const Ref<ResourceBar> resourceBar = ResourceBar::Instance()) {
        resourceBar->SetGlobalHidden(GameMain::VisitingOtherCamp() || startState == EGamestate::Action);
    }
    // Any other start state, `TrapPlacing` among them, begins with building and so gets the trap
    // menu button and the resource bar.
    const bool buildsFirst = startState != EGamestate::Overview && startState != EGamestate::Action;
    if (_TrapPlacingUI) {
        if (_TrapPlacingUI->OpenTrapMenuButtonRoot) {
            _TrapPlacingUI->OpenTrapMenuButtonRoot->SetActive(buildsFirst);
        }
        if (buildsFirst) {
            _TrapPlacingUI->SetResourceBarActive(true);
        }
    }
    if (startState == EGamestate::Action) {
        // Goes straight on without `SaveCampAndSwitchToActionPhase`, as nothing has been built
        // that would need saving.
        SwitchToActionPhase();
    } else if (!Tutorial::IsTutorialActive()) {
        // During a tutorial the HUD is not opened from here.
        TrapPlacingHUD::Show();
    }
}

void GS_TrapPlacing::RestartTimeoutGuard() {
    if (!_OnlineTimeoutGuard) {
        return;
    }
    // Stopped first, so that a guard from an earlier entry does not run on when the conditions
    // below fail.
    _OnlineTimeoutGuard->StopGuard();
    // A level entered without an island horde, as for development, has nothing on the island to keep alive.
    if (!_IsCampMode && !GameMain::IsEmergencyCall() && !GameMain::IsEventHorde() &&
        !GameMain::IslandHordeId().empty()) {
        _OnlineTimeoutGuard->StartGuard(GameMain::IslandHordeId(), IslandTutorialManager::IsOnTutorialIsland());
    }
}

void GS_TrapPlacing::UnlockShip() {
    const Ref<Vantreel::ShipController> ship = ShipController();
    if (!ship) {
        return;
    }
    // A visitor sees the ship without its controls.
    if (GameMain::VisitingOtherCamp()) {
        HideAndLockShipUI();
        return;
    }
    ship->ShowShipPartUI(true);
    ship->UnlockShip();
    ship->CameraDependentVisibility = true;
}

// The counterpart of `UnlockShip`, used for visits and when the phase ends. It also disables the
// ship, which `OnActivate` enables again.
void GS_TrapPlacing::HideAndLockShipUI() {
    const Ref<Vantreel::ShipController> ship = ShipController();
    if (!ship) {
        return;
    }
    ship->SetEnabled(false);
    ship->HideShipPartUI(true);
    ship->LockShip();
    ship->CameraDependentVisibility = false;
}

void GS_TrapPlacing::WhenUpdated() {
    PlayerProfile& profile = PlayerProfile::Client();
    // Asked in each frame and ahead of the HUD check, so the profile is kept current even without
    // a HUD.
    profile.RequestCurrentProfileIfNeeded();
    if (!_TrapPlacingUI) {
        return;
    }
    if (_BuildingManager) {
        // The buttons are dead while a trap awaits the player's decision or stands in an invalid
        // place, so the phase cannot be left in that state through them.
        _TrapPlacingUI->SetButtonsInteractable(!_BuildingManager->RequiresDecision() &&
                                               !_BuildingManager->InvalidPlaced());
    }
    // The exchange stores the new count and yields the old one, so the HUD is refreshed only after
    // a change. The count that triggers this covers the client's items; the one shown leaves out
    // barricades and belongs to this level.
    if (std::exchange(_LastKnwonTrapCount, profile.CampItemCount()) != profile.CampItemCount()) {
        _TrapPlacingUI->UpdateCampCount(
            PlayerProfile::Camp().GetCampItemCount_FindWithoutBarricades(LevelInstance::GetCurrentLevelGUID()),
            GameMain::TrapLimit());
    }
}

void GS_TrapPlacing::WhenQuitting() {
    // Sent without callbacks, since nobody is left to wait for the answer.
    PlayerProfile::Client().RequestUpdateCampLayout();
}

void GS_TrapPlacing::TrapSelectionChanged(const TrapSelectionChangedSignal& signal) {
    const Ref<LevelInstance> level = LevelInstance::Instance();
    if (!level) {
        return;
    }
    // While building is locked the grid stays hidden, whatever is selected.
    if (BuildableManager::IsLocked()) {
        level->SetShowGrid(false);
        return;
    }
    const Ref<BuildTrapMenu> trapMenu = BuildTrapMenu::Instance();
    // The grid helps in choosing a cell, so it shows with a selected object and also while the
    // trap menu is open or opening.
    level->SetShowGrid(signal.Blocker || (trapMenu && trapMenu->ShowingOrShown()));
}

void GS_TrapPlacing::UpdateInvalidCount(int count) {
    if (_TrapPlacingUI) {
        _TrapPlacingUI->UpdateInvalidCount(count);
    }
}

void GS_TrapPlacing::OnInvalidTrapsButton() {
    if (_BuildingManager) {
        // Leads the player to a trap counted by `UpdateInvalidCount`.
        _BuildingManager->ShowTrapThatNeedsResolve();
    }
}

void GS_TrapPlacing::SetActionButtonBusy(bool busy) {
    if (_TrapPlacingUI) {
        _TrapPlacingUI->SetActionButtonBusy(busy);
    }
}

void GS_TrapPlacing::SaveCampAndSwitchToActionPhase() {
    // Stays busy until the answer comes, which keeps the player from sending a second request
    // meanwhile.
    SetActionButtonBusy(true);
    if (_BuildingManager) {
        // Ends placing before the layout is sent, so that no edit is still open when the request
        // is made.
        _BuildingManager->ImmediateExitTrapPlacing();
    }
    PlayerProfile::Client().RequestUpdateCampLayout(
        {this, [this] { SwitchToActionPhase(); }},
        {this, [this](const Shared<ErrorResponse>&) { SetActionButtonBusy(false); }});
}

// Ends building and leads to the loadout menu, or straight into the fight. It does not save;
// whoever needs that goes through `SaveCampAndSwitchToActionPhase`.
void GS_TrapPlacing::SwitchToActionPhase() {
    GameDataTracker::ResetData();
    SunLight::EnableBuildModeShadowDistance(false, 0.0f);
    if (_BuildingManager) {
        _BuildingManager->ExitCurrentEditMode();
    }
    RemoveAllUnconfirmedTraps();
    // A tutorial without hero selection skips the menu. The button is then freed by `StartAction`
    // once the outcome is known.
    if (Tutorial::IsTutorialActive() && !Tutorial::EnableHeroSelection()) {
        StartAction();
        return;
    }
    LoadoutSelectionMainMenu::Show();
    SetActionButtonBusy(false);
}

// Switches to the fight, after the server has agreed if an island horde is attacked. Just one of
// the two callbacks is called, at once or when the answer arrives.
void GS_TrapPlacing::StartAction(Callback<void()> onSuccess, Callback<void()> onError) {
    RemoveAllUnconfirmedTraps();
    const std::string hordeId = GameMain::IslandHordeId();
    // Holds its own copy of `onSuccess`, because it may run long after this method has returned.
    const auto startFight = [this, onSuccess] {
        UIManager::CloseAll(/*ignoreRoot=*/true, /*ignoreAsyncPopups=*/true, /*ignoreErrorPopups=*/true);
        GameMain::Instance()->SwitchState(GameMain::EState::Action);
        SetActionButtonBusy(false);
        SafeCall(onSuccess);
    };
    // Without a horde on the island there is nothing to ask for, so the fight starts within this
    // call.
    if (hordeId.empty()) {
        startFight();
        return;
    }
    Island::Client().RequestHordeAttack(hordeId, {this, startFight},
                                        {this, [this, onError](const ErrorResult<HordeInteractionError>&) {
                                             // The state is not switched: the menus close, the
                                             // button is freed, and the player is back at placing.
                                             SetActionButtonBusy(false);
                                             UIManager::CloseAll(true, true, true);
                                             SafeCall(onError);
                                         }});
}

// Deletes the traps whose item is not in the camp's profile, so that only confirmed ones enter the
// fight. An open edit is ended first, even in a side mission, where no trap is deleted.
void GS_TrapPlacing::RemoveAllUnconfirmedTraps() {
    if (_BuildingManager) {
        _BuildingManager->ExitCurrentEditMode();
    }
    if (IsSideMission() || !_BuildingManager) {
        return;
    }
    const PlayerProfileInterface& camp = PlayerProfile::Camp();
    int deleted = 0;
    for (const Ref<Trap> trap : FindObjectsOfType<Trap>()) {
        const Ref<BuildableObject> buildable = trap ? trap->GetComponent<BuildableObject>() : nullptr;
        // Traps that did not come from an item, such as those without a `GameItem`, are left
        // alone.
        if (!buildable || !trap->GetComponent<Blocker>() || !buildable->GameItem()) {
            continue;
        }
        // Looked up in the camp being shown, which on a visit is not the client's own.
        if (!camp.FindCampItem(buildable->GameItem()->ItemId())) {
            _BuildingManager->DeleteBuidlable(trap->GetSceneObject());
            ++deleted;
        }
    }
    // None are expected at this point, so the deletion is logged, with the mission and whether it
    // was a visit.
    if (deleted > 0) {
        const Ref<IslandMissionConfig> mission = GameMain::Mission();
        Dbg::ErrorOnce(_LogOnce, {}, "RemoveAllUnconfirmedTraps: {0} {1} VisitingOtherCamp {2}", deleted,
                       mission ? mission->Name() : std::string("<unknown>"), GameMain::VisitingOtherCamp());
    }
}

void GS_TrapPlacing::OnBackToIslandButtonPressed() {
    // Behind the loading screen the phase has begun, but the map cannot be loaded until the level has.
    if (ApplicationMain::IsLoadingLevel()) {
        return;
    }
    if (_BuildingManager) {
        // As before a fight, placing ends before the layout is sent.
        _BuildingManager->ImmediateExitTrapPlacing();
    }
    GameMain::ReleaseIslandHordeIfNeeded();
    // The map is loaded without waiting for the answer, so a failed save does not hold the player
    // here.
    PlayerProfile::Client().RequestUpdateCampLayout();
    // Comes after the horde's release, while the session's data is still there.
    MetaGameMain::ClearSessionData();
    OnBackToIsland();
}

void GS_TrapPlacing::OnBackToIsland() {
    GS_IslandMenu::LoadIslandMenu();
}

void GS_TrapPlacing::PlacePlayerSavedBuildable() {
    const std::string campId = LevelInstance::GetCurrentLevelGUID();
    const bool visiting = GameMain::VisitingOtherCamp();
    const PlayerProfileInterface& camp = PlayerProfile::Camp();
    // On a visit an empty camp is no cause for a warning; in the player's own camp it is.
    if (PlacePlayerSavedBuildable(camp.GetCampItems(campId), visiting) > 0 || visiting) {
        return;
    }
    const std::string levelName = SceneUtils::loadedLevelName();
    // The tutorial's first fight has no camp, and its first camp fight begins with an empty one.
    if (!_WarnOnce || Strings::EqualsIgnoreCase(levelName, "Tutorial") || Tutorial::IsTutorialActive()) {
        return;
    }
    // The second value is true when `Camp()` is a different object from the client's own profile.
    // The list of layouts tells whether the items are stored under another level's id.
    Dbg::ReleaseWarning("PlacePlayerSavedBuildable: no traps placed. Level {0} PlayerProfile.Camp set {1}. Levels "
                        "with CampItems {2}",
                        levelName, &camp != &static_cast<PlayerProfileInterface&>(PlayerProfile::Client()),
                        CampLayoutIds(camp));
    _WarnOnce = false;
}

// Builds each valid item and returns how many now stand, which the caller uses to spot an empty
// camp.
int GS_TrapPlacing::PlacePlayerSavedBuildable(const std::vector<Shared<CampItem>>& campItems,
                                              bool visitingOtherPlayer) {
    int placed = 0;
    for (const Shared<CampItem>& item : campItems) {
        if (!item || !item->ItemId().IsValid() || !_BuildingManager) {
            continue;
        }
        // Each restore begins from the stored placement and drops earlier client changes. It must
        // precede `BuildableData`, which is made from the item.
        item->ClientPlacement = item->Placement;
        BuildableData data(item);
        // In the player's own camp an item that does not fit is kept, to be resolved by hand; on a
        // visit it is deleted, as the visitor cannot move it.
        const Ref<SceneObject> object = _BuildingManager->Build(item, {.Position = data.Pos,
                                                                       .Rotation = item->ClientPlacement.Rotation,
                                                                       .DeleteIfCannotPlace = visitingOtherPlayer,
                                                                       .ResolveBlockedPosition = true});
        const Ref<BuildableObject> buildable = object ? object->GetComponent<BuildableObject>() : nullptr;
        if (!buildable) {
            continue;
        }
        // Has to come before `SetBuildableData`, so that the object is given the position it
        // really has.
        FollowToFreeCell(*item, data, *object);
        data.BuildableObject = buildable;
        buildable->SetBuildableData(data);
        buildable->UpdateIfNeeded();
        ++placed;
    }
    if (_BuildingManager) {
        // Taken after the loop, when all items stand and the number of unresolved ones is final.
        UpdateInvalidCount(_BuildingManager->UnresolvedTrapCount());
    }
    // Once for all items instead of after each. A level must be loaded, even when the list is
    // empty.
    LevelInstance::Instance()->RefreshGrids();
    return placed;
}

// Menus, world widgets and the ship's controls are put away before `OnExit`, which takes the
// screenshot.
void GS_TrapPlacing::OnDeactivate() {
    Super::OnDeactivate();
    TrapPlacingHUD::CloseMenu();
    if (const Ref<BuildTrapMenu> trapMenu = BuildTrapMenu::Instance()) {
        trapMenu->UnloadAssets();
    }
    ShowWorldWidgets(false);
    if (_BuildingManager) {
        _BuildingManager->OnInactive();
    }
    HideAndLockShipUI();
    OnExit();
}

void GS_TrapPlacing::OnExit() {
    if (_OnlineTimeoutGuard) {
        // The guard belongs to this phase only; `RestartTimeoutGuard` starts it again on the next
        // entry.
        _OnlineTimeoutGuard->StopGuard();
    }
    if (const Ref<Camera> camera = Camera::Main()) {
        // Needs a main camera; without one the screenshot is skipped and the rest still runs.
        GameMain::TakeScreenshot(camera, /*applyBlit=*/true);
    }
    // Repeated here for the ways out that do not pass through `SwitchToActionPhase`, such as the
    // return to the island.
    SunLight::EnableBuildModeShadowDistance(false, 0.0f);
    if (_BuildingManager) {
        _BuildingManager->OnInactive();
    }
}

} // namespace Vantreel
