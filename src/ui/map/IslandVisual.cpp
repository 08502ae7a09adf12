/*
 * Draws an island on the map and keeps its scene objects in step with the client's island data.
 * SetupConfig places the location objects; afterwards WhenUpdated watches the data version and the
 * dirty flag and starts one redraw coroutine at a time. The redraw marks the spawned views for
 * cleanup, then reuses or creates views for the hordes, side missions and camps still in the data,
 * which clears the mark, so views left marked are stale. Selection runs beside this:
 * SetSelectedObject gates the changes, and RunDeselectionTest clears the selection on taps
 * elsewhere.
 */
#include "ui/map/IslandVisual.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "app/config/QualityConfig.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/time/Time.h"
#include "framework/content/ContentManager.h"
#include "framework/content/NestedPrefab.h"
#include "framework/core/Dbg.h"
#include "framework/core/SafeCoroutine.h"
#include "framework/signals/Signal.h"
#include "game/level/LevelMetaDataLibrary.h"
#include "game/session/InputController.h"
#include "metagame/island/ArchipelagoConfig.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandHorde.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/island/ShownMap.h"
#include "metagame/map/MetaGameMain.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/Session.h"
#include "tutorial/IslandTutorialManager.h"
#include "tutorial/Tutorial.h"
#include "ui/hud/TapInfoView.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/island/IslandHud.h"
#include "ui/island/IslandInfo.h"
#include "ui/island/IslandJoinButton.h"
#include "ui/island/LeaveIslandUI.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/map/GlobalIslandVisualConfig.h"
#include "ui/map/IslandHordeView.h"
#include "ui/map/IslandPlayerCampView.h"
#include "ui/map/IslandRaidFire.h"
#include "ui/map/IslandSideMissionView.h"
#include "ui/system/LastSessionProcesing.h"
#include "ui/system/progress/AutoStoppedIslandLocationAnimator.h"

