/*
 * Carries the fight-related operations of `Island`: luring, attacking, winning, losing and
 * releasing hordes, the same for event hordes, and the start of the mission itself. The `CheckIf`
 * methods and most requests forward to `_RemoteIsland`, which must be set; `SendStillAlive` alone
 * tests for it. Only the two lure requests run their check themselves, so for the others the
 * caller does that first. Both lures can end in `StartMission`, which hands over the parameters
 * and loads the action game. The rest selects a horde's entry requirements and the mission for
 * visiting a camp.
 */
#include "metagame/island/Island.h"

#include "app/ApplicationMain.h"
#include "app/config/GlobalFeatureToggleConfig.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Dbg.h"
#include "game/session/GameMainParameters.h"
#include "metagame/api/ItemResponses.h"
#include "metagame/api/PublicPlayerProfiles.h"
#include "metagame/island/FindFirst.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandMissionTables.h"
#include "metagame/map/MetaGameMain.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/rest/RestResponse.h"
#include "tutorial/IslandTutorialManager.h"
#include "tutorial/Tutorial.h"

namespace Vantreel {
namespace {

using Requirements = std::vector<GameItemRequirement>;

// The result is a copy, so callers may change it without touching the table. A type outside the
// four cases leaves the switch and gives an empty list, meaning no requirements.
Requirements OfCampHorde(const IslandMissionRequirements& table, EMutationType mutationType) {
    switch (mutationType) {
    case EMutationType::Zombie_Horde:
        return table.NormalHordeRequirements;
    case EMutationType::Mutated_Horde:
        return table.MutatedHordeRequirements;
    case EMutationType::Elite_Horde:
        return table.EliteHordeRequirements;
    case EMutationType::Boss_Horde:
        return table.BossHordeRequirements;
    }
    return {};
}

// The mission's game mode decides first, and the mutation type matters only for camp missions: an
// elite horde in a loot mission takes the loot requirements, not the elite ones. The horde must
// have a mission configuration.
Requirements OfHorde(const IslandMissionRequirements& table, const IslandHorde& horde) {
    switch (horde.MissionConfig()->GameMode()) {
    case MissionGameMode::Camp:
        return OfCampHorde(table, horde.MutationType);
    case MissionGameMode::Reactivate:
        return table.ReactivateMissionRequirements;
    case MissionGameMode::Onslaught:
        return table.OnslaughtMissionRequirements;
    case MissionGameMode::Survivor:
        return table.SurvivorMissionRequirements;
    case MissionGameMode::Loot:
        return table.LootMissionRequirements;
    default:
        return {};
    }
}

// Adapts a callback without arguments to one that receives a response. The callback is moved into
// the lambda, which therefore owns it until the response arrives.
ResponseCallback<> IgnoringResponse(Island::DoneCallback onSuccess) {
    return [onSuccess = std::move(onSuccess)](const auto&) { onSuccess(); };
}

} // namespace

HordeInteractionResult Island::CheckIfCanLureHorde(const std::string& hordeId, int maxGems) const {
    return _RemoteIsland->CheckIfCanHordeLure(hordeId, maxGems);
}

// Returns the result of the check, not of the lure. If the check refuses, nothing is sent and
// neither callback runs, so the caller must look at the return value. If it allows, the outcome
// comes through the callbacks. The same `maxGems` limits both the check and the request.
HordeInteractionResult Island::RequestHordeLure(const std::string& hordeId, int maxGems, DoneCallback onSuccess,
                                                ErrorCallback<HordeInteractionError> onError, bool autoLoadScene) {
    const HordeInteractionResult check = CheckIfCanLureHorde(hordeId, maxGems);
    if (check.IsAllowed()) {
        // Captures copies because `hordeId` and `onSuccess` are parameters that may be gone when
        // the response arrives. The caller's callback runs before the mission starts, so its work
        // is done before the scene changes.
        const auto onLured = [=, this](const auto&) {
            onSuccess();
            if (autoLoadScene) {
                StartLuredMission(hordeId);
            }
        };
        _RemoteIsland->HordeLure(hordeId, maxGems, {this, onLured}, std::move(onError));
    }
    return check;
}

// Looks the horde up by id only now, after the response, because the island's hordes may have
// changed since the request. If it has gone, the error is logged and no mission starts.
void Island::StartLuredMission(const std::string& hordeId) const {
    if (const Shared<IslandHorde> horde = FindHorde(hordeId)) {
        StartMission(*horde);
    } else {
        Dbg::Error("The lured horde {0} is no longer on the island.", hordeId);
    }
}

HordeInteractionResult Island::CheckIfCanAttackHorde(const std::string& hordeId) const {
    return _RemoteIsland->CheckIfCanHordeAttack(hordeId);
}

// Sends without calling `CheckIfCanAttackHorde`, and returns nothing; the outcome shows only in
// the callbacks.
void Island::RequestHordeAttack(const std::string& hordeId, DoneCallback onSuccess,
                                ErrorCallback<HordeInteractionError> onError) {
    _RemoteIsland->HordeAttack(hordeId, IgnoringResponse(std::move(onSuccess)), std::move(onError));
}

HordeInteractionResult Island::CheckIfCanSendStillAlive(const std::string& hordeId) const {
    return _RemoteIsland->CheckIfCanSendStillAlive(hordeId);
}

// Without a remote island this returns false and neither callback runs. Otherwise the result is
// that of the remote call.
bool Island::SendStillAlive(const std::string& hordeId, DoneCallback onSuccess, ErrorResponseCallback onError) {
    return _RemoteIsland &&
           _RemoteIsland->SendStillAlive(hordeId, IgnoringResponse(std::move(onSuccess)), std::move(onError));
}

HordeInteractionResult Island::CheckIfCanRequestHordeWin(const std::string& hordeId,
                                                         const SessionTrackingData& sessionData) const {
    return _RemoteIsland->CheckIfCanHordeWin(hordeId, sessionData);
}

void Island::RequestHordeWin(const std::string& hordeId, const SessionTrackingData& sessionData,
                             RewardsCallback onSuccess, ErrorResponseCallback onError, bool defaultErrorHandling) {
    // Unpacks the response, so the caller receives just the reward items.
    const auto onBooked = [onSuccess](ItemRewardResponse& rewards) { onSuccess(rewards.RewardItems); };
    _RemoteIsland->HordeWin(hordeId, sessionData, onBooked, std::move(onError), defaultErrorHandling);
}

HordeInteractionResult Island::CheckIfCanRequestHordeLoose(const std::string& hordeId,
                                                           const SessionTrackingData& sessionData) const {
    return _RemoteIsland->CheckIfCanHordeLoose(hordeId, sessionData);
}

void Island::RequestHordeLose(const std::string& hordeId, const SessionTrackingData& sessionData,
                              RewardsCallback onSuccess, ErrorResponseCallback onError, bool defaultErrorHandling) {
    const auto onBooked = [onSuccess](ItemRewardResponse& rewards) {
        // The profile is updated before the callback, so code in `onSuccess` already sees the new
        // state.
        PlayerProfile::Client().UpdateFrom(rewards);
        onSuccess(rewards.RewardItems);
    };
    _RemoteIsland->HordeLoose(hordeId, sessionData, onBooked, std::move(onError), defaultErrorHandling);
}

HordeInteractionResult Island::CheckIfCanRequestHordeRelease(const std::string& hordeId) const {
    return _RemoteIsland->CheckIfCanHordeRelease(hordeId);
}

void Island::RequestHordeRelease(const std::string& hordeId, DoneCallback onSuccess, ErrorResponseCallback onError) {
    _RemoteIsland->HordeRelease(hordeId, MergeThen(std::move(onSuccess)), std::move(onError));
}

// Luring an event horde has no rule of its own: it asks the same question as
// `CheckIfCanEventHordeAttack`.
EmergencyCallResult Island::CheckIfCanEventHordeLure(const std::string& eventHordeId) const {
    return _RemoteIsland->CheckIfCanEventHordeAttack(eventHordeId);
}

// Unlike `RequestHordeLure`, this sends no lure request but starts the mission directly, so a
// callback runs before the method returns. A refused check calls neither callback. An allowed
// check can still end in `onError` if the event horde is not found, so an allowed result alone
// does not mean that the mission has started.
EmergencyCallResult Island::RequestEventHordeLure(const std::string& eventHordeId, DoneCallback onSuccess,
                                                  ErrorResponseCallback onError) {
    const EmergencyCallResult check = CheckIfCanEventHordeLure(eventHordeId);
    if (!check.IsAllowed()) {
        return check;
    }
    if (const Shared<EventHorde> event = FindEventHorde(eventHordeId)) {
        // Here the mission starts before `onSuccess`, the reverse of the order in
        // `RequestHordeLure`.
        StartMission(*event->IslandHorde);
        onSuccess();
    } else {
        // No server response exists in this case, so the callback gets a default-constructed one
        // and should not expect details in it.
        onError(MakeShared<ErrorResponse>());
    }
    return check;
}

EmergencyCallResult Island::CheckIfCanEventHordeAttack(const std::string& eventHordeId) const {
    return _RemoteIsland->CheckIfCanEventHordeAttack(eventHordeId);
}

void Island::RequestEventHordeAttack(const std::string& eventHordeId, DoneCallback onSuccess,
                                     ErrorResponseCallback onError) {
    _RemoteIsland->EventHordeAttack(eventHordeId, std::move(onSuccess), std::move(onError));
}

EmergencyCallResult Island::CheckIfCanEventHordeWin(const std::string& eventHordeId) const {
    return _RemoteIsland->CheckIfCanEventHordeWin(eventHordeId);
}

// The rewards callback is passed on as it is, without the unpacking that `RequestHordeWin` does.
void Island::RequestEventHordeWin(const std::string& eventHordeId, const SessionTrackingData& sessionData,
                                  RewardsCallback onSuccess, ErrorResponseCallback onError) {
    _RemoteIsland->EventHordeWin(eventHordeId, sessionData, std::move(onSuccess), std::move(onError));
}

EmergencyCallResult Island::CheckIfCanEventHordeLose(const std::string& eventHordeId) const {
    return _RemoteIsland->CheckIfCanEventHordeLose(eventHordeId);
}

void Island::RequestEventHordeLose(const std::string& eventHordeId, const SessionTrackingData& sessionData,
                                   RewardsCallback onSuccess, ErrorResponseCallback onError) {
    _RemoteIsland->EventHordeLose(eventHordeId, sessionData, std::move(onSuccess), std::move(onError));
}

EmergencyCallResult Island::CheckIfCanEventHordeCancel(const std::string& eventHordeId) const {
    return _RemoteIsland->CheckIfCanEventHordeCancel(eventHordeId);
}

void Island::RequestEventHordeCancel(const std::string& eventHordeId, DoneCallback onSuccess,
                                     ErrorResponseCallback onError) {
    _RemoteIsland->EventHordeCancel(eventHordeId, std::move(onSuccess), std::move(onError));
}

void Island::StartMission(const IslandHorde& horde) const {
    // Set before the load begins, so that the parameters of this horde are in place when the scene
    // changes.
    MetaGameMain::SetParameters(horde.GetMetaGameParameters());
    // The horde dialog has prepared the session of every horde that does not start by itself.
    const bool prepareSession = IslandTutorialManager::IsHordeAutoStart();
    ApplicationMain::LoadActionGame(MakeShared<GameMainParameters>(horde.GetGameMainParameters(*this)), prepareSession);
}

// The first rule that applies wins: defending another player costs nothing while the feature is
// on, then come the mission's own requirements, then the island's table. A mission with one
// requirement of its own thus ignores the table entirely.
std::vector<GameItemRequirement> Island::GetMissionRequirements(const IslandHorde& horde) const {
    if (GlobalFeatureToggleConfig::Instance()->FeatureToggleDefendingOtherPlayerBonus &&
        horde.CountsAsDefendingOtherPlayer()) {
        return {};
    }
    const Requirements& own = horde.MissionConfig()->Requirements;
    // If the configuration or its table is absent, `own` is empty at this point, so the mission
    // has no requirements.
    if (!own.empty() || !Config() || !Config()->IslandMissionRequirements) {
        return own;
    }
    return OfHorde(*Config()->IslandMissionRequirements, horde);
}

// Tries three sources in order: the tutorial's mission, the island's fixed visit mission, and the
// first mission other than a side mission for the matching camp level. The result is null if there
// is no spawn configuration to search.
Ref<IslandMissionConfig> Island::GetCampVisitMission(const std::string& playerId) const {
    if (Tutorial::IsTutorialActive()) {
        // A failed load is not an error; the search goes on with the ordinary sources.
        if (const auto mission = ContentManager::Load<IslandMissionConfig>(Tutorial::CampVisitTutorialMission)) {
            return mission;
        }
    }
    if (Config() && Config()->VisitCampMission) {
        return Config()->VisitCampMission;
    }

    // An empty id stands for the player's own camp, and no profile is looked up for it.
    const bool isOwnCamp = playerId.empty() || playerId == PlayerProfile::Client().PlayerProfileId();
    const auto host = isOwnCamp ? std::nullopt : PublicPlayerProfilesCollection::GetCached(playerId);
    // A visited player's cached camp level decides, so a host at level 5 gives the configuration
    // for level 5. The player's own camp, and a host whose profile is not cached, use the current
    // one instead.
    const Ref<IslandSpawnConfig> spawnConfig =
        host ? GetSpawnConfigForCampLevel(host->CampLevel) : CurrentSpawnConfig();
    return spawnConfig ? FindFirst(spawnConfig->Missions, std::not_fn(&IslandMissionConfig::IsSideMission)) : nullptr;
}

// Forwards without any of the checks above, and hands both callbacks over by move.
void Island::CheatInstantlyWinAgainstHorde(const std::string& hordeId, IslandCallback onSuccess,
                                           ErrorCallback<> onError) {
    _RemoteIsland->CheatInstantlyWinAgainstHorde(hordeId, std::move(onSuccess), std::move(onError));
}

} // namespace Vantreel
