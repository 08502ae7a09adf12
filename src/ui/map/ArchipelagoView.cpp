/*
 * Builds the map of islands from the archipelago config and keeps it in step with the player's
 * island. WhenCreated finds the camera, the job runner and the clouds, then creates a visual per
 * configured island; WhenStarted places the camera. After that, changes mark the view dirty, and
 * WhenUpdated turns the mark into one queued job that opens cloud groups, switches the current
 * island and refreshes the visuals. Camera flights go through the same queue, and interactions are
 * refused while it has work. WhenDestroyed stops the sounds and gives back the texture and
 * templates.
 */
#include "ui/map/ArchipelagoView.h"

#include "app/ApplicationMain.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Texture.h"
#include "engine/storage/Preferences.h"
#include "framework/audio/AudioMusicEmitter.h"
#include "framework/audio/SoundManager.h"
#include "framework/content/ContentManager.h"
#include "framework/content/NestedPrefab.h"
#include "framework/core/CoroutineRunner.h"
#include "framework/core/Dbg.h"
#include "framework/core/SafeCoroutine.h"
#include "framework/signals/Signal.h"
#include "metagame/island/ArchipelagoConfig.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/ShownMap.h"
#include "metagame/map/GS_IslandMenu.h"
#include "metagame/map/MetaGameMain.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/currency/ResourceBar.h"
#include "ui/island/IslandHud.h"
#include "ui/island/IslandInfo.h"
#include "ui/map/ChildIdMap.h"
#include "ui/map/GlobalIslandVisualConfig.h"
#include "ui/map/IslandCamera.h"
#include "ui/map/IslandGroupView.h"
#include "ui/map/IslandVisual.h"

