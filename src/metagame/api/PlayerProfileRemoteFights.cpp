/*
 * Sends the profile's fight requests: companions, revives, rebought consumables and emergency
 * calls. A CheckIfCan method answers locally, mostly by looking at the lock that its sending
 * counterpart takes, so the two have to name the same lock. The sending method fills path and
 * body, hands the request to the helper that fits the kind of answer, and reports through the
 * callbacks. Companion requests outside an action session also need the client's island to be
 * valid, and those made during a session do not test it.
 */
#include "metagame/api/PlayerProfileRemote.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "metagame/api/RemoteSupport.h"
#include "metagame/api/Requests.h"
#include "metagame/api/Responses.h"
#include "metagame/island/FinishHordeAttackRequest.h"
#include "metagame/island/Island.h"
#include "metagame/profile/PlayerProfile.h"

namespace Vantreel {

using namespace RemoteSupport;

namespace {

// Serves as the request's path and as the name under which the check looks up the endpoint's lock,
// so both have to keep using this one constant.
const std::string InstantSpawnPath = "/playerProfiles/instantEmergencyCallSpawn/v2";

/// Without an island it tells `onError`.
bool CompanionFeatureAvailable(const ErrorResponseCallback& onError) {
    if (Island::Client().IsValid()) {
        return true;
    }
    onError(MakeShared<ErrorResponse>());
    return false;
}

/// All steps of one emergency call share its lock.
Request CallRequest(std::string path, const std::string& id) {
    return Request::Post(std::move(path)).AddSegment("emergencyCallId", id).LockIdentifier(id, Refused);
}

// An empty id gives InvalidEmergenyCall whatever the lock says; otherwise the lock decides. While
// the start of call "a" is on its way, the checks for cancelling, losing or winning "a" come out
// busy as well, and call "b" stays free.
EmergencyCallResult CheckCall(const std::string& id) {
    return ByLockUnless(id.empty(), EmergencyCallError::InvalidEmergenyCall, Request::IsIdentifierBusy(id));
}

} // namespace

// Looks at neither the island nor a lock: UseCompanion tests the island itself and takes no lock.
TryUseCompanionResult PlayerProfileRemote::CheckIfCanUseCompanion(const std::string&) const {
    return {};
}

void PlayerProfileRemote::UseCompanion(const std::string& heroCompanionId, int timesUsed, ResultCallback<> onSuccess,
                                       ErrorResponseCallback onError) {
    if (CompanionFeatureAvailable(onError)) {
        // The segments replace the placeholders of the same name, so companion "abc" used 2 times
        // posts to /playerProfiles/useMyCompanion/abc/2. Without a lock, several uses can be on
        // their way at once.
        Request::Post("/playerProfiles/useMyCompanion/{heroCompanionId}/{timesUsed}")
            .AddSegment("heroCompanionId", heroCompanionId)
            .AddSegment("timesUsed", timesUsed)
            .Send(WithoutPayload(onSuccess), onError, Silent);
    }
}

TryRequestAvailableCompanionsResult PlayerProfileRemote::CheckIfCanRequestAvailableCompanions() const {
    // The island is tested before the lock, because RefreshAvailableCompanions tells the two
    // refusals apart by the error code.
    if (!CompanionFeatureAvailable(nullptr)) {
        return TryRequestAvailableCompanionsResult::Refused(BackendErrorCode::FeatureNotEnabled);
    }
    return TryRequestAvailableCompanionsResult::ByLock(ProfileBusy());
}

TryRequestAvailableCompanionsResult
PlayerProfileRemote::RefreshAvailableCompanions(Shared<AvailableCompanions> companions,
                                                ResultCallback<AvailableCompanions> onSuccess,
                                                ErrorResponseCallback onError) {
    const TryRequestAvailableCompanionsResult result = CheckIfCanRequestAvailableCompanions();
    // Only the missing feature ends the method here. A busy profile lock still leads to the
    // request below, which is Queued, so the returned result can say busy although the companions
    // are requested.
    if (result.Result == BackendErrorCode::FeatureNotEnabled) {
        // The list belongs to the caller as well and may hold an earlier answer, which would
        // otherwise outlive the feature.
        companions->Companions.clear();
        onError(MakeShared<ErrorResponse>());
        return result;
    }
    // The captured pointer keeps the list alive until the answer comes. The list is refilled
    // before onSuccess, so the caller is handed the new companions.
    const auto onAnswer = [companions, onSuccess](const HeroCompanionResponse& answer) {
        companions->Init(answer.AvailableCompanions);
        onSuccess(*companions);
    };
    Fetch<HeroCompanionResponse>(Request::Get("/playerProfiles/getMyCompanions").LockSubResource(ProfileLock, Queued),
                                 onAnswer, onError, Silent);
    return result;
}

// Answers for the profile lock alone. A missing island comes out only in InstantCompanionUnlock,
// through onError.
TryUnlockCompanionResult PlayerProfileRemote::CheckIfCanInstantCompanionUnlock(const std::string&) const {
    return TryUnlockCompanionResult::ByLock(ProfileBusy());
}

void PlayerProfileRemote::InstantCompanionUnlock(const std::string& companionId, ResultCallback<> onSuccess,
                                                 ErrorResponseCallback onError) {
    if (CompanionFeatureAvailable(onError)) {
        const Request request = Request::Post("/playerProfiles/unlockMyCompanion/{companionId}")
                                    .AddSegment("companionId", companionId)
                                    .LockSubResource(ProfileLock, Refused);
        SendForState(request, onSuccess, onError, ShowErrors);
    }
}

void PlayerProfileRemote::RevivePlayer(ResultCallback<> onSuccess, ErrorCallback<RevivePlayerError> onError) {
    const auto send = [this, onSuccess](ErrorResponseCallback onFailure) {
        // The counter is read inside the lambda, so a resend carries the value the profile has by
        // then. If it stood at 1 for the first send and a refresh raised it to 2, the second body
        // says 2.
        const ReviveRequest body{
            ClientProfile.ClientState.GetCounterValue(CounterHolder::CounterType::HORDE_REVIVE_COUNT_CURRENT_HORDE)};
        SendForTransaction(Request::Post("playerProfiles/reviveMyHero/v4").SetBody(body), WithoutPayload(onSuccess),
                           onFailure);
    };
    ResendWhileOutdated(send, Wrap(onError));
}

void PlayerProfileRemote::RequestUnlockCompanionDuringActionSession(const std::string& fromPlayerId, int usedAmount,
                                                                    ResultCallback<> onSuccess,
                                                                    ErrorResponseCallback onError) {
    // The path's companionId is filled from fromPlayerId. Unlike InstantCompanionUnlock, this does
    // not ask for a valid island.
    const Request request =
        Request::Post("playerProfiles/unlockMyCompanionDuringActionSession/{companionId}/{timesUsed}")
            .AddSegment("companionId", fromPlayerId)
            .AddSegment("timesUsed", usedAmount)
            .LockSubResource(ProfileLock, Refused);
    SendForState(request, onSuccess, onError, ShowErrors);
}

void PlayerProfileRemote::RequestRebuyConsumableDuringActionSession(const std::string& consumableConfigId,
                                                                    int usedAmount, ResultCallback<> onSuccess,
                                                                    ErrorResponseCallback onError) {
    // Takes the same profile lock as the unlock above, but as Queued: a rebuy requested while the
    // lock is held lines up instead of being refused.
    const Request request =
        Request::Post("playerProfiles/rebuyConsumableDuringActionSession/{consumableConfigId}/{timesUsed}")
            .AddSegment("consumableConfigId", consumableConfigId)
            .AddSegment("timesUsed", usedAmount)
            .LockSubResource(ProfileLock, Queued);
    SendForTransaction(request, WithoutPayload(onSuccess), onError);
}

EmergencyCallResult PlayerProfileRemote::CheckIfCanEmergencyCallStart(const std::string& id) const {
    return CheckCall(id);
}

void PlayerProfileRemote::EmergencyCallStart(const std::string& id, ResponseCallback<> onSuccess,
                                             ErrorResponseCallback onError) {
    // The start goes out with a plain Send, so its response reaches the caller directly and not by
    // way of a helper for state or rewards, as with the other steps.
    CallRequest("/emergencyCall/{emergencyCallId}/start", id).Send(onSuccess, onError, ShowErrors);
}

EmergencyCallResult PlayerProfileRemote::CheckIfCanEmergencyCallCancel(const std::string& id) const {
    return CheckCall(id);
}

void PlayerProfileRemote::EmergencyCallCancel(const std::string& id, ResponseCallback<> onSuccess,
                                              ErrorResponseCallback onError) {
    SendForStateResponse(CallRequest("/emergencyCall/{emergencyCallId}/cancel", id), onSuccess, onError, ShowErrors);
}

EmergencyCallResult PlayerProfileRemote::CheckIfCanEmergencyCallLose(const std::string& id) const {
    return CheckCall(id);
}

void PlayerProfileRemote::EmergencyCallLose(const std::string& id, const SessionTrackingData& sessionData,
                                            ResultCallback<ItemRewardResponse> onSuccess,
                                            ErrorResponseCallback onError) {
    // Losing and winning build the same body from the session data. Only the path tells the server
    // which of the two happened.
    const Request request = CallRequest("/emergencyCall/{emergencyCallId}/lose/v2", id)
                                .SetBody(FinishHordeAttackRequest::CreateFrom(sessionData));
    SendForRewards(request, onSuccess, onError, Silent);
}

EmergencyCallResult PlayerProfileRemote::CheckIfCanEmergencyCallWin(const std::string& id) const {
    return CheckCall(id);
}

void PlayerProfileRemote::EmergencyCallWin(const std::string& id, const SessionTrackingData& sessionData,
                                           ResultCallback<ItemRewardResponse> onSuccess,
                                           ErrorResponseCallback onError) {
    const Request request = CallRequest("/emergencyCall/{emergencyCallId}/win", id)
                                .SetBody(FinishHordeAttackRequest::CreateFrom(sessionData));
    SendForRewards(request, onSuccess, onError, Silent);
}

// There is no call id to lock by, so the whole endpoint is locked and one spawn at a time can be
// on its way.
EmergencyCallResult PlayerProfileRemote::CheckIfCanInstantEmergencyCallSpawn() const {
    return EmergencyCallResult::ByLock(Request::IsEndpointBusy(InstantSpawnPath));
}

void PlayerProfileRemote::InstantEmergencyCallSpawn(int gems, ResponseCallback<> onSuccess,
                                                    ErrorResponseCallback onError) {
    const auto config = MetaGameGlobalConfig::Instance();
    // Sends what the player holds next to what may be spent: with 120 gems in the profile and a
    // limit of 30, the body says 120 and 30. The currency is known only through the global config,
    // so without one the current amount goes out as 0.
    const InstantEmergencyCallSpawnRequestV2 body{.CurrentPremium =
                                                      config ? ClientProfile.GetCurrency(config->Currencies.Gems) : 0,
                                                  .MaxPremiumCurrencyForSpawning = gems};
    SendForStateResponse(Request::Post(InstantSpawnPath).SetBody(body).LockEndpoint(Refused), onSuccess, onError,
                         Silent);
}

} // namespace Vantreel