namespace Vantreel {

namespace {

/// A selection change is final for this many frames.
constexpr int SelectionLockFrames = 3;

} // namespace

REFLECT(IslandVisual, type) {
    type.FIELD(_EmergencyCall);
}

Random IslandVisual::_RandomFireworks;

Ref<IslandVisual> IslandVisual::Current() {
    return ArchipelagoView::CurrentIsland();
}

void IslandVisual::WhenCreated() {
    _Locations = GetTransform().Find("Locations");
    // Location objects present at this point get an animator. Those that UpdateLocationAtIndex
    // creates later have none, and PlayLocationAnimations passes over them.
    if (_Locations) {
        AddLocationAnimators();
    }
    Signal<IslandCamera::IslandCameraLODThresholdEvent>::Event += {this, &IslandVisual::OnLOD};
}

// Undoes both registrations: ShownMap was given this island with a delegate bound to it, and the
// signal still holds OnLOD. Either could otherwise call into a destroyed object.
void IslandVisual::WhenDestroyed() {
    ShownMap::Forget(*this);
    Signal<IslandCamera::IslandCameraLODThresholdEvent>::Event -= {this, &IslandVisual::OnLOD};
}

void IslandVisual::AddLocationAnimators() {
    const Ref<GlobalIslandVisualConfig> visuals = GlobalIslandVisualConfig::Instance();
    for (const Ref<Transform>& child : _Locations->Children()) {
        const Ref<AutoStoppedIslandLocationAnimator> animator =
            child->GetSceneObject().AddComponent<AutoStoppedIslandLocationAnimator>();
        if (visuals) {
            animator->SetAnimator(visuals->IslandPlopAnimation);
        }
    }
}

// Configuration and location objects

void IslandVisual::SetupConfig(Ref<Vantreel::IslandConfig> config, const IslandGroup* group) {
    _IslandConfig = config;
    _Group = group;
    // Only the current island is reported to ShownMap; setting up a neighbouring island must not
    // replace what is shown there.
    if (Current() == this) {
        ShowToModel();
    }
    UpdateFromConfig();
}

void IslandVisual::ShowToModel() {
    ShownMap::ShowIsland(*this, _IslandConfig, {this, &IslandVisual::HordePosition});
}

// The lookup ShownMap gets from ShowToModel. An id without a spawned horde view gives nullopt, so
// the caller can tell "not on the map" from a position at the origin.
std::optional<Vector3> IslandVisual::HordePosition(std::string_view objectId) const {
    const Ref<IslandHordeView> view = FindVisualObject<IslandHordeView>(objectId);
    return view ? std::optional(view->GetTransform().Position()) : std::nullopt;
}

void IslandVisual::UpdateFromConfig() {
    if (!_IslandConfig) {
        return;
    }
    GetTransform().SetPositionAndRotation(_IslandConfig->Position, Quaternion::Euler(0, _IslandConfig->yRotation, 0));
    for (int index = 0; index < static_cast<int>(_IslandConfig->Locations.size()); ++index) {
        UpdateLocationAtIndex(index);
    }
}

// Keeps the rule that child number i of the Locations container stands for config location i, on
// which UpdateIslandObjectView relies when it links a view to its location. With 3 children and 5
// configured locations, indices 0 to 2 are reused, and 3 and 4 are created. Calls must therefore
// come in rising order, as UpdateFromConfig makes them. Surplus children are left in place.
void IslandVisual::UpdateLocationAtIndex(int index) {
    const Shared<IslandLocationConfig>& location = _IslandConfig->Locations.at(static_cast<std::size_t>(index));
    const Ref<Transform> container = Locations();
    Ref<Transform> object = index < container->ChildCount() ? Ref(&container->GetChild(index)) : nullptr;
    if (!object) {
        object = &SceneObject::Create(location->LocationDebugName, container)->GetTransform();
    }
    object->SetPositionAndRotation(_IslandConfig->ToAbsolutePosition(location->RelativePosition),
                                   Quaternion::Euler(0, location->yRotation, 0));

    // Stays empty for location types without a scene, so such a location is refreshed below with
    // an empty prefab reference.
    WeakAssetReference representation;
    const bool mayHaveScene = location->Type == IslandLocationConfig::ELocationType::SideMission ||
                              location->Type == IslandLocationConfig::ELocationType::PlayerCamp;
    if (mayHaveScene && !location->SideMissionScene.IsNullOrEmpty()) {
        const Ref<LevelMetaDataLibrary> library = LevelMetaDataLibrary::Instance();
        const auto entry = library ? std::ranges::find_if(library->Entries,
                                                          [&](const Shared<LevelMetaDataLibrary::LevelsMetaData>& e) {
                                                              return e && e->LevelLink == location->SideMissionScene;
                                                          })
                                   : decltype(library->Entries.end())();
        // The library test must come first: without a library, entry is a default-made iterator
        // that may not be compared with end(). The early return leaves the location's nested
        // prefab as it was.
        if (!library || entry == library->Entries.end() || (*entry)->IslandLocationRepresentations.empty()) {
            return;
        }
        const auto& representations = (*entry)->IslandLocationRepresentations;
        // An index out of range picks the nearest entry: with 3 representations, 7 becomes 2 and
        // -1 becomes 0. The list is known not to be empty here, otherwise the upper bound would be
        // -1, below the lower one, which std::clamp does not allow.
        representation = representations[static_cast<std::size_t>(
            std::clamp(location->RepresentationPrefabIndex, 0, static_cast<int>(representations.size()) - 1))];
    }

    Ref<NestedPrefab> nested = object->GetSceneObject().GetComponent<NestedPrefab>();
    if (!nested) {
        nested = object->GetSceneObject().AddComponent<NestedPrefab>();
    }
    nested->Prefab = representation;
    nested->RefreshNestedPrefabInstance();
    if (!nested->Instance) {
        return;
    }
    if (const Ref<Transform> spawn = nested->Instance->GetTransform().Find("SpawnPosition")) {
        // Writes into the shared location config, not just the scene. A representation without a
        // "SpawnPosition" child leaves the earlier value untouched.
        location->SpawnPosition = spawn->LocalPosition();
    }
}

// Creates the container on first use and caches it in the given field. Code that only reads views
// tests _SpawnedLocations directly instead, so that looking something up doesn't create an empty
// container.
Ref<Transform> IslandVisual::Container(Ref<Transform>& field, std::string_view name) {
    if (!field) {
        field = &SceneObject::Create(std::string(name), &GetTransform())->GetTransform();
    }
    return field;
}

Ref<Transform> IslandVisual::Locations() {
    return Container(_Locations, "Locations");
}

Ref<Transform> IslandVisual::SpawnedLocations() {
    return Container(_SpawnedLocations, "SpawnedLocations");
}

// An island without a group counts as unlocked.
bool IslandVisual::IsUnlocked() const {
    return !_Group || _Group->IsUnlocked();
}

Bounds IslandVisual::CameraBounds() const {
    return _IslandConfig ? _IslandConfig->CameraBounds() : Bounds();
}

// Showing and hiding

void IslandVisual::PlayLocationAnimations(std::string_view state) {
    if (!_Locations) {
        return;
    }
    for (const Ref<Transform>& child : _Locations->Children()) {
        if (const auto animator = child->GetSceneObject().GetComponent<AutoStoppedIslandLocationAnimator>()) {
            animator->Play(std::string(state), false);
        }
    }
}

// UpdateUI can take the enabling back: if this island's config is not the current one, it cleans
// up the views and calls Disable.
void IslandVisual::Enable() {
    if (Enabled()) {
        return;
    }
    SetEnabled(true);
    PlayLocationAnimations("Plop_In");
    SpawnedLocations()->GetSceneObject().SetActive(true);
    UpdateUI();
    ShowHordes(!Tutorial::HideIslandHordes);
    ShowSideMissions(!Tutorial::HideIslandHordes);
}

void IslandVisual::Disable() {
    if (!Enabled()) {
        return;
    }
    PlayLocationAnimations("Plop_Out");
    SpawnedLocations()->GetSceneObject().SetActive(false);
    // Must happen before UpdateUI below. For an island that is not current, UpdateUI calls Disable
    // again, and the Enabled() test at the top is what ends that recursion.
    SetEnabled(false);
    SetSelectedObject(nullptr);
    UpdateUI();
}

void IslandVisual::UpdateUI() {
    if (!_IslandConfig) {
        return;
    }
    const Ref<GlobalIslandVisualConfig> visuals = GlobalIslandVisualConfig::Instance();
    // The button is made once and kept for the island's lifetime here; later calls only switch it
    // on or off.
    if (!_JoinButtonInstance && visuals && !visuals->IslandJoinButton.IsNullOrEmpty()) {
        if (const auto button =
                WorldWidgetCanvas::CreateWidget<IslandJoinButton>(visuals->IslandJoinButton, &GetTransform())) {
            button->Init(this);
            _JoinButtonInstance = &button->GetSceneObject();
        }
    }
    // An island that is no longer current gives up its object views, so hordes and camps are shown
    // on the current island alone.
    if (_IslandConfig != Vantreel::IslandConfig::Current()) {
        CleanupObjects();
        Disable();
    }
    if (_JoinButtonInstance) {
        const Ref<ArchipelagoView> map = ArchipelagoView::Instance();
        const Ref<IslandInfo> info = IslandInfo::Instance();
        // Joining is offered only in archipelago mode, for an unlocked island that is not the
        // current one and whose info panel is not open.
        const bool active =
            Current() != this && !(info && info->IsShowing(this)) && IsUnlocked() && map && map->ArchipelagoMode();
        if (_JoinButtonInstance->ActiveSelf() != active) {
            _JoinButtonInstance->SetActive(active);
        }
    }
    UpdatePlayerSignActivity();
}

void IslandVisual::SetViewsActive(const TypeInfo& type, bool enable, bool eventHordes) {
    for (const Ref<Component>& view : SpawnedChildrenWith(type)) {
        // With eventHordes set, only views whose horde is flagged as an event horde are touched.
        // Without it, every view of the type is, so ShowHordes switches event hordes as well.
        if (eventHordes) {
            const auto horde = view.As<IslandHordeView>();
            if (!horde || !horde->Horde() || !horde->Horde()->IsEventHorde) {
                continue;
            }
        }
        if (view->GetSceneObject().ActiveSelf() != enable) {
            view->GetSceneObject().SetActive(enable);
        }
    }
}

void IslandVisual::ShowHordes(bool enable) {
    SetViewsActive(IslandHordeView::StaticType(), enable, false);
}

void IslandVisual::ShowSideMissions(bool enable) {
    SetViewsActive(IslandSideMissionView::StaticType(), enable, false);
}

void IslandVisual::ShowEventHordes(bool enable) {
    SetViewsActive(IslandHordeView::StaticType(), enable, true);
}

// Inactive children are searched too, since views hidden by Disable or by the tutorial have to go
// as well.
void IslandVisual::CleanupObjects() {
    if (!_SpawnedLocations) {
        return;
    }
    for (const Ref<Transform>& child : _SpawnedLocations->Children()) {
        if (const auto view = child->GetSceneObject().GetComponentInChildren<IslandObjectView>(EInactive::Include)) {
            view->MarkedForCleanup = true;
            view->CleanUp(true);
        }
    }
}

// Finding, reusing and making views

std::vector<Ref<Component>> IslandVisual::SpawnedChildrenWith(const TypeInfo& type) const {
    std::vector<Ref<Component>> found;
    if (!_SpawnedLocations) {
        return found;
    }
    const std::vector<Ref<Transform>> children = _SpawnedLocations->Children();
    // Goes from the last child to the first, so GetIslandRaidFire returns the last one in child
    // order if a player has several fires. Each child adds at most one component, and inactive
    // ones are included, as SetViewsActive needs them to switch views back on.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const Ref<Component> component = ObjectCast<Component>(
                FindComponent((*child)->GetSceneObject(), type, ESearch::Children, EInactive::Include))) {
            found.push_back(component);
        }
    }
    return found;
}

