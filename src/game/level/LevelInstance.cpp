/*
 * Sets up a level for play and looks after the result. `SelectVariation` proposes one of the level
 * data's variations; `Init` takes an id, keeps the addons that belong to that variation, turns its
 * lane definitions into lane objects and has the navigation and placement helpers build on the
 * same cell layout. Lanes and registered obstacles live in `_Shared`, which both helpers are
 * given, and `Init` fills in the lanes before it starts them. Once the level runs, each update can
 * hand the hero's position to the active lanes.
 */
#include "game/level/LevelInstance.h"

#include "game/building/CampSurvivors.h"

#include "app/ApplicationMain.h"
#include "app/config/GlobalConfig.h"
#include "engine/math/Random.h"
#include "engine/storage/Preferences.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Dbg.h"
#include "framework/core/ResetStatics.h"
#include "framework/core/SceneUtils.h"
#include "framework/signals/ShowGridSignal.h"
#include "framework/signals/Signal.h"
#include "game/actors/hero/Hero.h"
#include "game/building/CampSurvivors.h"
#include "game/level/Ground.h"
#include "game/level/LevelLogicBrush.h"
#include "game/level/LevelSceneComponents.h"
#include "game/level/Weather.h"
#include "game/level/ZombieLane.h"
#include "game/level/grids/LevelInstanceNavigation.h"
#include "game/level/grids/LevelInstancePlacement.h"
#include "metagame/island/IslandMissionConfig.h"