namespace Vantreel {

namespace {

constexpr int CloudsCutoutSize = 128;
constexpr std::string_view CloudsMaskProperty = "_AlphaMask";
/// The ambience blends from water to wind between these heights of the camera, in world units.
constexpr float AmbienceLowHeight = 20;
// A width, not a height: the blend starts at 20 and is complete at 20 + 35 = 55.
constexpr float AmbienceBand = 35;
// Neither loop is scaled below this, so the quieter one stays faintly present at both ends of the
// blend.
constexpr float AmbienceMinimumVolume = 0.05f;
constexpr std::string_view LastFocusedIslandKey = "LastFocusedIsland";
/// The flight to the player's camp after the current island changed.
constexpr float CampFlightTimeFactor = 2;

/// A queued move that no camera can make: over in its turn, so that whoever waits for it goes on.
Routine ReportMoveWithoutCamera(Callback<void()> onFinish) {
    if (onFinish) {
        SafeCall(onFinish);
    }
    // The only coroutine keyword in the body, and so what makes this function a coroutine at all.
    co_return;
}

// Empty when the visual or its config is missing.
std::string ConfigIdOf(const Ref<IslandVisual>& visual) {
    return visual && visual->IslandConfig() ? visual->IslandConfig()->ConfigId() : std::string();
}

} // namespace

// The camera, the runner, CloudsCamera and CloudsMesh may be left unset: WhenCreated then looks
// for them itself.
REFLECT(ArchipelagoView, type) {
    type.FIELD(Music).FIELD(WaterAudioCue).FIELD(WindAudioCue).FIELD(_ArchipelagoConfig).FIELD(_CoroutineController);
    type.FIELD(_IslandCamera).FIELD(DottedLines).FIELD(CloudsCamera).FIELD(CloudsMesh);
}

// WhenCreated fills the cache; the search serves callers that come before it.
Ref<ArchipelagoView> ArchipelagoView::Instance() {
    if (!_Instance) {
        _Instance = FindObjectOfType<ArchipelagoView>();
    }
    return _Instance;
}

// Changes of _CurrentIsland go through here, so that ShownMap is told of the same island, or of
// none.
void ArchipelagoView::SetCurrentIsland(Ref<IslandVisual> visual) {
    _CurrentIsland = visual;
    if (visual) {
        visual->ShowToModel();
    } else {
        ShownMap::ShowNoIsland();
    }
}

// Inactive children are searched too, because WhenCreated switches the clouds on only after
// finding them here. A successful call also fills _Clouds, which is why other methods test
// Clouds() first and then use the field directly.
Ref<ChildIdMap> ArchipelagoView::Clouds() {
    const Ref<ArchipelagoView> view = Instance();
    if (!view) {
        return nullptr;
    }
    if (!view->_Clouds) {
        view->_Clouds = view->GetComponentInChildren<ChildIdMap>(EInactive::Include);
    }
    return view->_Clouds;
}

// Set-up

void ArchipelagoView::WhenCreated() {
    // Set before anything else, since Clouds() below reaches this view through Instance().
    _Instance = this;
    ShownMap::ShowArchipelago(*this, _ArchipelagoConfig, {this, &ArchipelagoView::SetDirty});
    if (!_IslandCamera) {
        const Ref<Camera> main = Camera::Main();
        _IslandCamera = main ? main->GetSceneObject().GetComponent<Vantreel::IslandCamera>() : nullptr;
        if (!_IslandCamera) {
            Dbg::Error(this, "No IslandCamera on ArchipelagoView");
        }
    }
    if (!_CoroutineController) {
        _CoroutineController = GetSceneObject().GetComponent<CoroutineRunner>();
        if (!_CoroutineController) {
            _CoroutineController = GetSceneObject().AddComponent<CoroutineRunner>();
        }
    }
    if (const Ref<ChildIdMap> clouds = Clouds()) {
        clouds->GetSceneObject().SetActive(true);
    }
    BuildIslands();
    PreloadTemplates();
    SetupCloudCutout();
}

void ArchipelagoView::BuildIslands() {
    if (!_ArchipelagoConfig || !Clouds()) {
        return;
    }
    _Islands.clear();
    // Held by reference because AddIsland and InitWithGroup pass the config's own group on to the
    // visuals; a copy would end with its loop pass.
    for (const IslandGroup& group : _ArchipelagoConfig->IslandGroups) {
        for (const Ref<IslandConfig>& config : group.Islands) {
            if (!config) {
                Dbg::Error(this, "null reference in ArchipelagoConfig.Islands");
                continue;
            }
            AddIsland(config, group);
        }
        // A group without a cloud has nothing to uncover, so it is unlocked at once. The others
        // are handed to their cloud's view, and UpdateIslandGroups opens them later.
        if (group.CloudControllerId.empty()) {
            group.Unlock();
        } else if (const Ref<Transform> cloud = _Clouds->Get(std::string_view(group.CloudControllerId))) {
            if (const auto groupView = cloud->GetSceneObject().GetComponent<IslandGroupView>()) {
                groupView->InitWithGroup(group);
            }
        }
    }
}

void ArchipelagoView::AddIsland(const Ref<IslandConfig>& config, const IslandGroup& group) {
    const Ref<SceneObject> root = SceneObject::Create(Format("Island_{0}", config->ConfigId()), &GetTransform());
    const Ref<NestedPrefab> nested = root->AddComponent<NestedPrefab>();
    const Ref<IslandVisual> visual = root->AddComponent<IslandVisual>();

    const Ref<SceneObject> range = SceneObject::Create(Format("IslandCollider_{0}", config->ConfigId()));
    // Keeping the local pose leaves the sphere centred on the root, so it follows when the root is
    // moved to the island's position below.
    range->GetTransform().SetParent(&root->GetTransform(), EKeep::Local);
    // The collider has an object of its own, so this layer is not put on the island's root.
    range->SetLayer(ArchipelagoRangeCollider);
    range->AddComponent<SphereCollider>()->SetRadius(config->ArchipelagoBoundsRadius);

    // The template has to be set before RefreshNestedPrefabInstance, which works from it.
    nested->Prefab = config->VisualModel;
    nested->ApplyLayer = false;
    root->GetTransform().SetPositionAndRotation(config->Position, Quaternion::Euler(0, config->yRotation, 0));
    nested->RefreshNestedPrefabInstance();

    visual->SetupConfig(config, &group);
    visual->Disable();
    _Islands.push_back(visual);
}

void ArchipelagoView::PreloadTemplates() {
    const Ref<GlobalIslandVisualConfig> visuals = GlobalIslandVisualConfig::Instance();
    if (!visuals) {
        return;
    }
    for (const WeakAssetReference* reference :
         {&visuals->IslandCampHordePrefab, &visuals->IslandPlayerCampPrefab, &visuals->IslandSideMissionPrefab,
          &visuals->IslandShipPrefab, &visuals->IslandPlayerSignLinePrefab, &visuals->IslandGroupUnlockRequirementUI,
          &visuals->IslandJoinButton, &visuals->IslandHordeModelLevel1, &visuals->IslandHordeModelLevel2,
          &visuals->IslandHordeModelLevel3, &visuals->IslandRaidEventPrefab}) {
        // Only templates that did load are noted, so that WhenDestroyed unloads exactly those and
        // the two stay balanced.
        if (!reference->IsNullOrEmpty() && ContentManager::Load<SceneObject>(*reference)) {
            _Preloaded.push_back(*reference);
        }
    }
}

void ArchipelagoView::SetupCloudCutout() {
    // An unset camera or mesh is looked up by a fixed child path, so renaming those children
    // breaks the lookup. If either is still missing, no texture is made.
    if (!CloudsCamera) {
        const Ref<Transform> found = GetTransform().Find("CloudCutOut/Camera");
        CloudsCamera = found ? found->GetSceneObject().GetComponent<Camera>() : nullptr;
    }
    if (!CloudsMesh) {
        const Ref<Transform> found = GetTransform().Find("CloudCutOut/Clouds");
        CloudsMesh = found ? found->GetSceneObject().GetComponent<MeshRenderer>() : nullptr;
    }
    if (!CloudsCamera || !CloudsMesh) {
        return;
    }
    // On a repeated call the old texture is destroyed before the member is overwritten, as nothing
    // else here would release it.
    if (_CloudsCutout) {
        Destroy(_CloudsCutout);
    }
    // One 8-bit channel is enough for a mask, and the 0 asks for no depth buffer: 128 x 128 pixels
    // take 16 KiB.
    _CloudsCutout = RenderTexture::Create(CloudsCutoutSize, CloudsCutoutSize, 0, ERenderTextureFormat::R8);
    CloudsCamera->TargetTexture = _CloudsCutout;
    if (const Ref<Material> material = CloudsMesh->SharedMaterial()) {
        material->SetTexture(CloudsMaskProperty, _CloudsCutout);
    }
}

void ArchipelagoView::WhenStarted() {
    PlaceCamera();
}

// Jumps to the starting view without a flight. With no current island it shows the last focused
// one at zoom 0; otherwise it goes to the finished session's mission location or, without one, to
// the player's camp. It needs the visuals from BuildIslands, so it runs in WhenStarted and not in
// WhenCreated.
void ArchipelagoView::PlaceCamera() {
    const Island& island = Island::Client();
    if (_CurrentIsland && _CurrentIsland->IslandConfig() == island.Config()) {
        return;
    }
    if (!island.Config()) {
        SetCurrentIsland(nullptr);
        // The first island stands in when no focus has been stored yet.
        const std::string fallback = _Islands.empty() ? std::string() : ConfigIdOf(_Islands.front());
        const std::string focused = Preferences::GetString(LastFocusedIslandKey, fallback);
        const Ref<IslandVisual> visual = FindIsland(focused);
        // A stored id that is no longer configured finds no visual, and the camera then stays
        // where it is.
        if (visual && _IslandCamera) {
            _IslandCamera->SetPositionAndZoom(visual->IslandConfig()->Position, 0);
        }
        return;
    }
    SetCurrentIsland(FindIsland(island.Config()->ConfigId()));
    if (!_IslandCamera) {
        return;
    }
    const Shared<SessionData> session = MetaGameMain::SessionData;
    const Vector3 target =
        session && session->IsSessionDone() ? session->MissionLocationPosition : FindCurrentCampPosition();
    _IslandCamera->SetPositionAndZoom(target, _IslandCamera->IslandThresholdStart);
}

// A linear search that skips empty entries. A visual it returns has a config, which PlaceCamera
// relies on when it reads the position.
Ref<IslandVisual> ArchipelagoView::FindIsland(std::string_view configId) const {
    const auto found = std::ranges::find_if(_Islands, [&](const Ref<IslandVisual>& visual) {
        return visual && visual->IslandConfig() && visual->IslandConfig()->ConfigId() == configId;
    });
    return found == _Islands.end() ? nullptr : *found;
}

// Falls back in steps: the camp's location, then the island's own position if the camp or its
// location is not found, then the origin if there is no current island. Locations are stored
// relative to their island, hence the conversion.
Vector3 ArchipelagoView::FindCurrentCampPosition() const {
    const Ref<IslandConfig> config = IslandConfig::Current();
    if (!config) {
        return Vector3();
    }
    const auto camp = Island::Client().FindPlayerCampByProfileId(PlayerProfile::Client().PlayerProfileId());
    const Shared<IslandLocationConfig> location = camp ? config->FindLocation(camp->LocationId) : nullptr;
    return location ? config->ToAbsolutePosition(location->RelativePosition) : config->Position;
}

void ArchipelagoView::WhenDestroyed() {
    // Undoes ShowArchipelago from WhenCreated, which was given a callback into this object.
    ShownMap::Forget(*this);
    // The loops follow no object, so they would go on playing in the next scene.
    _WindHandle.Stop(true);
    _WaterHandle.Stop(true);
    // The camera is switched off before the texture it renders into is destroyed.
    if (CloudsCamera) {
        CloudsCamera->GetSceneObject().SetActive(false);
    }
    if (_CloudsCutout) {
        Destroy(_CloudsCutout);
    }
    for (const WeakAssetReference& reference : _Preloaded) {
        ContentManager::Unload(reference);
    }
    _Preloaded.clear();
}

// Properties

bool ArchipelagoView::ArchipelagoMode() const {
    return _IslandCamera && _IslandCamera->ArchipelagoMode();
}

bool ArchipelagoView::HasJobs() const {
    return _CoroutineController && _CoroutineController->HasJobs();
}

// A queued job of whatever kind blocks interaction, camera flights included.
// MoveCameraToEmergencyCallOnIsland uses this to keep the map blocked.
bool ArchipelagoView::InteractionsAllowed() const {
    const Ref<IslandHud> hud = IslandHud::Instance();
    if (hud && hud->ProgressBarUpdating()) {
        return false;
    }
    return !MetaGameMain::SessionDone() && !HasJobs();
}

bool ArchipelagoView::HasSeenEndOfContentPop() const {
    return Preferences::GetInt("HasSeenEndOfContentPop") == 1;
}

void ArchipelagoView::SetHasSeenEndOfContentPop(bool seen) {
    Preferences::SetInt("HasSeenEndOfContentPop", seen ? 1 : 0);
}

// Keeping the map up to date

void ArchipelagoView::SetDirty() {
    _Dirty = true;
}

// Skips the wait for the next frame but not the conditions in WhenUpdated: with the menu inactive,
// a level loading or jobs still queued, the mark simply stays set for later.
void ArchipelagoView::ForceUpdate() {
    _Dirty = true;
    WhenUpdated();
}

// Needs the runner that WhenCreated finds or adds, so nothing can be queued before that.
void ArchipelagoView::QueueJob(Routine job) {
    _CoroutineController->AddCoroutine(std::move(job));
}

void ArchipelagoView::WhenUpdated() {
    const Ref<GS_IslandMenu> menu = GS_IslandMenu::Instance();
    // A mark set while the menu is inactive or a level loads is kept, and is acted on once this
    // test passes.
    if (!menu || !menu->IsActiveAndEnabled() || ApplicationMain::IsLoadingLevel()) {
        return;
    }
    if (_CurrentIsland) {
        if (!Island::Client().IsValid()) {
            _Dirty = true;
        }
        // Catches progress that arrives without a SetDirty call: a goal at 1 or more while the
        // island is not yet in its final phase, or the reverse, asks for a refresh.
        if ((PlayerProfile::Client().IslandGoalProgress() >= 1) != _CurrentIsland->FinalPhase()) {
            _Dirty = true;
        }
    }
    UpdateAmbience();
    // Waiting for an empty queue keeps refreshes from piling up behind a long flight. The mark is
    // cleared before the job is queued, so a SetDirty during the refresh leads to another one.
    if (_Dirty && !HasJobs()) {
        _Dirty = false;
        QueueJob(UpdateDirty());
    }
}

Routine ArchipelagoView::UpdateDirty() {
    if (!_IslandCamera) {
        co_return;
    }
    // Waits until newly available groups have been flown to and opened; only then does the current
    // island change and the rest of the map refresh.
    co_yield StartSafeCoroutine(this, UpdateIslandGroups());
    SetCurrentIslandIfChanged();
    // Walks a copy, so an UpdateUI that changes _Islands cannot invalidate the loop.
    for (const Ref<IslandVisual>& visual : std::vector(_Islands)) {
        if (visual) {
            visual->UpdateUI();
        }
    }
    if (_CurrentIsland) {
        _CurrentIsland->SetDirty();
    }
    if (const Ref<ResourceBar> bar = ResourceBar::Instance()) {
        bar->SetGlobalHidden(false);
    }
}

void ArchipelagoView::SetCurrentIslandIfChanged() {
    // Remembered before the switch, for the comparison at the end.
    const bool hadIsland = static_cast<bool>(_CurrentIsland);
    const Island& island = Island::Client();
    if (_CurrentIsland && _CurrentIsland->IslandConfig() == island.Config()) {
        return;
    }
    if (!island.Config()) {
        SetCurrentIsland(nullptr);
        _FinishingIsland = false;
    } else {
        SetCurrentIsland(FindIsland(island.Config()->ConfigId()));
        // This runs inside the UpdateDirty job, so the flight is queued behind it. Without a
        // camera the zoom of 1 has no effect, as the queued move ends at once.
        MoveCameraToPosition(FindCurrentCampPosition(), _IslandCamera ? _IslandCamera->IslandThresholdStart : 1,
                             CampFlightTimeFactor);
    }
    // Tells only whether there is an island at all. Going from none to one fires true and from one
    // to none false, while swapping one island for another fires nothing.
    if (static_cast<bool>(_CurrentIsland) != hadIsland) {
        Signal<>::Fire(IslandStatusChangedSignal{static_cast<bool>(_CurrentIsland)});
    }
}

// Opens the groups one after another, each after a flight to it. It uses _IslandCamera unchecked,
// so a caller has to test it first, as UpdateDirty does.
Routine ArchipelagoView::UpdateIslandGroups() {
    if (!_ArchipelagoConfig) {
        co_return;
    }
    for (const IslandGroup& group : _ArchipelagoConfig->IslandGroups) {
        // Fetched again for each group, since the waits below let frames pass in between.
        const Ref<ChildIdMap> clouds = Clouds();
        if (group.CloudControllerId.empty() || !clouds) {
            continue;
        }
        const Ref<Transform> cloud = clouds->Get(std::string_view(group.CloudControllerId));
        const Ref<IslandGroupView> groupView =
            cloud ? cloud->GetSceneObject().GetComponent<IslandGroupView>() : nullptr;
        if (!groupView) {
            continue;
        }
        groupView->UpdateUI();
        // Groups that are already open, or cannot be opened yet, get the UI refresh above and no
        // flight.
        if (group.IsUnlocked() || !group.CanUnlock()) {
            continue;
        }
        // Without a first island to aim at, the camera flies to the cloud itself. Otherwise it
        // goes to the first island with the offset from IslandInfo, using a time factor of 0.5
        // instead of 2.
        if (group.Islands.empty() || !group.Islands.front()) {
            co_yield _IslandCamera->MoveCameraToPositionRoutine(cloud->Position(), 0, 2);
        } else {
            const Ref<IslandVisual> first = FindIsland(group.Islands.front()->ConfigId());
            const Vector3 target = IslandInfo::GetCameraPositionToIslandWithOffset(first).value_or(Vector3());
            co_yield _IslandCamera->MoveCameraToPositionRoutine(target, 0, 0.5f);
        }
        co_yield StartSafeCoroutine(groupView, groupView->UnlockIsland(false, false));
    }
}

Routine ArchipelagoView::FixCloudIssue() {
    const Ref<ChildIdMap> clouds = Clouds();
    if (!_ArchipelagoConfig || !clouds) {
        co_return;
    }
    for (const IslandGroup& group : _ArchipelagoConfig->IslandGroups) {
        if (group.CloudControllerId.empty()) {
            continue;
        }
        const Ref<Transform> cloud = clouds->Get(std::string_view(group.CloudControllerId));
        const Ref<IslandGroupView> groupView =
            cloud ? cloud->GetSceneObject().GetComponent<IslandGroupView>() : nullptr;
        // Picks a group that counts as unlocked and still meets its conditions, but whose cutout
        // object is not active in the scene, and plays its unlocking again.
        if (!groupView || !group.IsUnlocked() || !group.CanUnlock() || !groupView->CloudCutout ||
            groupView->CloudCutout->ActiveInHierarchy()) {
            continue;
        }
        groupView->UpdateUI();
        co_yield StartSafeCoroutine(groupView, groupView->UnlockIsland(false, false));
        // One group per call; a further one needs another call.
        co_return;
    }
}

// Camera and sound

void ArchipelagoView::MoveCameraToPosition(Vector3 pos, float zoom, float distanceRelatvieTime,
                                           Callback<void()> onFinish) {
    if (!_IslandCamera) {
        QueueJob(ReportMoveWithoutCamera(std::move(onFinish)));
        return;
    }
    // Queued and not started here: the flight begins after the jobs ahead of it, and interactions
    // are refused until it is over.
    QueueJob(_IslandCamera->MoveCameraToPositionRoutine(pos, zoom, distanceRelatvieTime, std::move(onFinish)));
}

void ArchipelagoView::MoveCameraToEmergencyCallOnIsland(Ref<IslandConfig> config, const std::string& playerId,
                                                        Callback<void()> onFinish) {
    EnteringEmergencyCall = true;
    if (!config) {
        return;
    }
    if (_ArchipelagoConfig && Clouds()) {
        for (const IslandGroup& group : _ArchipelagoConfig->IslandGroups) {
            // Only locked groups that hold this island and have a cloud need uncovering.
            if (std::ranges::find(group.Islands, config) == group.Islands.end() || group.IsUnlocked() ||
                group.CloudControllerId.empty()) {
                continue;
            }
            const Ref<Transform> cloud = _Clouds->Get(std::string_view(group.CloudControllerId));
            if (const auto groupView = cloud ? cloud->GetSceneObject().GetComponent<IslandGroupView>() : nullptr) {
                // Started on the group's view and neither queued nor awaited, so the cloud can
                // open while the camera is flying.
                StartSafeCoroutine(groupView, groupView->UnlockIsland(true, true));
            }
        }
    }
    Vector3 target;
    std::vector<Shared<IslandPlayerCamp>> camps;
    // The first player camp in the config gives both the camera's target and the place of the
    // marker.
    const auto location = std::ranges::find_if(
        config->Locations, [](const Shared<IslandLocationConfig>& each) { return each && each->IsPlayerCamp(); });
    if (location != config->Locations.end()) {
        target = config->ToAbsolutePosition((*location)->RelativePosition);
        // A stand-alone record for the visual, with just the player and the location filled in; it
        // is not added to the client's island.
        const auto camp = MakeShared<IslandPlayerCamp>();
        camp->PlayerId = playerId;
        camp->LocationId = (*location)->LocationId;
        camps.push_back(camp);
    }
    // The first flight goes to the camp at zoom 0, the second closes in to zoom 1 and then calls
    // onFinish. The holding move is already queued behind them, so HasJobs is still true when the
    // callback runs.
    MoveCameraToPosition(target, 0, 0.5f);
    MoveCameraToPosition(target, 1, 1.5f, std::move(onFinish));
    // At the same spot and zoom this lasts 45 s, and keeps the map blocked while the level loads.
    MoveCameraToPosition(target, 1, 90);
    if (const Ref<IslandVisual> visual = FindIsland(config->ConfigId())) {
        visual->VisualizeEmergencyCall(camps);
    }
}

void ArchipelagoView::PlayMusic() {
    if (Music) {
        Music->GetSceneObject().SetActive(true);
    }
}

void ArchipelagoView::ShowDottedLines(bool show) {
    if (DottedLines) {
        DottedLines->GetSceneObject().SetActive(show);
    }
}

void ArchipelagoView::UpdateAmbience() {
    if (!_IslandCamera) {
        return;
    }
    // Starts the loop on the first update that has a camera, and again whenever its handle is no
    // longer valid.
    if (!_WindHandle.IsValid() && WindAudioCue) {
        _WindHandle = SoundManager::Play(WindAudioCue, Vector3());
    }
    if (!_WaterHandle.IsValid() && WaterAudioCue) {
        _WaterHandle = SoundManager::Play(WaterAudioCue, Vector3());
    }
    const float height = _IslandCamera->GetTransform().Position().y;
    // At height 34 this is 14 / 35 = 0.4, so wind plays at 0.4 and water at 0.6. At 10 the
    // difference is cut to 0, which gives wind its minimum of 0.05 and water 1; from 55 upwards it
    // is the other way round.
    const float high = Math::Clamp01(std::max(0.0f, height - AmbienceLowHeight) / AmbienceBand);
    _WindHandle.MusicVolumeScale(std::clamp(high, AmbienceMinimumVolume, 1.0f));
    _WaterHandle.MusicVolumeScale(std::clamp(1 - high, AmbienceMinimumVolume, 1.0f));
}

} // namespace Vantreel