// Looks at the spawned child itself, not below it, and also finds inactive views. A hidden view is
// thus reused instead of getting a twin with the same ObjectID.
Ref<IslandObjectView> IslandVisual::FindObjectView(std::string_view objID, const TypeInfo& type) const {
    if (!_SpawnedLocations) {
        return nullptr;
    }
    for (const Ref<Transform>& child : _SpawnedLocations->Children()) {
        const auto view = ObjectCast<IslandObjectView>(
            FindComponent(child->GetSceneObject(), type, ESearch::Self, EInactive::Include));
        if (view && view->ObjectID() == objID) {
            return view;
        }
    }
    return nullptr;
}

// Finds the view for the object's id or makes one; obj must not be null. instantiateWasCalled
// tells the redraw coroutines whether an object was made, so they can wait a frame after it. It is
// also true when the new object turns out to have no component of the wanted type and null is
// returned.
Ref<IslandObjectView> IslandVisual::UpdateIslandObjectView(const Shared<BaseIslandObject>& obj, const TypeInfo& type,
                                                           const WeakAssetReference& prefab, std::string_view debugName,
                                                           bool& instantiateWasCalled) {
    instantiateWasCalled = false;
    if (const Ref<IslandObjectView> found = FindObjectView(obj->ObjectID, type)) {
        found->SetIslandObject(obj);
        // Takes back the mark set at the start of the redraw; this is what keeps a view whose
        // object is still in the data.
        found->MarkedForCleanup = false;
        found->SetDirty();
        return found;
    }
    const Ref<SceneObject> made = ContentManager::Instantiate<SceneObject>(prefab);
    if (!made) {
        return nullptr;
    }
    instantiateWasCalled = true;
    ApplyIslandObjectToLocation(*made, obj);
    made->SetName(Format("{0}_{1}", debugName, obj->ObjectID));
    const auto view = ObjectCast<IslandObjectView>(FindComponent(*made, type, ESearch::Self, EInactive::Include));
    const int locationIndex = _IslandConfig ? _IslandConfig->IndexOfLocation(obj->LocationId) : -1;
    // The index may be -1 without a config, and the config may list more locations than the
    // container has children. In both cases the view stays unlinked.
    if (view && locationIndex >= 0 && locationIndex < Locations()->ChildCount()) {
        view->LinkLocationObject(&Locations()->GetChild(locationIndex));
    }
    return view;
}

