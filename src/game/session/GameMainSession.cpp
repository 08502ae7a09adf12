/*
 * Keeps the parameters of the level to be played and answers questions about them through static
 * getters, which use the default set while none is stored. Both forms of PrepareSession store a
 * new set and drop the camp profile; the coroutine form also makes a battle id and requests the
 * camp owner's profile where the player's own state can't serve. ReleaseIslandHordeIfNeeded hands
 * back the horde id noted during level setup.
 */
#include "engine/device/Device.h"
#include "engine/time/Clock.h"
#include "framework/core/ResetStatics.h"
#include "game/session/GameMain.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/island/OnlineTimeoutGuard.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/client/HalClient.h"

namespace Vantreel {

RESET_STATIC(ApplicationRestart, GameMain::ResetParameters);

namespace {

/// How long each of the client's attempts may keep the profile busy.
constexpr int BusySecondsPerAttempt = 30;

// The reference points into the stored set, so don't keep it across SetParameters or
// ResetParameters.
const GameMainParameters& Current() {
    return GameMain::Parameters ? *GameMain::Parameters : GameMainParameters::Default;
}

std::string NewBattleId() {
    const double seconds = (Clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds();
    // The fraction is cut, so 1000.9 seconds gives the suffix 1000.
    return Format("{0}-{1}", Device::UniqueIdentifier(), Math::TruncateToInt(seconds));
}

/// The player's own state holds only the camp of the present island.
bool NeedsCampProfile(const GameMainParameters& parameters) {
    if (parameters.CampPlayerId.empty()) {
        return false;
    }
    if (parameters.CampPlayerId != PlayerProfile::Client().Id()) {
        return true;
    }
    const Ref<IslandMissionConfig> ownCamp = Island::Client().GetCampVisitMission(parameters.CampPlayerId);
    // The same owner with a different scene means a camp on another island. GetSceneGUID needs a
    // mission and is reached only when ownCamp exists.
    return !ownCamp || ownCamp->Scene.AssetGUID != parameters.GetSceneGUID();
}

} // namespace

Ref<IslandMissionConfig> GameMain::Mission() {
    return Current().Mission;
}

Ref<GameModeConfig> GameMain::GameModeCfg() {
    return Mission() ? Mission()->GameModeCfg : nullptr;
}

std::string GameMain::IslandHordeId() {
    return Current().IslandHordeId;
}

std::string GameMain::EventHordeId() {
    return Current().EventHordeId;
}

bool GameMain::IsEventHorde() {
    return !Current().EventHordeId.empty();
}

bool GameMain::IsEmergencyCall() {
    const ELevelMode mode = Current().LevelMode;
    return mode == ELevelMode::EmergencyCallYourCamp || mode == ELevelMode::EmergencyCallOtherCamp;
}

std::string GameMain::EmergencyCallId() {
    return IsEmergencyCall() ? Current().EmergencyCallId : std::string();
}

bool GameMain::IsVisitingCamp() {
    return Current().LevelMode == ELevelMode::VisitCamp;
}

bool GameMain::VisitingOtherCamp() {
    const std::string& owner = Current().CampPlayerId;
    // In an emergency call any camp with an owner counts as another's, even if that owner is the
    // local player.
    return !owner.empty() && (IsEmergencyCall() || owner != PlayerProfile::Client().Id());
}

std::int32_t GameMain::HordeSeed() {
    return Current().HordeSeed;
}

EMutationType GameMain::MutationType() {
    return Current().MutationType;
}

std::vector<Ref<BuffConfig>> GameMain::GetMutations() {
    return Current().Mutations;
}

int GameMain::TrapLimit() {
    // Folds every negative limit into -1: -5 becomes -1, while 0 stays 0.
    return std::max(Current().TrapLimit, -1);
}

bool GameMain::IgnorePlayerPower() {
    return Current().IgnorePlayerPower;
}

float GameMain::OverridePowerLevel() {
    return Current().OverridePlayerPower;
}

void GameMain::SetParameters(const GameMainParameters& parameters) {
    // Stores a copy, so later changes to the caller's object don't reach the session.
    Parameters = parameters.Clone();
}

void GameMain::ResetParameters() {
    Parameters = nullptr;
}

void GameMain::PrepareSession(std::string_view, const Shared<GameMainParameters>& param) {
    SetParameters(param ? *param : GameMainParameters::Default);
    PlayerProfile::SetCampProfile(nullptr);
    BattleId.clear();
}

// The parameters are taken by value because the coroutine runs on after its caller has moved on; a
// reference could dangle after the first co_yield.
Routine GameMain::PrepareSession(GameMainParameters param, Callback<void()> onSuccess, Callback<void()> onError) {
    SetParameters(param);
    PlayerProfile::SetCampProfile(nullptr);
    BattleId = NewBattleId();
    if (!NeedsCampProfile(param)) {
        onSuccess();
        co_return;
    }
    // One try per second: 2 retries give 30 * (2 + 1) = 90 tries. The lower bound of 1 guarantees
    // at least one request.
    const int tries = std::max(1, BusySecondsPerAttempt * (HalClient::Instance().MaxRetryAttempts() + 1));
    for (int attempt = 0; attempt < tries; ++attempt) {
        if (!PlayerProfile::Client().RequestProfileForSession(param, param.CampPlayerId, onSuccess, onError).Busy) {
            co_return;
        }
        co_yield RealSeconds(1.0f);
    }
    Dbg::Error("PrepareSession failed because PlayerProfile is busy");
}

void GameMain::ReleaseIslandHordeIfNeeded() {
    if (IslandHordeToRelease.empty()) {
        return;
    }
    if (const Ref<OnlineTimeoutGuard> guard = Instance() ? Instance()->TimeoutGuard() : nullptr) {
        guard->StopGuard();
    }
    // This reads the current parameters, so the release must run before the next session's set is
    // stored.
    if (IsEventHorde()) {
        Island::Client().RequestEventHordeCancel(EventHordeId());
    } else {
        Island::Client().RequestHordeRelease(IslandHordeToRelease);
    }
    // Clearing the id turns a repeated call into a no-op.
    IslandHordeToRelease.clear();
}

} // namespace Vantreel