namespace Vantreel {
namespace {

// Both suffixes follow the object's name, so each level name has its own switches, and a renamed
// object no longer finds its old ones.
constexpr const char* UseEditorVariationKey = ".UseEditorVariation";
constexpr const char* UseEditorWeatherKey = ".UseEditorWeather";

/// Metres.
constexpr float CameraAreaHeight = 60.0f;
constexpr Bounds UnlimitedCameraArea{Vector3::Zero, Vector3::One * 10000.0f};

template <class T>
Ref<T> ComponentOfChild(const Transform& parent, std::string_view childName) {
    const Ref<Transform> child = parent.Find(childName);
    return child ? child->GetComponent<T>() : nullptr;
}

} // namespace

REFLECT(LevelInstance, type) {
    type.FIELD(Version).FIELD(LvlData).FIELD(EditorMission).FIELD(EditorVariationIndex).FIELD(ActiveVariation);
    type.FIELD(_ShowGrid).FIELD(ShowLanes).FIELD(VerifyStructure);
}

RESET_STATIC(SceneUnload, LevelInstance::_Instance);

// Goes through the instance at each call, so a replaced `LvlData` is seen at once. The pointer
// must not be null.
const LevelData& LevelInstanceSharedAccess::LvlData() const {
    return *_Shared.Instance.LvlData;
}

// Both helpers are given `_Shared`, which the class declares ahead of them, so it is built before
// they are and destroyed after them.
LevelInstance::LevelInstance()
    : _Navigation(std::make_unique<LevelInstanceNavigation>(_Shared)),
      _Placement(std::make_unique<LevelInstancePlacement>(_Shared)) {}

// Defined here because the header only forward-declares the two helpers, and `unique_ptr` needs
// their full types to delete them.
LevelInstance::~LevelInstance() = default;

// A search that finds nothing leaves `_Instance` empty, so the next call searches again.
Ref<LevelInstance> LevelInstance::Instance() {
    if (!_Instance) {
        _Instance = FindObjectOfType<LevelInstance>();
    }
    return _Instance;
}

void LevelInstance::WhenCreated() {
    // The newcomer wins: an earlier instance is destroyed together with its scene object.
    if (_Instance && _Instance != this) {
        Destroy(_Instance->GetSceneObject());
    }
    _Instance = this;
    for (const Ref<DeleteOnRuntime>& editingAid : GetComponentsInChildren<DeleteOnRuntime>(EInactive::Include)) {
        editingAid->AwakeInactive();
    }
}

void LevelInstance::WhenDestroyed() {
    _Placement->ReleaseGridVisualization();
}

void LevelInstance::WhenUpdated() {
    const Ref<Hero> player = Hero::Player();
    if (!player) {
        return;
    }
    // With the check switched off, active lanes have their distance reset at each update instead
    // of keeping the last one measured. Inactive lanes are left as they are either way.
    const bool checksDistance = GlobalConfig::Instance()->CheckPlayerLaneDistance;
    for (const Ref<ZombieLane>& lane : ZombieLanes()) {
        if (!lane->IsActive()) {
            continue;
        }
        if (checksDistance) {
            lane->UpdatePlayerDistance(player->GetTransform().Position());
        } else {
            lane->ResetPlayerDistance();
        }
    }
}

// Looked up once per instance. If the lookup throws, nothing is stored and the next call tries
// again.
const std::string& LevelInstance::CurrentLevelGUID() {
    if (_CurrentLevelGUID.empty()) {
        _CurrentLevelGUID = GetCurrentLevelGUID();
    }
    return _CurrentLevelGUID;
}

std::string LevelInstance::GetCurrentLevelGUID() {
    return GetLevelGUIDByName(SceneUtils::loadedLevelName());
}

std::string LevelInstance::GetLevelGUIDByName(std::string_view levelName) {
    const auto scenes = ContentManager::FindAssets("Assets/Scenes", levelName, ".scene", ESearchOption::AllDirectories);
    // Has to come before `front()`, which is undefined on an empty result.
    Dbg::Verify(scenes.size() == 1, "There must be exactly one scene named {0}, but there are {1}.", levelName,
                scenes.size());
    return scenes.front()->AssetGuid;
}

bool LevelInstance::UseEditorVariation() const {
    return Preferences::GetInt(Name() + UseEditorVariationKey) > 0;
}

void LevelInstance::SetUseEditorVariation(bool use) {
    Preferences::SetInt(Name() + UseEditorVariationKey, use);
}

bool LevelInstance::UseEditorWeather() const {
    return Preferences::GetInt(Name() + UseEditorWeatherKey) > 0;
}

void LevelInstance::SetUseEditorWeather(bool use) {
    Preferences::SetInt(Name() + UseEditorWeatherKey, use);
}

void LevelInstance::Init(std::string_view variationId) {
    if (!LvlData) {
        Dbg::Error(this, "No level data set!");
        return;
    }
    if (Dbg::IsDebugBuild && VerifyStructure) {
        Verify();
    }
    // While this is set, the refresh methods return at once. If the option is off, they work as
    // usual during the registration below.
    _isInitializing = ApplicationMain::LoadingScreenOptimizations();
    // An empty id leaves `ActiveVariation` as it is. If there is none, `InitZombieLanes` reports
    // it and the level gets no lanes.
    ActivateVariation(variationId, true);
    _Cells.InitBase(LvlData->Offset, LvlData->CellCountX, LvlData->CellCountZ, LevelData::CellSizeInMeter);
    InitZombieLanes();

    _Navigation->Init(_Cells);
    _Placement->Init(_Cells);
    _Placement->AddGridVisualization(GetTransform(), _ShowGrid);
    RegisterSceneBlockers();
    _Placement->UpdateActiveZombieLanes();

    // Has to be cleared first: `RefreshGrids` goes through methods that do nothing while it is
    // set.
    _isInitializing = false;
    RefreshGrids();
}

bool LevelInstance::IsNavigationInited() const {
    return _Navigation->IsInited();
}

void LevelInstance::Verify() const {
    for (int index = 0; index < std::ssize(LvlData->Variations); ++index) {
        const LevelVariation& variation = *LvlData->Variations[index];
        if (variation.LaneCount() > LevelVariation::MaxLaneCount) {
            Dbg::Error(this, "Too Many Zombie Lanes active ({0}) for variation {1} {2} Only 8 supported",
                       variation.LaneCount(), index, variation.Name);
        } else if (variation.Lanes.empty()) {
            Dbg::Error(this, "No Lane defined for variation {0} {1}", index, variation.Name);
        }
    }
    if (CampSurvivors) {
        CampSurvivors->Verify();
    }
}

void LevelInstance::ActivateVariation(std::string_view id, bool applyLogicBrushes) {
    if (id.empty()) {
        return;
    }
    Shared<LevelVariation> variation = GetVariation(id);
    if (!variation) {
        Dbg::Error(this, "Variation with id \"{0}\" can't be found in this level. Level: \"{1}\"", id,
                   SceneUtils::loadedLevelName());
        // An unknown id is reported, but setup goes on with a new variation that borrows the first
        // one's lanes and not its addons. Being a separate object, it can be given another camera
        // index without touching the first variation.
        variation = MakeShared<LevelVariation>();
        if (!LvlData->Variations.empty()) {
            variation->Lanes = LvlData->Variations.front()->Lanes;
        }
    }
    ActiveVariation = std::move(variation);
    ActivateAddons(applyLogicBrushes);
}

void LevelInstance::ActivateAddons(bool applyLogicBrushes) {
    const Ref<Transform> addons = Addons();
    if (!ActiveVariation || !addons) {
        return;
    }
    // Addons outside the variation are destroyed, not just hidden, so a variation activated later
    // cannot get them back.
    for (const Ref<Transform>& child : addons->Children()) {
        const Ref<SceneObject> addon = child->GetSceneObject();
        const bool belongs = std::ranges::find(ActiveVariation->Addons, addon) != ActiveVariation->Addons.end();
        addon->SetActive(belongs);
        if (!belongs) {
            Destroy(addon);
        }
    }
    // Comes after the loop, when the addons that do not belong have already been switched off.
    if (applyLogicBrushes) {
        for (const Ref<LevelLogicBrush>& brush : addons->GetComponentsInChildren<LevelLogicBrush>()) {
            brush->Apply();
        }
    }
}

void LevelInstance::InitZombieLanes() {
    if (!ActiveVariation) {
        Dbg::Error(this, "Can't init zombie lanes: No variation is active!");
        return;
    }
    for (const ZombieLaneDefinition& definition : ActiveVariation->Lanes) {
        // The count is read before the new lane is added, so the first lane is named
        // `ZombieLane_1`.
        const Ref<SceneObject> object =
            SceneObject::Create(Format("ZombieLane_{0}", ActiveLaneCount() + 1), GetTransform());
        // The start point has no field among those set below; the object's position carries it.
        object->GetTransform().SetPosition(definition.Start);
        const Ref<ZombieLane> lane = object->AddComponent<ZombieLane>();
        lane->EndPoint = definition.End;
        lane->TriggerCenterA = definition.TriggerCenterA;
        lane->TriggerCenterB = definition.TriggerCenterB;
        lane->TriggerRangeA = definition.TriggerRangeA;
        lane->TriggerRangeB = definition.TriggerRangeB;
        // Lanes are appended, so their indices follow the order of the definitions. Nothing is
        // cleared here, and a second call would add every lane again.
        _Shared.ZombieLanes.push_back(lane);
    }
}

// Narrows the choice in steps: test values override everything else, then the id counts, or
// without an id the number of lanes. If that leaves nothing, for instance because the id is
// unknown, all variations become candidates again.
Shared<LevelVariation> LevelInstance::SelectVariation(std::int64_t seed, std::string_view variationId,
                                                      int exactRequiredLanes, bool useTestValues) {
    const std::vector<Shared<LevelVariation>>& all = LvlData->Variations;
    if (all.empty()) {
        return MakeShared<LevelVariation>();
    }
    if (useTestValues) {
        // The clamped index is written back: with 3 variations, 7 becomes 2 and stays 2.
        EditorVariationIndex = std::clamp(EditorVariationIndex, 0, static_cast<int>(all.size()) - 1);
        return all[EditorVariationIndex];
    }

    std::vector<Shared<LevelVariation>> candidates;
    if (variationId.empty()) {
        candidates = VariationsForLaneCount(exactRequiredLanes);
    } else {
        PickVariationWithId(variationId, candidates);
    }
    if (candidates.empty()) {
        candidates = all;
    }
    // `%` and `/` run from left to right, which brings a 64-bit seed into half the range of a
    // 32-bit one: 2147483650 becomes 3 and then 1. Neighbouring seeds such as 2 and 3 therefore
    // end up as the same value.
    Random random(static_cast<std::int32_t>(seed % std::numeric_limits<std::int32_t>::max() / 2));
    return candidates[random.Next() % candidates.size()];
}

/// Those with exactly that many lanes or, failing that, with more.
std::vector<Shared<LevelVariation>> LevelInstance::VariationsForLaneCount(int laneCount) const {
    // With lane counts 2, 3, 3 and 5, asking for 3 gives both threes and asking for 4 gives the
    // five. Asking for 6 gives nothing, upon which `SelectVariation` falls back to all variations.
    std::vector<Shared<LevelVariation>> exact;
    std::vector<Shared<LevelVariation>> larger;
    for (const Shared<LevelVariation>& variation : LvlData->Variations) {
        if (variation->LaneCount() >= laneCount) {
            (variation->LaneCount() == laneCount ? exact : larger).push_back(variation);
        }
    }
    return exact.empty() ? larger : exact;
}

// Adds at most one entry and keeps what the list already holds.
bool LevelInstance::PickVariationWithId(std::string_view variationId,
                                        std::vector<Shared<LevelVariation>>& possibleVariations) const {
    const Shared<LevelVariation> variation = GetVariation(variationId);
    if (variation) {
        possibleVariations.push_back(variation);
    }
    return static_cast<bool>(variation);
}

Ref<Ground> LevelInstance::Ground() const {
    // Inside the class, plain `Ground` would name this method and not the type, hence the
    // namespace. `Weather` needs the same.
    return ComponentOfChild<Vantreel::Ground>(GetTransform(), "Ground");
}

Ref<Transform> LevelInstance::Level() const {
    return GetTransform().Find("Level");
}

Ref<Transform> LevelInstance::Addons() const {
    return GetTransform().Find("Addons");
}

Ref<Weather> LevelInstance::Weather() const {
    return ComponentOfChild<Vantreel::Weather>(GetTransform(), "Weather");
}

Ref<Transform> LevelInstance::NPCMarkers() const {
    return GetTransform().Find("NPC Markers");
}

Bounds LevelInstance::CameraBounds() const {
    if (!LvlData || !ActiveVariation) {
        return UnlimitedCameraArea;
    }
    const int index = ActiveVariation->CameraBoundsIndex;
    // The index must fit both lists: with 3 starts and 2 ends, index 2 is already out of range and
    // the camera stays unlimited.
    if (index < 0 ||
        index >= std::min(std::ssize(LvlData->CameraBoundsStarts), std::ssize(LvlData->CameraBoundsEnds))) {
        return UnlimitedCameraArea;
    }
    const Vector3 start = LvlData->CameraBoundsStarts[index];
    // The end point's own height is dropped. A start at y = 2 gives a box that reaches from 2 to
    // 62.
    return Bounds::FromMinMax(start, LvlData->CameraBoundsEnds[index].WithY(start.y + CameraAreaHeight));
}

void LevelInstance::SetCameraBoundsIndex(int newIndex) {
    // Written into the variation object itself, so whoever shares that object sees the new index.
    // Without an active variation the call does nothing.
    if (ActiveVariation) {
        ActiveVariation->CameraBoundsIndex = newIndex;
    }
}

void LevelInstance::SetShowGrid(bool show) {
    // Both states must already match before the call is skipped, since the flag here and the one
    // in the placement helper can differ.
    if (show == _ShowGrid && show == _Placement->ShowGrid()) {
        return;
    }
    _ShowGrid = show;
    _Placement->SetShowGrid(show);
    Signal<>::Fire(ShowGridSignal{show});
}

} // namespace Vantreel
