#include "metagame/map/MetaGameMain.h"

#include "app/ApplicationMain.h"
#include "app/config/GlobalSoundConfig.h"
#include "framework/core/ResetStatics.h"
#include "framework/signals/Signal.h"
#include "game/session/GameMain.h"
#include "game/session/GameMainParameters.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandSpawnConfig.h"

namespace Vantreel {

REFLECT(MetaGameMain, type) {
    type.FIELD(_ActivityStateProperty);
}

// A restarted game has no fight pending.
RESET_STATIC(ApplicationRestart, MetaGameMain::SessionData);

void MetaGameMain::SetSessionResult(Vantreel::SessionData::EResult result) {
    if (SessionData) {
        SessionData->Result = result;
    }
}

void MetaGameMain::SetCurrentSessionRewards(std::vector<GameItemReward> rewards) {
    if (SessionData) {
        SessionData->SetCurrentSessionRewards(std::move(rewards));
    }
}

void MetaGameMain::WhenCreated() {
    Super::WhenCreated();
    Setup(_ActivityStateProperty);
    // The machine lives in the scene that is being loaded, so it hears the end of that very load.
    Signal<LevelLoadedSignal>::Event += {this, &MetaGameMain::OnLevelLoaded};
    GlobalSoundConfig::Instance();
    GameMain::ForceDestroyInstance();
}

void MetaGameMain::OnLevelLoaded(const LevelLoadedSignal&) {
    SwitchToInitalState();
}

void MetaGameMain::SwitchToInitalState() {
    SwitchState(SkipToState);
}

void MetaGameMain::ShowIslandView() {
    SwitchState(EState::IslandView);
}

void MetaGameMain::EnterCamp() {
    EnterCamp({});
}

void MetaGameMain::EnterCamp(const std::string& playerId) {
    if (ApplicationMain::IsLoadingLevel()) {
        return;
    }
    const Island& island = Island::Client();
    // Off every island there is no camp, and a level without a mission has no scene to load.
    const Ref<IslandMissionConfig> mission = island.GetCampVisitMission(playerId);
    if (!mission) {
        return;
    }
    auto parameters = MakeShared<GameMainParameters>(mission, std::string(), ELevelMode::VisitCamp);
    parameters->CampPlayerId = playerId;
    const Ref<IslandSpawnConfig> spawnConfig = island.CurrentSpawnConfig();
    parameters->TrapLimit = spawnConfig ? spawnConfig->TrapLimit : GameMainParameters().TrapLimit;
    ClearSessionData();
    ApplicationMain::LoadActionGame(parameters, true);
}

} // namespace Vantreel
