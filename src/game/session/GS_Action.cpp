/*
 * Runs the fight phase from activation to clean-up. OnActivate prepares input and HUD and calls
 * CreateFight, which spawns the hero and starts the countdown; SessionStart then starts the
 * spawning and sets the flag that lets WhenUpdated judge the fight. Once Judge returns a reason,
 * Finish fires the signal, collects the tracking data and switches to the result state.
 * OnDeactivate undoes the input and HUD settings and has EndFight stop what still runs and destroy
 * the actors. CreateFight must come before SessionStart, which uses the event tracker made there.
 */
#include "game/session/GS_Action.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "framework/audio/AudioMusicEmitter.h"
#include "framework/content/ContentManager.h"
#include "framework/signals/Signal.h"
#include "framework/types/ObjectRegistry.h"
#include "framework/util/VideoReplay.h"
#include "game/actors/hero/Hero.h"
#include "game/building/CampsManager.h"
#include "game/building/Trap.h"
#include "game/building/ship/ShipController.h"
#include "game/level/LevelInstance.h"
#include "game/level/hordes/Spawner.h"
#include "game/session/CameraMove.h"
#include "game/session/GameModeState.h"
#include "game/session/InputController.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/island/OnlineTimeoutGuard.h"
#include "metagame/items/GameItemsLibrary.h"
#include "metagame/profile/PlayerProfile.h"
#include "platform/telemetry/ActionSessionEventTracker.h"
#include "platform/telemetry/GameDataTracker.h"
#include "tutorial/FreeFlowManager.h"
#include "tutorial/IslandTutorialManager.h"
#include "tutorial/Tutorial.h"
#include "ui/currency/ResourceBar.h"
#include "ui/hud/ActionHud.h"
#include "ui/hud/BattleInfo.h"
#include "ui/hud/NotificationArrowController.h"
#include "ui/hud/WorldWidgetCanvas.h"