void IslandVisual::ApplyIslandObjectToLocation(SceneObject& go, const Shared<BaseIslandObject>& islandObj) {
    // The parent is set first with local values kept, then the absolute position. The other way
    // round, the absolute position would be taken as an offset from the container.
    go.GetTransform().SetParent(SpawnedLocations(), EKeep::Local);
    if (_IslandConfig) {
        go.GetTransform().SetPosition(_IslandConfig->GetAbsolutePositionForFindLocation(islandObj->LocationId, true));
    }
    if (const Ref<IslandObjectView> view = go.GetComponent<IslandObjectView>()) {
        view->InitWithIslandObject(islandObj);
    }
}

// Takes the same find-or-create path as a redraw, so an id that already has a horde view updates
// that view. The next redraw marks the view like the others, and it stays marked unless the island
// data holds the same id.
Ref<IslandObjectView> IslandVisual::LastSessionProcessing_UpdateFakedHorde(const Shared<BaseIslandObject>& obj) {
    const Ref<GlobalIslandVisualConfig> visuals = GlobalIslandVisualConfig::Instance();
    if (!visuals) {
        return nullptr;
    }
    bool instantiated = false;
    return UpdateIslandObject<IslandHordeView>(obj, visuals->IslandCampHordePrefab, "Horde", instantiated);
}

