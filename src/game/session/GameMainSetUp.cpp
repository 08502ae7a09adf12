/*
 * Brings a loaded level to the point where play can begin. StartUp is the coroutine that drives
 * the work: it settles the parameters, sets up the level, lists and updates the buildables over
 * several frames, waits for the session and then enters the first state. The parameters have to be
 * settled first, because the later steps take the mission and seed from them. That one seed is
 * passed to the choice of weather, variation and horde.
 */
#include "app/ApplicationMain.h"
#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/math/Random.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "framework/core/Globals.h"
#include "framework/core/SceneUtils.h"
#include "game/building/BuildableObject.h"
#include "game/building/CampSurvivors.h"
#include "game/building/CampsManager.h"
#include "game/building/Trap.h"
#include "game/building/ship/ShipController.h"
#include "game/building/ship/ShipPartsCollection.h"
#include "game/level/LevelInstance.h"
#include "game/level/MissionTestPlayData.h"
#include "game/level/Weather.h"
#include "game/level/ZombieLane.h"
#include "game/level/hordes/Spawner.h"
#include "game/session/CommandLineHordeConstructor.h"
#include "game/session/GameMain.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/Session.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialShowDialogue.h"

namespace Vantreel {

namespace {

constexpr double SlowGenerationSeconds = 1.0;
constexpr double SlowLoadingSeconds = 10.0;

std::string PickOne(const std::vector<std::string>& ids, std::int32_t seed) {
    // A new Random for each call makes the pick depend only on the seed and the list, not on
    // earlier picks. The empty check keeps the index valid.
    return ids.empty() ? std::string() : ids[Random(seed).Next(static_cast<int>(ids.size()))];
}

std::string EditorVariationId(LevelInstance& level) {
    const auto& variations = level.LvlData->Variations;
    const int count = static_cast<int>(variations.size());
    // The capped index is also written back to the level. With 3 variations, 7 becomes 3, which
    // lies past the last entry and so, like a negative index, gives an empty id.
    const int index = level.EditorVariationIndex = std::min(level.EditorVariationIndex, count);
    return index >= 0 && index < count ? variations[index]->VariationId : std::string();
}

std::vector<SpawnerEntry> GenerateHorde(const GameMainParameters& parameters) {
    // A horde from the command line replaces the mission's generator entirely, so the seed,
    // mutations and boss settings are not used.
    if (CommandLineHordeConstructor::HasValue()) {
        return CommandLineHordeConstructor::GenerateSpawnerEntries();
    }
    return parameters.Mission->GenerateSpawnerEntries(parameters.HordeSeed, parameters.Mutations, parameters.BossConfig,
                                                      parameters.BossHealthBonusFactor);
}

/// Shows the lanes that the horde will take or, without a horde, every active one.
void EnableLaneEffects(const LevelInstance& level, const Spawner& spawner) {
    for (int position = 0; position < spawner.UsedLaneCount(); ++position) {
        if (const Ref<ZombieLane> lane = level.GetLane(spawner.GetLaneIndex(position))) {
            lane->EnableEffect();
        }
    }
    // The count is tested again rather than whether an effect was enabled, so a horde whose lanes
    // are absent from the level doesn't light up the others.
    if (spawner.UsedLaneCount() > 0) {
        return;
    }
    for (const Ref<ZombieLane> lane : level.ZombieLanes()) {
        if (lane && lane->IsActive()) {
            lane->EnableEffect();
        }
    }
}

} // namespace

Routine GameMain::StartUp() {
    // The first state is chosen now but entered only at the end, once the level and its buildables
    // are ready.
    const EState firstState = SettleParameters();
    SetUpLevel();
    co_yield NextFrame;
    for (const Ref<BuildableObject> buildable : FindObjectsOfType<BuildableObject>()) {
        ListBuildable(buildable);
    }
    co_yield NextFrame;
    co_yield NextFrame;
    UpdateBuildable();
    _ReadyToSpawn = false;
    // Polls once per frame without a time limit; the first state can't begin until the session
    // stops asking for a wait.
    while (Session::NeedsWaiting()) {
        co_yield NextFrame;
    }
    SwitchState(firstState);
    OnLoadingDone();
}

GameMain::EState GameMain::SettleParameters() {
    // In the editor, test data found in the scene overrides the stored parameters, even if they
    // already name a mission.
    if (const auto testData = Application::IsEditor() ? FindObjectOfType<MissionTestPlayData>() : nullptr) {
        SetParameters(testData->Data);
    }
    if (Mission()) {
        return EState::TrapPlacing;
    }
    // Without a mission, the level's own editor mission supplies the parameters, or the default
    // set does if there is none.
    const Ref<IslandMissionConfig> editorMission = LevelInstance::Instance()->EditorMission;
    SetParameters(editorMission ? editorMission->GetEditorPlayArgs() : GameMainParameters::Default);
    // Action can be chosen only on this path: a tutorial level whose parameters already had a
    // mission has returned TrapPlacing above.
    return SceneUtils::loadedLevelName() == Tutorial::TutorialLevelName ? EState::Action : EState::TrapPlacing;
}

void GameMain::SetUpLevel() {
    SelectWeather(HordeSeed());
    LevelInstance::Instance()->Init(SelectVariationId(HordeSeed()));
    if (Tutorial::IsTutorialActive()) {
        TutorialShowDialogue::PreloadVoiceOver();
    }
    CampsManager::Instance()->Init();
    GenerateZombies();
    Globals<ShipPartsCollection>::Create();
    InitCampSurvivors();
    // Remembers what ReleaseIslandHordeIfNeeded must hand back; an empty id leaves it nothing to
    // do.
    IslandHordeToRelease = IslandHordeId();
    for (const Ref<Trap> trap : FindObjectsOfType<Trap>()) {
        trap->UpdatedPreplacedTrap();
    }
}

void GameMain::SelectWeather(std::int32_t seed) {
    const LevelInstance& level = *LevelInstance::Instance();
    const Ref<Weather> weather = level.Weather();
    if (!weather || level.UseEditorWeather()) {
        return;
    }
    // A preferred weather of the active variation takes precedence over the seeded choice.
    if (level.ActiveVariation && level.ActiveVariation->PreferredWeather) {
        weather->SetActiveWeather(level.ActiveVariation->PreferredWeather);
    } else {
        weather->SelectRandomWeather(seed);
    }
}

std::string GameMain::SelectVariationId(std::int32_t seed) {
    // This check also protects the access through Parameters below: when none are stored,
    // Mission() reads the default set, which has no mission.
    if (!Mission()) {
        return {};
    }
    if (!Parameters->VariationId.empty()) {
        return Parameters->VariationId;
    }
    // The editor's choice is final: an empty id from it is returned as it is and doesn't fall
    // through to the mission's list.
    if (LevelInstance& level = *LevelInstance::Instance(); level.UseEditorVariation()) {
        return EditorVariationId(level);
    }
    return Mission()->VariationIds.empty() ? AutoSelectVariationId(seed) : PickOne(Mission()->VariationIds, seed);
}

std::string GameMain::AutoSelectVariationId(std::int32_t seed) {
    const auto settings = Mission()->HordeGeneratorSettings;
    std::vector<std::string> candidates;
    for (const Shared<LevelVariation>& variation : LevelInstance::Instance()->LvlData->Variations) {
        // The lane count must match exactly: for a LaneCount of 3, variations with 2 or 4 lanes
        // are passed over. Without generator settings nothing qualifies and the resulting id is
        // empty.
        if (settings && std::ssize(variation->Lanes) == settings->LaneCount) {
            candidates.push_back(variation->VariationId);
        }
    }
    return PickOne(candidates, seed);
}

void GameMain::GenerateZombies() {
    // A mission implies stored parameters, which makes the dereference of Parameters below valid.
    if (!Spawner || !Mission() || Mission()->GameMode() == MissionGameMode::Tutorial) {
        return;
    }
    if (IsVisitingCamp() && ApplicationMain::LoadingScreenOptimizations()) {
        return;
    }
    // Paused before loading, and left paused by this method on every later path, including an
    // empty horde.
    Spawner->SetPaused(true);
    Stopwatch stopwatch = Stopwatch::StartNew();
    const std::vector<SpawnerEntry> entries = GenerateHorde(*Parameters);
    const TimeSpan generating = stopwatch.Elapsed();
    if (entries.empty()) {
        return;
    }
    // Restarted so that the loading time doesn't include the generation.
    stopwatch.Restart();
    Spawner->Load(entries);
    const TimeSpan loading = stopwatch.Elapsed();

    // The time limits only cause a log entry; a slow horde is still used.
    if (generating.TotalSeconds() > SlowGenerationSeconds) {
        Dbg::Error("Generating zombies took over 1 second! Elapsed: {0}. Entry count: {1} -- QD", generating,
                   entries.size());
    }
    if (loading.TotalSeconds() > SlowLoadingSeconds) {
        Dbg::Error("Instantiating/loading zombies took over 10 seconds! Elapsed: {0}. Entry count: {1} -- QD", loading,
                   entries.size());
    }
}

void GameMain::InitCampSurvivors() {
    const Ref<CampSurvivors> campSurvivors = LevelInstance::Instance()->CampSurvivors;
    const Ref<GameItemConfig> currency = MetaGameGlobalConfig::Instance()->Currencies.Survivors;
    if (!campSurvivors || !currency) {
        return;
    }
    // If the camp has no such item, the survivor count is left alone rather than set to 0.
    if (const Shared<InventoryItem> survivors = PlayerProfile::Camp().FindInventoryItem(currency->ConfigId)) {
        campSurvivors->SetSurvivors(survivors->Amount());
    }
}

void GameMain::UpdateBuildable() {
    std::erase_if(_BuildableObjList, [](Ref<BuildableObject> buildable) { return !buildable; });
    // Walks a copy, so an update may change the list without invalidating the loop. The inner
    // check skips a buildable that has gone since the list was purged.
    for (const Ref<BuildableObject> buildable : std::vector(_BuildableObjList)) {
        if (buildable) {
            buildable->UpdateIfNeeded();
        }
    }
    // One refresh after all updates lets the grids reflect the final buildables.
    LevelInstance::Instance()->RefreshGrids();
}

void GameMain::OnLoadingDone() {
    const Ref<GameModeConfig> gameMode = GameModeCfg();
    // Both camp checks are needed: VisitingOtherCamp is also true in an emergency call, where the
    // lanes should still be shown.
    if (!gameMode || !gameMode->ShowZombieLaneVfx || (IsVisitingCamp() && VisitingOtherCamp())) {
        return;
    }
    if (const Ref<LevelInstance> level = LevelInstance::Instance(); level && Spawner) {
        EnableLaneEffects(*level, *Spawner);
    }
}

void GameMain::InitShip() {
    // The type is qualified because GameMain's member ShipController hides its name here.
    const auto ship = FindObjectOfType<Vantreel::ShipController>();
    if (!ship) {
        return;
    }
    ShipController = ship;
    ship->Init();
    // The toggle withholds only the UI; the ship has been initialised either way.
    if (!GlobalFeatureToggleConfig::Instance()->FeatureToggleDisableShipParts) {
        ship->CreateShipUI();
    }
}

} // namespace Vantreel