namespace Vantreel {

REFLECT(GS_Action, type) {
    type.FIELD(_Music60SecsLeft);
}

namespace {

/// What the battle tracker is told for a power rating that does not exist.
constexpr int NoRating = -1;

void ActivateWorldWidgets(bool active) {
    if (const Ref<WorldWidgetCanvas> canvas = WorldWidgetCanvas::Instance()) {
        canvas->GetSceneObject().SetActive(active);
    }
}

// Falls back to the default hero, with an error logged, both when the selection is invalid and
// when its configuration fails to load. The result is null if there is no default either, and
// SpawnPlayer then spawns nobody.
Ref<BaseGameItemConfig> ChooseHero() {
    const GameItemConfigIdentifier selected = PlayerProfile::Client().SelectedHeroId();
    if (const auto hero =
            selected.IsValid() ? ContentManager::Load<GameItemConfig>(selected.AssetReference) : nullptr) {
        return hero;
    }
    const Ref<GameItemConfig> defaultHero = MetaGameGlobalConfig::Instance()->DefaultHero;
    if (defaultHero) {
        Dbg::Error("Invalid hero selected, using default {0} hero", defaultHero->ConfigId);
    } else {
        Dbg::Error("Spawning Hero failed, no hero selected and no default hero available.");
    }
    return defaultHero;
}

// Without a hero setup the weapon and both consumables are null; the fight goes on and an error is
// logged.
HeroSpawnedArgs ChooseLoadout() {
    const Shared<PlayerHeroSetup> setup = PlayerProfile::Client().HeroSetup();
    if (!setup) {
        Dbg::Error("No Hero Setup found, default weapons and consumables");
        return {EHeroRoleType::Player, nullptr, nullptr, nullptr};
    }
    return {EHeroRoleType::Player, setup->SelectedWeaponConfig, setup->GetConsumableConfig(0),
            setup->GetConsumableConfig(1)};
}

// SpawnPlayer has already set spawn arguments when CreateFight calls this. The second call looks
// the weapon up by its identifier in the items library, and passes null if there is no setup.
void ArmWithSelectedWeapon(Hero& hero) {
    const Shared<PlayerHeroSetup> setup = PlayerProfile::Client().HeroSetup();
    const auto weapon = setup ? GameItemsLibrary::Instance().GetItem(setup->SelectedWeaponConfigId) : nullptr;
    hero.SetHeroSpawnArgs({EHeroRoleType::Player, weapon, nullptr, nullptr});
}

// Reports ratings at the start of the session. A missing mission or hero setup is sent as
// NoRating, which keeps it apart from a real rating of 0.
void TrackOdds() {
    const PlayerProfile& profile = PlayerProfile::Client();
    const Ref<IslandMissionConfig> mission = GameMain::Mission();
    const Shared<PlayerHeroSetup> setup = profile.HeroSetup();
    const Shared<IslandHorde> raider = Island::Client().FindHordeRaidingPlayer(profile);
    GameDataTracker::SetCampPowerRating(PlayerProfile::GetCampPowerRating());
    GameDataTracker::SetRecommendedCampPowerRating(mission ? mission->RecommendedCampPower : NoRating);
    GameDataTracker::SetLoadoutPowerRating(setup ? setup->GetLoadoutPowerRating() : NoRating);
    GameDataTracker::SetRecommendedLoadoutPowerRating(mission ? mission->RecommendedLoadoutPower : NoRating);
    // True only if the horde being fought is the one raiding the player's own camp; without a
    // raider it is false.
    GameDataTracker::SetOwnCampUnderAttack(raider && raider->ObjectID == GameMain::IslandHordeId());
}

// A living count of zero is not enough, as it also occurs before the first zombie and between
// waves. The timelines must have ended as well, and the spawner must not be paused.
bool IsHordeBeaten() {
    const Ref<Spawner> spawner = GameMain::GetSpawner();
    return spawner && !spawner->Paused() && spawner->AllTimeslinesHaveEnded() && spawner->LivingZombieCount() == 0;
}

std::optional<EFinishReason> JudgeSideMission(bool isHeroAlive, EFinishReason won, EFinishReason lost) {
    GameModeState& state = *GameModeState::Instance();
    // An early finish counts only while the hero lives, but an expired timer ends the mission
    // either way. A dead hero therefore leaves it undecided until the time is up. One star is
    // enough to win.
    if ((isHeroAlive && state.FinishedBeforeTimeout()) || state.TimerExpired()) {
        return state.CalculateStars() > 0 ? won : lost;
    }
    return std::nullopt;
}

/// Nothing while the fight is undecided.
std::optional<EFinishReason> Judge(const GameModeConfig& config) {
    const Ref<Hero> hero = Hero::Player();
    // Tutorial mode counts as having no living hero, so Survive is never won there and a side
    // mission ends only by its timer.
    const bool isHeroAlive = hero && !hero->IsDead() && config.GameMode != MissionGameMode::Tutorial;
    switch (config.WinningCondition) {
    case EWinningCondition::Survive:
        // Reports only the win. A dead hero leaves this condition undecided, so a defeat has to
        // reach Finish by another call.
        return isHeroAlive && IsHordeBeaten() ? std::optional(EFinishReason::KillAllZombies) : std::nullopt;
    case EWinningCondition::SupplyLoot:
        return JudgeSideMission(isHeroAlive, EFinishReason::LootSupplied, EFinishReason::LootNotCollected);
    case EWinningCondition::RescueSurvivor:
        return JudgeSideMission(isHeroAlive, EFinishReason::SuvivorsRescued, EFinishReason::SuvivorsAllLost);
    case EWinningCondition::TutorialTrigger:
        break;
    }
    return std::nullopt;
}

} // namespace

void GS_Action::OnInit() {
    Super::OnInit();
    _FreeFlowManagers = FreeFlowManager::GetManagers(GetSceneObject());
}

void GS_Action::OnActivate() {
    Super::OnActivate();
    const Ref<GameMain> game = GameMain::Instance();
    if (const Ref<ShipController> ship = game ? game->ShipController : nullptr) {
        ship->DestroyShipPart({});
    }
    InputController& input = *InputController::Instance();
    // The fight uses its own drag threshold; OnDeactivate puts back the one for the other phases.
    input.SetDragMinimumDistance(input.DragMinimumDistanceActionPhase);
    // Runs as a routine over several frames, so the steps below do not wait for it.
    StartRoutine(Preload());
    ActionHud::Show();
    if (const Ref<ActionHud> hud = ActionHud::Instance()) {
        // The skill bars stay hidden during the countdown; SessionStart activates them.
        hud->HideSkillBars();
    }
    if (!game) {
        Dbg::Error("Game.GameMain.Instance must not be null.");
    }
    ResourceBar::CloseMenu();
    ActivateWorldWidgets(true);
    CreateFight();
}

void GS_Action::CreateFight() {
    GameMain& game = *GameMain::Instance();
    const Ref<ActionHud> hud = ActionHud::Instance();
    InputController::Instance()->ResetInput();
    game.UpdateBuildable();
    if (game.Spawner) {
        game.Spawner->TrackHordeComposition();
    }
    // Kept for the whole fight: SessionStart and CheckWinningCondition read this copy of the
    // reference.
    _GameModeCfg = GameMain::GameModeCfg();
    if (_GameModeCfg && hud) {
        hud->InitMissionView(*_GameModeCfg);
    }
    const Ref<Hero> hero = SpawnPlayer();
    if (hero) {
        hero->GetSceneObject().SetActive(true);
        ArmWithSelectedWeapon(*hero);
    }
    RestartTimeoutGuard();
    BattleInfo::Reset();
    CampsManager::Instance()->Init();
    NotificationArrowController::PrepareForFight();
    // A new tracker for each fight. SessionStart uses it without a null check.
    _SessionEventTracker = MakeShared<ActionSessionEventTracker>();
    if (const Ref<CameraMove> camera = CameraMove::OfMainCamera(); camera && hero) {
        camera->SetCameraMoveMode(CameraMove::E_MoveMode::FollowTarget, hero->GetTransform(), true, true);
    }
    FreeFlowManager::InitManagers(_FreeFlowManagers);
    TryRecordVideo();
    // Comes last, because the session that follows the countdown relies on the hero, the mode
    // configuration and the tracker set up above.
    if (hud) {
        hud->StartCountdown();
    }
}

void GS_Action::RestartTimeoutGuard() {
    _OnlineTimeoutGuard = GameMain::Instance()->TimeoutGuard();
    if (!_OnlineTimeoutGuard) {
        return;
    }
    // Stops a guard that may still be running. For emergency calls and event hordes it then stays
    // stopped.
    _OnlineTimeoutGuard->StopGuard();
    // A level entered without an island horde, as for development, has nothing on the island to keep alive.
    if (!GameMain::IsEmergencyCall() && !GameMain::IsEventHorde() && !GameMain::IslandHordeId().empty()) {
        _OnlineTimeoutGuard->StartGuard(GameMain::IslandHordeId(), IslandTutorialManager::IsOnTutorialIsland());
    }
}

Ref<Hero> GS_Action::SpawnPlayer() {
    const Ref<BaseGameItemConfig> heroItem = ChooseHero();
    return heroItem ? SpawnPlayer(*heroItem, ChooseLoadout()) : nullptr;
}

// Replaces the present player and makes the new one a child of this state's object. The level
// instance and its data must exist, since the start position is read from them unchecked. If the
// prefab has no Hero component, an error is logged and no new player is registered.
Ref<Hero> GS_Action::SpawnPlayer(const BaseGameItemConfig& heroItemConfig, const HeroSpawnedArgs& spawnArgs) {
    if (const Ref<Hero> previous = Hero::Player()) {
        Destroy(previous->GetSceneObject());
    }
    const auto player = ContentManager::Instantiate<SceneObject>(BaseGameItem::GetPrefab(heroItemConfig, 1));
    player->SetName("Player");
    player->GetTransform().SetPosition(LevelInstance::Instance()->LvlData->PlayerPosition);
    player->GetTransform().SetParent(GetTransform());
    if (const Ref<Hero> hero = player->GetComponent<Hero>()) {
        hero->SetHeroSpawnArgs(
            {EHeroRoleType::Player, spawnArgs.WeaponItem, spawnArgs.Consumable0, spawnArgs.Consumable1});
        Hero::SetPlayer(hero);
    } else {
        Dbg::Error("Spawn player {0} failed, Hero Component is missing", heroItemConfig.GetName());
    }
    return Hero::Player();
}

void GS_Action::SessionStart() {
    Tutorial::SelectableObjectConfigId.reset();
    // From here on WhenUpdated checks the winning condition.
    _SessionStarted = true;
    ActionHud::Show();
    if (const Ref<ActionHud> hud = ActionHud::Instance()) {
        hud->ActivateSkillBars();
    }
    // The handle is kept so that EndFight can stop the clock when the phase is left early.
    if (_GameModeCfg && _GameModeCfg->ShowCounterLootUI) {
        _SideMissionClock = StartRoutine(GameModeState::Instance()->StartSidemissionLogicTimer());
    }
    // Spawning starts here unless the mode names another state for it. Without a mode
    // configuration it starts here too.
    if (!_GameModeCfg || _GameModeCfg->SpawningGamestate == EGamestate::Action) {
        GameMain::Instance()->StartSpawning();
    }
    LevelInstance& level = *LevelInstance::Instance();
    level.SetShowGrid(false);
    level.ShowLanes = false;
    level.RefreshNavigationGridsIfRequired();
    BattleInfo::NewBattleStarted();
    _SessionEventTracker->SetMutationType(ToInt(GameMain::MutationType()));
    TrackOdds();
    Preferences::DeleteKey("RunCounter");
}

void GS_Action::WhenUpdated() {
    // Nothing is judged during the countdown, so the fight cannot end before it has begun.
    if (_SessionStarted) {
        PlayerProfile::Client().RequestCurrentProfileIfNeeded();
        CheckWinningCondition();
        BattleInfo::UpdateBattleTime();
    }
}

void GS_Action::CheckWinningCondition() {
    if (_IsFinished) {
        return;
    }
    if (!_GameModeCfg) {
        Dbg::Error("Game mode config is missing, no winning conditions can be checked!");
    } else if (const std::optional<EFinishReason> reason = Judge(*_GameModeCfg)) {
        Finish(*reason);
    }
}

void GS_Action::Finish(EFinishReason reason) {
    // The flag is set before the signal is fired, so a listener that calls Finish again returns at
    // once, and the signal goes out only once.
    if (std::exchange(_IsFinished, true)) {
        return;
    }
    Signal<>::Fire(GS_ActionFinishedSignal{});
    SessionTrackingData trackingData;
    if (_SessionEventTracker) {
        const CampsManager& camps = *CampsManager::Instance();
        // Stores the damage taken: a camp with 500 of health and 350 left has lost 150. It has to
        // be set before the tracking data is read on the next line.
        _SessionEventTracker->SetLostCampHp(camps.MaxHealth() - camps.Health());
        trackingData = _SessionEventTracker->TrackingData();
    }
    // The data is copied or read before the switch because leaving this phase disposes the tracker
    // in EndFight. Without a tracker, default data is passed on.
    GS_Result::Switch(reason, trackingData);
    GameMain::TakeScreenshot(Camera::Main(), /*applyBlit=*/true);
}

void GS_Action::StopSpawning() {
    if (const Ref<GameMain> game = GameMain::Instance()) {
        game->StopSpawning();
    }
}

void GS_Action::OnPauseButtonPressed() {
    GameMain::TakeScreenshot(Camera::Main(), /*applyBlit=*/true);
    GameMain::Instance()->SetPause(true);
}

void GS_Action::Play60SecMusic() {
    // The emitter is optional; a fight without one simply gets no such music.
    if (_Music60SecsLeft) {
        _Music60SecsLeft->GetSceneObject().SetActive(true);
    }
}

void GS_Action::OnDeactivate() {
    Super::OnDeactivate();
    EndFight();
    if (const Ref<InputController> input = InputController::Instance()) {
        input->SetDragMinimumDistance(input->DragMinimumDistanceNonActionPhase);
    }
    ActivateWorldWidgets(false);
    ActionHud::CloseMenu();
}

// Also copes with a fight that was left before it was decided: the clock, guard and tracker are
// stopped here and not in Finish.
void GS_Action::EndFight() {
    _SideMissionClock.Stop();
    if (_OnlineTimeoutGuard) {
        _OnlineTimeoutGuard->StopGuard();
    }
    if (_SessionEventTracker) {
        _SessionEventTracker->Dispose();
    }
    StopSpawning();
    // Reads the traps before any actor is destroyed below. Each trap is reported by itself, so two
    // of a kind report the same name twice.
    for (const Ref<Trap> trap : FindObjectsOfType<Trap>()) {
        if (const auto config = trap->GetTrapConfig()) {
            GameDataTracker::AddUsedTrap(config->Name());
        }
    }
    // Goes through all registered actors, the player included if it is registered, and skips empty
    // references.
    for (const Ref<Actor> actor : ObjectRegistry<Actor>::Instance()) {
        if (actor) {
            Destroy(actor->GetSceneObject());
        }
    }
    if (VideoReplay::IsRecording()) {
        VideoReplay::StopRecording();
    }
}

} // namespace Vantreel