Ref<IslandRaidFire> IslandVisual::GetIslandRaidFire(std::string_view playerID) const {
    for (const Ref<Component>& found : SpawnedChildrenWith(IslandRaidFire::StaticType())) {
        const auto fire = found.As<IslandRaidFire>();
        if (fire->PlayerID == playerID) {
            return fire;
        }
    }
    return nullptr;
}

// Selection

bool IslandVisual::SelectedObjectLastFrames() const {
    const int frame = Time::FrameCount();
    // A change in frame 100 locks frames 100, 101 and 102; in frame 103, 103 - 3 is no longer
    // below 100 and the selection is free again. The second test ignores a stamp that lies ahead
    // of the frame counter.
    return frame - SelectionLockFrames < _SelectedObjectInFrame && _SelectedObjectInFrame <= frame;
}

// Passing null clears the selection. During the lock a call does nothing at all, clearing
// included, so callers can't rely on the change having happened.
void IslandVisual::SetSelectedObject(Ref<IslandObjectView> view) {
    if (SelectedObjectLastFrames()) {
        return;
    }
    // Closes the old offer before the new view's Selected runs, which may open its own; hiding
    // later would close that one. It also happens when the map then refuses the interaction.
    TapInfoView::Hide();
    if (const Ref<ArchipelagoView> map = ArchipelagoView::Instance(); map && !map->InteractionsAllowed()) {
        return;
    }
    // Stamped before the callbacks, so a SetSelectedObject call made from within Deselected or
    // Selected is refused instead of nesting.
    _SelectedObjectInFrame = Time::FrameCount();
    const Ref<IslandObjectView> old = std::exchange(_SelectedObject, view);
    if (old) {
        old->Deselected();
    }
    // An inactive view is stored as the selection but doesn't get Selected; the signal then fires
    // only if something was selected before.
    if (view && view->IsActiveAndEnabled()) {
        view->Selected();
        Signal<>::Fire(IslandObjectSelectionChangedSignal{view});
        UpdatePlayerSignActivity();
        return;
    }
    if (old) {
        Signal<>::Fire(IslandObjectSelectionChangedSignal{view});
    }
    if (Enabled()) {
        UpdatePlayerSignActivity();
    }
}

void IslandVisual::RunDeselectionTest() {
    const Ref<InputController> input = InputController::Instance();
    // The lock also keeps the tap that made a selection from clearing it in the same frame.
    if (!_SelectedObject || !input || SelectedObjectLastFrames()) {
        return;
    }
    const InputController::InputValues values = input->Input();
    using EInputGestures = InputController::EInputGestures;
    // A tap on nothing clears the selection, and so does a UI tap outside the selected view's
    // hierarchy. A tap on another world object is left alone here, as that object's view may
    // select itself, as a side mission does in UpdateRegular.
    if (values.InputGesture == EInputGestures::Tap && !values.InputObject) {
        SetSelectedObject(nullptr);
    } else if (values.InputGesture == EInputGestures::UITap) {
        const Transform& selected = _SelectedObject->GetTransform();
        const bool onSelection =
            values.InputObject && (values.InputObject == &selected || values.InputObject->IsChildOf(selected));
        if (!onSelection) {
            SetSelectedObject(nullptr);
        }
    }
}

// Redraw

void IslandVisual::SetDirty() {
    _Dirty = true;
    // Called for its effects, the result being unused: it refreshes _FinalPhase and may open the
    // leave dialog at once instead of at the next update.
    FinalPhaseLogic_ShouldUpdate();
}

