/*
 * Runs a mission's countdown, counts its deliveries and rates the result in stars.
 * InitSidemissionLogicTimer finds the deploy zone and sets the time and target, so it must run
 * before StartSidemissionLogicTimer, the coroutine that steps the clock, updates the HUD and
 * announces new deliveries. Both ways of stopping, timeout and completion, are flags that the
 * coroutine reads at the start of its next pass. The rating compares cached health or deliveries
 * with the star thresholds in the mode's config.
 */
#include "game/session/GameModeState.h"

#include "engine/scene/Scene.h"
#include "framework/core/Globals.h"
#include "framework/signals/Signal.h"
#include "game/building/CampsManager.h"
#include "game/building/Trap.h"
#include "game/session/GameMain.h"
#include "metagame/island/GameModeConfig.h"
#include "ui/hud/ActionHud.h"

namespace Vantreel {

REFLECT(GameModeState, type) {}

GLOBAL(GameModeState, GlobalAttribute::EOption::DestroyOnLoad);

namespace {

// Half a second is exact in binary, so counting down from whole seconds reaches 0 without rounding
// drift.
constexpr float ClockStepSeconds = 0.5f;
constexpr float WaitForHudSeconds = 0.25f;
// These 3 points go through the same thresholds as any other progress, so they earn three stars
// only where no threshold is above 3.
constexpr MissionProgress TutorialProgress{.AbsoluteProgress = 3, .MaxValue = 3};
constexpr MissionProgress UnknownProgress{.AbsoluteProgress = 0, .MaxValue = 100};

float Share(int part, int whole) {
    // The casts keep the fraction, so 3 of 4 is 0.75 and not 0. A whole of 0 gives 0 instead of a
    // division by zero.
    return whole != 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

} // namespace

Ref<GameModeState> GameModeState::Instance() {
    return Globals<GameModeState>::Instance();
}

Ref<GameModeConfig> GameModeState::Config() {
    return GameMain::GameModeCfg();
}

// The result is rated after the fight's actors are gone, from the values of its last frame.
void GameModeState::WhenUpdated() {
    CurrentDeployHealth();
    CurrentCampHealth();
}

int GameModeState::CurrentCampHealth() {
    if (const Ref<CampsManager> camps = CampsManager::Instance()) {
        _CurrentCampHealth = camps->Health();
    }
    return _CurrentCampHealth;
}

int GameModeState::CurrentDeployHealth() {
    if (_DeployZone) {
        // A maximum of 10 with 7 left means 3 deliveries; a loss of 2.9 is cut to 2.
        _CurrentDeployHealth = Math::TruncateToInt(_DeployZone->MaxHealth() - _DeployZone->Health());
    }
    return _CurrentDeployHealth;
}

Ref<Transform> GameModeState::SaveZoneTransform() const {
    return _DeployZone ? Ref(&_DeployZone->GetTransform()) : nullptr;
}

Ref<Actor> GameModeState::SaveZoneTarget() const {
    return _DeployZoneTarget;
}

int GameModeState::RewardStar1Progress() const {
    // Config() is null without a mission, so the three star getters need one with a game mode.
    return Config()->RewardStar1Progress;
}

int GameModeState::RewardStar2Progress() const {
    return Config()->RewardStar2Progress;
}

int GameModeState::RewardStar3Progress() const {
    return Config()->RewardStar3Progress;
}

void GameModeState::InitSidemissionLogicTimer() {
    const GameModeConfig& config = *Config();
    for (const Ref<Trap> trap : FindObjectsOfType<Trap>()) {
        // The search doesn't stop at a match, so the last matching trap wins.
        if (trap->GetTrapConfig() == config.DeployZoneTrapConfig) {
            _DeployZone = trap;
        }
        if (trap->GetTrapConfig() == config.DeployZoneTargetTrapConfig) {
            _DeployZoneTarget = trap;
        }
    }
    _MaxDeployHealth = config.MaxRescueLootCount();
    _Time = static_cast<float>(config.MaxTime);
    // With either flag left set, the clock would treat its first pass as the last.
    _TimerExpired = false;
    _FinishedBeforeTimeout = false;
}

Routine GameModeState::StartSidemissionLogicTimer() {
    int announced = 0;
    for (bool isLastStep = false; !isLastStep;) {
        // Read before the work, so a stopped clock gets one more pass, which skips the HUD but
        // still waits and counts deliveries.
        isLastStep = HasClockStopped();
        const Ref<ActionHud> hud = ActionHud::Instance();
        const Ref<GameMain> game = GameMain::Instance();
        if (!hud || !game || !Config()) {
            // Time doesn't run down while the HUD, game or config is absent.
            co_yield Seconds(WaitForHudSeconds);
            continue;
        }
        if (!isLastStep) {
            // With 5 survivors asked for and 3 alive, 2 are shown as lost.
            const int lostSurvivors = _MaxDeployHealth - game->SurvivorAliveCount();
            hud->UpdateSidemissionUI(_Time, CurrentDeployHealth(), lostSurvivors, Config()->GameMode);
        }
        co_yield Seconds(ClockStepSeconds);
        _Time -= ClockStepSeconds;
        // The config is checked again because it may have gone during the wait.
        if (!Config()) {
            co_return;
        }
        CountDeliveries(*Config(), announced);
        // Deliveries are counted first, so completing the mission on the final step prevents the
        // timeout.
        if (_Time <= 0.0f && !_FinishedBeforeTimeout) {
            _TimerExpired = true;
        }
    }
}

void GameModeState::CountDeliveries(const GameModeConfig& config, int& announced) {
    const int delivered = CurrentDeployHealth();
    // The exchange stores the new count on every call. Going from 2 to 4 fires one event with the
    // total 4; a drop is stored silently, so a later rise fires again.
    const bool hasGrown = delivered > std::exchange(announced, delivered);
    if (config.WinningCondition == EWinningCondition::RescueSurvivor) {
        if (hasGrown) {
            Signal<>::Fire(SurvivorRescuedEvent{delivered});
        }
        // The goal follows the living: if 2 of 5 have died, 3 deliveries complete the mission. The
        // |= keeps the flag set afterwards.
        _FinishedBeforeTimeout |= delivered == GameMain::Instance()->SurvivorAliveCount();
    } else if (config.WinningCondition == EWinningCondition::SupplyLoot) {
        if (hasGrown) {
            Signal<>::Fire(LootCollectedEvent{delivered});
        }
        _FinishedBeforeTimeout |= delivered >= _MaxDeployHealth;
    }
}

float GameModeState::DeployProgress() {
    return Share(CurrentDeployHealth(), _MaxDeployHealth);
}

float GameModeState::CampHealthProgress() {
    return Share(CurrentCampHealth(), Config()->GetCampHealth());
}

MissionProgress GameModeState::CalculateProgress() {
    MissionProgress progress = CalculateAbsoluteProgress();
    progress.AbsoluteProgress = Math::Clamp(progress.AbsoluteProgress, 0, RewardStar3Progress());
    // Each threshold met adds a star: with 30, 60 and 100, a progress of 70 earns 2. The sum
    // starts from the 0 stars that CalculateAbsoluteProgress leaves.
    for (const int threshold : {RewardStar1Progress(), RewardStar2Progress(), RewardStar3Progress()}) {
        progress.Stars += progress.AbsoluteProgress >= threshold ? 1 : 0;
    }
    return progress;
}

MissionProgress GameModeState::CalculateAbsoluteProgress() {
    const GameModeConfig& config = *Config();
    // The winning condition is tested before the game mode, so it overrides every case below.
    if (config.WinningCondition == EWinningCondition::TutorialTrigger) {
        return TutorialProgress;
    }
    switch (config.GameMode) {
    case MissionGameMode::Camp:
    case MissionGameMode::Reactivate:
    case MissionGameMode::Onslaught:
    case MissionGameMode::EndFight:
        return {.AbsoluteProgress = CurrentCampHealth(), .MaxValue = config.GetCampHealth()};
    case MissionGameMode::Survivor:
        return {.AbsoluteProgress = CurrentDeployHealth(), .MaxValue = config.MaxSurvivors};
    case MissionGameMode::Loot:
        // The maximum here is the third star's threshold, not the _MaxDeployHealth that
        // DeployProgress divides by.
        return {.AbsoluteProgress = CurrentDeployHealth(), .MaxValue = config.RewardStar3Progress};
    case MissionGameMode::Tutorial:
        return TutorialProgress;
    default:
        return UnknownProgress;
    }
}

} // namespace Vantreel