// Decides whether a redraw starts. The early returns neither store the version nor clear _Dirty,
// so a postponed redraw stays pending and is tried again at the next update.
void IslandVisual::WhenUpdated() {
    RunDeselectionTest();
    if (isUpdating) {
        return;
    }
    const Island& island = Island::Client();
    if (island.Version() == _VisualizedIslandVersion && !_Dirty) {
        return;
    }
    if (!island.IsValid()) {
        return;
    }
    if (Tutorial::IsTutorialActive() && island.HasAutoStartHorde()) {
        return;
    }
    if (!FinalPhaseLogic_ShouldUpdate()) {
        return;
    }
    // Stored before the redraw, not after it. If version 7 is being drawn and 8 arrives meanwhile,
    // 8 differs from the stored 7 and a further redraw follows.
    _VisualizedIslandVersion = island.Version();
    StartSafeCoroutine(this, ApplyIslandDataUpdate());
}

// Returns whether a redraw may go on, and updates _FinalPhase on the way. Before the island goal
// is reached the answer is yes. After that, the redraw is held while the island is being finished
// or when the survivors fall short of the threshold, in which case the leave dialog opens.
bool IslandVisual::FinalPhaseLogic_ShouldUpdate() {
    const PlayerProfile& profile = PlayerProfile::Client();
    _FinalPhase = profile.IslandGoalProgress() >= 1;
    if (!_FinalPhase) {
        return true;
    }
    if (const Ref<ArchipelagoView> map = ArchipelagoView::Instance(); map && map->IsFinishingIsland()) {
        return false;
    }
    const auto survivors = profile.FindInventoryItem(MetaGameGlobalConfig::Instance()->Currencies.Survivors);
    if (!survivors) {
        Dbg::Error(this, "Could not finish island because "
                         "PlayerProfile.Client.FindInventoryItem(globals.Currencies.Survivors.ConfigId) is null!");
        return false;
    }
    const Ref<Vantreel::IslandConfig> current = Vantreel::IslandConfig::Current();
    const int threshold = current ? current->LeaveBehindThreshold : 0;
    // Stolen survivors count too: with a threshold of 20, 12 held and 8 stolen are enough, while
    // 12 and 7 open the dialog. Without a current config the threshold is 0.
    if (survivors->Amount() + profile.ClientState.StolenSurvivors >= threshold) {
        return true;
    }
    LeaveIslandUI::Show(LeaveIslandUI::Model({}, DateTime::MinValue(), true));
    return false;
}

Routine IslandVisual::ApplyIslandDataUpdate() {
    isUpdating = true;
    // Cleared at the start, so a SetDirty call during the redraw asks for another one.
    _Dirty = false;
    // However the redraw ends, the next one may start and the views it left marked may go.
    struct UpdatingScope {
        Ref<IslandVisual> Visual;
        ~UpdatingScope() {
            // The coroutine's frame may outlive the visual, so the reference is tested before the
            // flag is reset.
            if (Visual) {
                Visual->isUpdating = false;
            }
        }
    } const scope{this};

    if (!Island::Client().IsValid()) {
        Dbg::Error(this, "Island not valid!");
    }
    if (_SpawnedLocations) {
        for (const Ref<Transform>& child : _SpawnedLocations->Children()) {
            if (const auto view =
                    child->GetSceneObject().GetComponentInChildren<IslandObjectView>(EInactive::Include)) {
                // Everything is condemned first; UpdateIslandObjectView clears the mark for
                // objects still present. Views of vanished hordes and camps keep it without having
                // to be compared with the data.
                view->MarkedForCleanup = true;
            }
        }
    }
    if (const Ref<IslandHud> hud = IslandHud::Instance()) {
        hud->UpdateProgressUI();
    }
    RoadInfos roadInfos;
    // roadInfos lives in this coroutine's frame, so the pointer stays valid while UpdateHordes is
    // suspended. The last session's result is handled after the hordes, because it takes the road
    // infos that their SetPosition calls were given.
    co_yield UpdateHordes(&roadInfos);
    VisualizeLastSessionSuccessIfNeeded(roadInfos);
    co_yield UpdateEventHordes();
    co_yield UpdatePlayerCamps();
}

Routine IslandVisual::UpdateHordes(RoadInfos* roadInfos) {
    const Ref<GlobalIslandVisualConfig> visuals = GlobalIslandVisualConfig::Instance();
    if (!visuals) {
        co_return;
    }
    // The list is held locally because the loop yields between frames, during which the island
    // data may change.
    const std::vector<Shared<IslandHorde>> hordes = Island::Client().Hordes();
    bool endFightHordeSeen = false;
    bool anyInstantiated = false;
    for (const Shared<IslandHorde>& horde : hordes) {
        if (!horde || !horde->IsValid()) {
            continue;
        }
        endFightHordeSeen = endFightHordeSeen || horde->IsEndFightHorde();
        if (Tutorial::IsTutorialActive()) {
            // Has to come before the view is updated and positioned below, so that the view works
            // with the overridden arrival time and target.
            OverrideHordePositionForTutorial(*horde);
        }
        bool instantiated = false;
        const Ref<IslandMissionConfig> mission = horde->MissionConfig();
        // Side missions get their own view type and no road position. A horde without a mission
        // config is treated as an ordinary horde.
        if (mission && mission->IsSideMission()) {
            UpdateIslandObject<IslandSideMissionView>(horde, visuals->IslandSideMissionPrefab, "SideMission",
                                                      instantiated);
        } else if (const auto view = UpdateIslandObject<IslandHordeView>(horde, visuals->IslandCampHordePrefab, "Horde",
                                                                         instantiated)) {
            view->SetPosition(*roadInfos);
        }
        if (instantiated) {
            anyInstantiated = true;
            // Spreads the creation of views over frames: with 5 hordes of which 2 are new, the
            // loop waits twice, and reused views cost no wait.
            co_yield EndOfFrame;
        }
    }
    // The final phase counts as done once the goal is reached and no valid end-fight horde is left
    // in the data.
    _FinalPhaseDone = _FinalPhase && !endFightHordeSeen;
    co_yield WaitForShownHud(anyInstantiated);
    ShowHordes(!Tutorial::HideIslandHordes);
    ShowSideMissions(!Tutorial::HideIslandHordes);
}

// Waits until the HUD is fully shown. If views were made, the caller has already waited a frame
// and the test runs at once; otherwise at least one frame passes first. A missing HUD also means
// waiting, and as isUpdating stays set meanwhile, no other redraw can start.
Routine IslandVisual::WaitForShownHud(bool viewInstantiated) {
    bool first = !viewInstantiated;
    while (true) {
        const Ref<IslandHud> hud = IslandHud::Instance();
        if (!first && hud && hud->Visibility() == EMenuVisibility::Shown) {
            co_return;
        }
        first = false;
        co_yield EndOfFrame;
    }
}

Routine IslandVisual::UpdateEventHordes() {
    const Ref<GlobalIslandVisualConfig> visuals = GlobalIslandVisualConfig::Instance();
    // With the feature switched off, views of event hordes keep the mark from the start of the
    // redraw and so count as stale.
    if (!GlobalFeatureToggleConfig::Instance()->FeatureToggleEventHordes || !visuals) {
        co_return;
    }
    // A server update may change the live list between frames.
    const std::vector<Shared<EventHorde>> eventHordes = Island::Client().EventHordes();
    bool anyInstantiated = false;
    for (const Shared<EventHorde>& eventHorde : eventHordes) {
        if (!eventHorde || !eventHorde->IsValid() || !eventHorde->IslandHorde) {
            continue;
        }
        bool instantiated = false;
        if (const auto view = UpdateIslandObject<IslandHordeView>(
                eventHorde->IslandHorde, visuals->IslandCampHordePrefab, "Horde", instantiated)) {
            // A fresh set for each event horde keeps its road apart from the other event hordes
            // and from the infos collected for the normal ones.
            RoadInfos ownRoads;
            view->SetPosition(ownRoads);
        }
        if (instantiated) {
            anyInstantiated = true;
            co_yield EndOfFrame;
        }
    }
    co_yield WaitForShownHud(anyInstantiated);
    ShowEventHordes(!Tutorial::HideIslandHordes);
}

// Camps don't wait for the HUD, unlike hordes, so a new camp is not held back by it here. Entries
// without a player id are skipped.
Routine IslandVisual::UpdatePlayerCamps() {
    const Ref<GlobalIslandVisualConfig> visuals = GlobalIslandVisualConfig::Instance();
    if (!visuals) {
        co_return;
    }
    const std::vector<Shared<IslandPlayerCamp>> camps = Island::Client().PlayerCamps();
    for (const Shared<IslandPlayerCamp>& camp : camps) {
        if (!camp || camp->PlayerId.empty()) {
            continue;
        }
        bool instantiated = false;
        UpdateIslandObject<IslandPlayerCampView>(camp, visuals->IslandPlayerCampPrefab, "PlayerCamp", instantiated);
        if (instantiated) {
            co_yield EndOfFrame;
        }
    }
}

void IslandVisual::VisualizeLastSessionSuccessIfNeeded(RoadInfos& roadInfos) {
    const Shared<SessionData> session = MetaGameMain::SessionData;
    if (!session) {
        return;
    }
    const bool autoStart = session->MissionConfig && session->MissionConfig->AutoStart;
    // A won mission that did not start automatically is handed on for processing together with the
    // road infos. Any other finished session, including a won auto-start one, is just cleared, and
    // an unfinished one is kept.
    if (session->Result == SessionData::EResult::Won && !autoStart) {
        LastSessionProcesing::ProcessLastSessionLogic(this, roadInfos);
    } else if (session->IsSessionDone()) {
        MetaGameMain::ClearSessionData();
    }
}

// Lets the tutorial script place the horde on its road by rewriting arrival time and target in the
// horde itself. Above camp level 1 the horde keeps its own values.
void IslandVisual::OverrideHordePositionForTutorial(IslandHorde& horde) {
    const Ref<IslandTutorialManager> manager = IslandTutorialManager::Instance();
    if (!manager || PlayerProfile::Client().CampLevel() > 1) {
        return;
    }
    const float position = Math::Clamp01(manager->GetHordePosition());
    const auto globals = MetaGameGlobalConfig::Instance();
    const double roadHours = globals->RoadDurationInHours / MetaGameGlobalConfig::ServerGameSpeed;
    // The position is the share of the road already covered. With a road of 12 hours and a game
    // speed of 2, the road takes 6 hours; at position 0.25 the horde arrives in 4.5 hours, and at
    // 1 it arrives now.
    horde.ArrivalTime = Session::ServerTime() + TimeSpan::FromHours((1 - position) * roadHours);
    horde.DestinationLocationId = manager->GetHordeTarget();
    const auto& locations = Island::Client().Locations();
    const auto target = std::ranges::find(locations, horde.DestinationLocationId, &IslandLocation::ConfigId);
    // Resolved again from the new id so that both fields agree; an id not among the client's
    // locations gives null.
    horde.DestinationLocation = target == locations.end() ? nullptr : *target;
}

// Detail and focus

void IslandVisual::OnLOD(const IslandCamera::IslandCameraLODThresholdEvent& event) {
    // Inactive objects are included, so views that are hidden now have the right renderer state
    // when they are shown later.
    const std::vector<Ref<MeshRenderer>> renderers = GetComponentsInChildren<MeshRenderer>(EInactive::Include);
    if (event.Show) {
        for (const Ref<MeshRenderer>& renderer : renderers) {
            renderer->SetEnabled(true);
        }
        return;
    }
    const Ref<QualityConfig> quality = QualityConfig::Active();
    const float threshold = quality ? quality->IslandViewLODThreshold : 0;
    // Without a quality config or with a threshold of 0 or less, nothing is hidden and the
    // renderers keep their state.
    if (threshold <= 0) {
        return;
    }
    for (const Ref<MeshRenderer>& renderer : renderers) {
        // The threshold is compared with the squared diagonal of the bounds: a size of 3 by 4 by 0
        // gives 25, which stays visible at a threshold of 20 and is hidden at 30.
        renderer->SetEnabled(renderer->GetBounds().Size().SqrMagnitude() > threshold);
    }
}

void IslandVisual::ResetHordePositions() {
    for (const Ref<Component>& found : SpawnedChildrenWith(IslandHordeView::StaticType())) {
        found.As<IslandHordeView>()->ResetPosition();
    }
}

// The flag is ignored, so positions are reset both on pausing and on resuming; WhenFocused does
// the same for losing and gaining focus.
void IslandVisual::WhenPaused(bool) {
    ResetHordePositions();
}

void IslandVisual::WhenFocused(bool) {
    ResetHordePositions();
}

} // namespace Vantreel
