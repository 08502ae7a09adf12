/*
 * Sends the player's island actions to the server and brings the answers into the local `Island`
 * and `PlayerProfile`. Many actions come in pairs: a `CheckIfCan...` method that looks at locks
 * and local state without sending anything, and the action itself, which sets its lock on the
 * request. Small builders assemble path, segments, body and lock, and the merge helpers wrap the
 * caller's callback so that local state is up to date before it runs. Where a method passes
 * `onSuccess` on unwrapped, nothing is merged and the caller gets the bare answer.
 */
#include "metagame/island/IslandRemote.h"

#include "app/config/GlobalLocalizationConfigs.h"
#include "engine/text/Strings.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "metagame/api/Responses.h"
#include "metagame/island/FinishHordeAttackRequest.h"
#include "metagame/island/Island.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/json/CheatSetIslandLevelRequest.h"
#include "network/session/Request.h"
#include "tutorial/IslandTutorialManager.h"
#include "ui/system/NetworkErrorPopup.h"

namespace Vantreel {
namespace {

// One lock shared by membership changes, state and event queries and message pings, so that these
// do not overlap. Horde actions lock the horde's id instead.
const std::string IslandLock = "/islands";

// What a request does when its lock is held, and whether its failure is shown to the player.
constexpr bool Queue = true;
constexpr bool FailIfBusy = false;
constexpr bool ShowErrors = true;
constexpr bool Silent = false;

struct LureBody {
    JSON_RECORD(LureBody);

    int MaxPremiumCurrencyForMissingResources = 0;
};

JSON_MEMBERS(LureBody, json) {
    json.MEMBER(MaxPremiumCurrencyForMissingResources, "maxPremiumCurrencyForMissingResources");
}

// The path must hold the placeholder `{islandId}`, which the segment fills. No lock is set here;
// each caller adds the one it needs.
Request PostToIsland(std::string path, const std::string& islandId) {
    return Request::Post(std::move(path)).AddSegment("islandId", islandId);
}

Request PostToHorde(std::string path, const std::string& islandId, const std::string& hordeId) {
    return PostToIsland(std::move(path), islandId).AddSegment("hordeId", hordeId);
}

// The action is the tail of the path and may carry a version of its own: "win/v3" gives
// "/islands/{islandId}/attackHorde/{hordeId}/win/v3", and then both placeholders are filled.
Request PostToFight(const std::string& action, const Island& island, const std::string& hordeId) {
    return PostToHorde("/islands/{islandId}/attackHorde/{hordeId}/" + action, island.IslandId(), hordeId);
}

/// A fight that has been played is booked even if the game data has changed meanwhile.
Request PostResult(const std::string& action, const Island& island, const std::string& hordeId,
                   const SessionTrackingData& sessionData) {
    // The result queues behind an earlier request for the same horde, such as its start, instead
    // of failing because that one is still under way.
    return PostToFight(action, island, hordeId)
        .SetBody(FinishHordeAttackRequest::CreateFrom(sessionData))
        .CheckBalancingData(false)
        .LockIdentifier(hordeId, Queue);
}

// Event hordes are addressed without an island id. Their lock fails at once when held, so a second
// tap does not queue another attack or result; `CheckEventHorde` asks for the same identifier
// beforehand.
Request PostToEventHorde(const std::string& action, const std::string& eventHordeId) {
    return Request::Post("/eventHordes/{eventHordeId}/" + action)
        .AddSegment("eventHordeId", eventHordeId)
        .LockIdentifier(eventHordeId, FailIfBusy);
}

// The type travels as the enumerator's name, so renaming an enumerator of `ELocationType` changes
// the path that is sent.
Request PostSpawn(std::string path, const std::string& islandId, IslandLocationConfig::ELocationType type) {
    return PostToIsland(std::move(path), islandId).AddSegment("type", EnumName(type));
}

// Merges nothing by itself. A caller that wants the new state in the local island must wrap its
// callback in `MergeIsland`, as the event horde cheats do.
void SendForState(const Request& request, ResponseCallback<IslandState> onSuccess, ErrorResponseCallback onError) {
    request.Send<IslandState>(std::move(onSuccess), std::move(onError), ShowErrors);
}

template <class Code>
ErrorResponseCallback Narrowed(ErrorCallback<Code> onError) {
    // Turns a callback for one kind of error code into the general one that `Send` takes. The
    // callback is moved into the lambda because the lambda outlives this function.
    return [onError = std::move(onError)](const Shared<ErrorResponse>& error) { onError(ErrorResult<Code>(error)); };
}

// A combined answer may leave out the player or the island. A null part leaves the local state as
// it was, in this overload and in the next.
void Merge(const Shared<PlayerState>& player) {
    if (player) {
        PlayerProfile::Client().UpdateFrom(*player);
    }
}

void Merge(Ref<Island> island, const Shared<IslandState>& state) {
    if (state) {
        island->UpdateFrom(*state);
    }
}

// Merges the player, then the island, and only then calls `onSuccess`, which can therefore read
// both from local state. The argument it gets is the island part of the answer and is null when
// the answer held none. Everything is captured by copy, as the lambda is used after this function
// has returned.
ResponseCallback<CombinedIslandPlayerProfileResponse> MergeBoth(Ref<Island> island,
                                                                IIslandConnection::IslandCallback onSuccess) {
    return [=](const auto& response) {
        Merge(response->Data.Player);
        Merge(island, response->Data.Island);
        onSuccess(response->Data.Island);
    };
}

// For answers that are an island state as a whole, not a part of a combined one; there is no null
// case to skip. The response is passed on as it came, after the merge.
ResponseCallback<IslandState> MergeIsland(Ref<Island> island, ResponseCallback<IslandState> onSuccess) {
    return [=](const auto& response) {
        island->UpdateFrom(response->Data);
        onSuccess(response);
    };
}

// Brings only the player's profile up to date. The local island does not change here, so after a
// lure or the start of a fight its hordes keep their old state until an island state is merged.
ResponseCallback<ItemTransactionResponse> MergeTransaction(ResponseCallback<> onSuccess) {
    return [=](const auto& response) {
        PlayerProfile::Client().UpdateFrom(response->Data);
        onSuccess(response);
    };
}

// Adds to the usual network message the line that the player is being sent back to the island. It
// does nothing when the error has been shown already, and afterwards marks the shared error
// object, so that later handlers of the same error can see that it has a popup.
void ShowAttackRefused(const Shared<ErrorResponse>& error) {
    if (error->WasShown) {
        return;
    }
    auto model = NetworkErrorPopup::Model::From(ErrorResult<BackendErrorCode>(error));
    model.Message += "\n" + Localize(GlobalLocalizationConfigs::Instance()->SendingBackToIsland);
    NetworkErrorPopup::Show(std::move(model));
    error->HasOwnPopup = true;
}

/// The island of a combined answer, when there is one, is the player's.
template <class Combined>
void CheckHoldsJoinedIsland(const Combined& answer) {
    if (answer.Island) {
        CheckIsJoinedIsland(*answer.Island);
    }
}

/// A join's answer holds the island that the player has joined.
void CheckHoldsNewIsland(const CombinedIslandPlayerProfileResponse& answer) {
    // Unlike `CheckHoldsJoinedIsland`, this rejects an answer without an island. `MergeBoth` would
    // skip the null part and still call `onSuccess`, and the join would look complete while the
    // local island had not changed.
    if (!answer.Island) {
        throw JsonError("The answer to a join holds no island.");
    }
    CheckIsIsland(*answer.Island);
}

// Judges by the local lock alone. An allowed result is no promise, since the server can still
// refuse the request and the lock can be taken in between.
IslandInteractionResult CheckIslandLock() {
    return IslandInteractionResult::ByLock(IslandRemote::IslandBusy());
}

// Stricter than the lock that the horde requests take: they lock the horde's id, but the check
// also refuses while an island request runs, for instance a join or a state query.
HordeInteractionResult CheckIslandAndHordeLock(const std::string& hordeId) {
    return HordeInteractionResult::ByLock(IslandRemote::IslandBusy() || Request::IsIdentifierBusy(hordeId));
}

// A held lock is reported first and hides the other reason. With the lock free, an empty id or one
// that the island does not know gives `InvalidEmergenyCall`; a known id is allowed.
EmergencyCallResult CheckEventHorde(const Island& island, const std::string& eventHordeId) {
    const auto check = EmergencyCallResult::ByLock(Request::IsIdentifierBusy(eventHordeId));
    if (check.IsAllowed() && (eventHordeId.empty() || !island.FindEventHorde(eventHordeId))) {
        return EmergencyCallResult::Refused(EmergencyCallError::InvalidEmergenyCall);
    }
    return check;
}

} // namespace

// Covers requests that lock the island as a sub-resource. Those that lock a horde's id have to be
// asked for with `Request::IsIdentifierBusy`.
bool IslandRemote::IslandBusy() {
    return Request::IsSubResourceBusy(IslandLock);
}

// Membership

void IslandRemote::PollIslandAndProfile(DoneCallback onSuccess, ErrorResponseCallback onError) {
    // Sets no lock, so a poll neither waits for other island requests nor makes them fail. An
    // answer without an island is accepted: the profile is merged, the local island stays, and
    // `onSuccess` still runs.
    Request::Post("/islands/updateMyIslandAndMyProfile")
        .Send(MergeBoth(_Island, [=](const auto&) { onSuccess(); }), onError, ShowErrors,
              &CheckHoldsJoinedIsland<CombinedIslandPlayerProfileResponse>);
}

// The id plays no part, since creating, reserving, joining and leaving share one lock whatever
// island they are about.
IslandInteractionResult IslandRemote::CheckIfCanCreateAndJoinIsland(const std::string&) const {
    return CheckIslandLock();
}

// `defaultErrorHandling` decides whether a failure is shown to the player, so a caller that turns
// it off has to deal with the failure in `onError`.
Shared<RestResponse<CombinedIslandPlayerProfileResponse>>
IslandRemote::CreateAndJoinIsland(const std::string& islandConfigId, IslandCallback onSuccess,
                                  ErrorResponseCallback onError, bool defaultErrorHandling) {
    return Request::Post("islands/createJoin/v2/{islandConfigId}")
        .AddSegment("islandConfigId", islandConfigId)
        .LockSubResource(IslandLock, FailIfBusy)
        .Send(MergeBoth(_Island, onSuccess), onError, defaultErrorHandling, &CheckHoldsNewIsland);
}

IslandInteractionResult IslandRemote::CheckIfCanFindAndReserve(const std::string&,
                                                               const std::vector<std::string>&) const {
    return CheckIslandLock();
}

// The found island is handed to the caller without a merge. It is only reserved at this point, and
// merging it would overwrite the state of the local island before the player has joined.
void IslandRemote::FindAndReserve(const std::string& islandConfigId, const std::vector<std::string>& excludedIds,
                                  ResponseCallback<IslandState> onSuccess, ErrorResponseCallback onError) {
    Request request = Request::Post("/islands/findAndReserve/{islandConfigId}");
    request.AddSegment("islandConfigId", islandConfigId).LockSubResource(IslandLock, FailIfBusy);
    // An empty list joins to an empty string, and then the parameter is left out altogether. Two
    // ids "a" and "b" are sent as "a,b" in a single parameter.
    if (const std::string excluded = Strings::Join(",", excludedIds); !excluded.empty()) {
        request.AddQuery("excludedIds", excluded);
    }
    SendForState(request, onSuccess, onError);
}

IslandInteractionResult IslandRemote::CheckIfCanReserveForIsland(const std::string&) const {
    return CheckIslandLock();
}

void IslandRemote::ReserveForIsland(const std::string& islandId, ResponseCallback<IslandState> onSuccess,
                                    ErrorResponseCallback onError) {
    PostToIsland("/islands/{islandId}/findAndReserve", islandId)
        .LockSubResource(IslandLock, FailIfBusy)
        .Send(onSuccess, onError, ShowErrors);
}

IslandInteractionResult IslandRemote::CheckIfCanClearReservation(const std::string&) const {
    return CheckIslandLock();
}

// The answered island state is dropped, as the reservation is not the player's own island. A
// failure is not shown and reaches `onError` alone.
void IslandRemote::ClearReservation(const std::string& islandId, DoneCallback onSuccess,
                                    ErrorResponseCallback onError) {
    PostToIsland("/islands/{islandId}/clearReservation", islandId)
        .LockSubResource(IslandLock, FailIfBusy)
        .Send<IslandState>([=](const auto&) { onSuccess(); }, onError, Silent);
}

IslandInteractionResult IslandRemote::CheckIfCanJoinByIslandId(const std::string&) const {
    return CheckIslandLock();
}

void IslandRemote::JoinByIslandId(const std::string& islandId, IslandCallback onSuccess,
                                  ErrorResponseCallback onError) {
    PostToIsland("/islands/{islandId}/join/v2", islandId)
        .LockSubResource(IslandLock, FailIfBusy)
        .Send(MergeBoth(_Island, onSuccess), onError, ShowErrors, &CheckHoldsNewIsland);
}

IslandInteractionResult IslandRemote::CheckIfCanLeave() const {
    IslandInteractionResult check = CheckIslandLock();
    // Replaces whatever the lock check found: on the tutorial island the answer is `NotFinished`
    // even while another request holds the lock.
    if (IslandTutorialManager::IsOnTutorialIsland()) {
        check.Result = IslandInteractionError::NotFinished;
    }
    return check;
}

// Queues where the joins fail at once, so leaving still happens after a running island request.
// Nothing is merged or cleared here; the local island keeps its data after a success until
// something else changes it.
void IslandRemote::Leave(ResponseCallback<> onSuccess, ErrorResponseCallback onError) {
    Request::Post("/islands/leave").LockSubResource(IslandLock, Queue).Send(onSuccess, onError, ShowErrors);
}

IslandInteractionResult IslandRemote::CheckIfCanFinishIsland() const {
    IslandInteractionResult check = CheckIslandLock();
    // Progress is a fraction with 1 as the goal, so 0.99 is still refused. As in
    // `CheckIfCanLeave`, this reason takes the place of a held lock.
    if (PlayerProfile::Client().IslandGoalProgress() < 1) {
        check.Result = IslandInteractionError::NotFinished;
    }
    return check;
}

// The answer's island is not checked, so `onSuccess` must be ready for a null one; the local
// island then stays as it was.
Shared<RestResponse<CombinedIslandPlayerProfileResponse>> IslandRemote::FinishIsland(IslandCallback onSuccess,
                                                                                     ErrorCallback<> onError) {
    return Request::Post("/islands/finish/v2")
        .LockSubResource(IslandLock, FailIfBusy)
        .Send(MergeBoth(_Island, onSuccess), Narrowed(onError), ShowErrors);
}

// A plain query without lock or merge: the caller receives the id from the answer, and the local
// island is not touched.
Shared<RestResponse<HasIslandResponse>> IslandRemote::HasJoined(Callback<void(const std::string&)> onSuccess,
                                                                ErrorResponseCallback onError) {
    const auto onAnswer = [=](const auto& response) { onSuccess(response->Data.IslandId); };
    return Request::Get("/islands/hasJoined").Send<HasIslandResponse>(onAnswer, onError, ShowErrors);
}

// State, events and messages

IslandInteractionResult IslandRemote::CheckIfCanRequestIslandState() const {
    return CheckIslandLock();
}

// Queued, so that a query made during a join or a leave is sent after it and sees its outcome. The
// state is checked to be that of the joined island, but merging it is left to the caller.
Shared<RestResponse<>> IslandRemote::RequestIslandState(ResponseCallback<IslandState> onSuccess,
                                                        ErrorResponseCallback onError) {
    return Request::Get("/islands/my")
        .LockSubResource(IslandLock, Queue)
        .Send(onSuccess, onError, ShowErrors, &CheckIsJoinedIsland);
}

void IslandRemote::Reset(const std::string& islandId, ResponseCallback<> onSuccess, ErrorResponseCallback onError) {
    PostToIsland("/islands/{islandId}/reset", islandId).Send(onSuccess, onError, ShowErrors);
}

// Locks its own endpoint and not the island, so this query does not make `IslandBusy` refuse the
// player's actions. A query that comes while the last one is unanswered fails instead of piling
// up.
void IslandRemote::RequestLastUpdate(const std::string& islandId, ResponseCallback<LastUpdateResponse> onSuccess,
                                     ErrorResponseCallback onError) {
    Request::Get("/islands/{islandId}/lastUpdate")
        .AddSegment("islandId", islandId)
        .LockEndpoint(FailIfBusy)
        .Send(onSuccess, onError, ShowErrors);
}

IslandInteractionResult IslandRemote::CheckIfCanRequestIslandEvents(int, int) const {
    return CheckIslandLock();
}

// Returns null without a valid island, and then neither callback runs, so the caller must test the
// result before using it. Failures are not shown to the player.
Shared<RestResponse<>> IslandRemote::RequestIslandEvents(int count, int page, EventsCallback onSuccess,
                                                         ErrorResponseCallback onError) {
    if (!_Island->IsValid()) {
        return nullptr;
    }
    return Request::Get("/islands/{islandId}/events/{count}/{page}")
        .AddSegment("islandId", _Island->IslandId())
        .AddSegment("count", count)
        .AddSegment("page", page)
        .LockSubResource(IslandLock, Queue)
        .Send<IslandEventList>([=](const auto& response) { onSuccess(response->Data); }, onError, Silent);
}

IslandInteractionResult IslandRemote::CheckIfCanPingMessage(const std::string&, const std::string&) const {
    return CheckIslandLock();
}

// The answer is the island's whole state, merged before `onSuccess`, so the callback already finds
// the island as the server left it after the ping.
void IslandRemote::PingMessage(const std::string& onObjectId, const std::string& messageId,
                               ResponseCallback<> onSuccess, ErrorResponseCallback onError) {
    Request::Post("/islands/messagePing/{onObjectId}/{messageId}")
        .AddSegment("onObjectId", onObjectId)
        .AddSegment("messageId", messageId)
        .LockSubResource(IslandLock, Queue)
        .Send(MergeIsland(_Island, onSuccess), onError, ShowErrors, &CheckIsJoinedIsland);
}

// Horde fights

HordeInteractionResult IslandRemote::CheckIfCanHordeLure(const std::string& hordeId, int) const {
    // The gem limit is not looked at here; it goes to the server with the lure itself.
    return CheckIslandAndHordeLock(hordeId);
}

// Without a valid island the call ends silently: no request, no `onSuccess`, no `onError`. The
// same holds for the attack, win, loose and release methods below, so a caller must not wait for a
// callback before it knows that the island is valid.
void IslandRemote::HordeLure(const std::string& hordeId, int maxGems, ResponseCallback<> onSuccess,
                             ErrorCallback<HordeInteractionError> onError) {
    if (!_Island->IsValid()) {
        return;
    }
    PostToFight("lure/v2", *_Island, hordeId)
        .SetBody(LureBody{maxGems})
        .LockIdentifier(hordeId, Queue)
        .Send(MergeTransaction(onSuccess), Narrowed(onError), ShowErrors);
}

// Leaves the island lock out on purpose of the request, which locks only the horde: a running
// island query does not keep the player from starting a fight.
HordeInteractionResult IslandRemote::CheckIfCanHordeAttack(const std::string& hordeId) const {
    return HordeInteractionResult::ByLock(Request::IsIdentifierBusy(hordeId));
}

void IslandRemote::HordeAttack(const std::string& hordeId, ResponseCallback<> onSuccess,
                               ErrorCallback<HordeInteractionError> onError) {
    if (!_Island->IsValid()) {
        return;
    }
    // The caller hears of the refusal first. `ShowAttackRefused` reads `WasShown` after that, so a
    // message that is up by then is not followed by a second one.
    const auto onRefused = [=](const Shared<ErrorResponse>& error) {
        onError(ErrorResult<HordeInteractionError>(error));
        ShowAttackRefused(error);
    };
    PostToFight("start", *_Island, hordeId)
        .LockIdentifier(hordeId, Queue)
        .Send(MergeTransaction(onSuccess), onRefused, ShowErrors);
}

HordeInteractionResult IslandRemote::CheckIfCanHordeWin(const std::string& hordeId, const SessionTrackingData&) const {
    return CheckIslandAndHordeLock(hordeId);
}

void IslandRemote::HordeWin(const std::string& hordeId, const SessionTrackingData& sessionData,
                            Callback<void(ItemRewardResponse&)> onSuccess, ErrorResponseCallback onError,
                            bool defaultErrorHandling) {
    if (!_Island->IsValid()) {
        return;
    }
    // Captures the island reference and not `this`, so the answer can be merged without reaching
    // back into this object. Both merges come before `onSuccess`, which gets a reference into the
    // answer and has to copy any rewards it wants to keep.
    const auto onBooked = [island = _Island, onSuccess](const auto& response) {
        Merge(response->Data.Player);
        Merge(island, response->Data.Island);
        onSuccess(response->Data.ItemRewards);
    };
    PostResult("win/v3", *_Island, hordeId, sessionData)
        .Send<CombinedIslandPlayerProfileItemRewardsResponse>(onBooked, onError, defaultErrorHandling,
                                                              &CheckHoldsJoinedIsland);
}

HordeInteractionResult IslandRemote::CheckIfCanHordeLoose(const std::string& hordeId,
                                                          const SessionTrackingData&) const {
    return CheckIslandAndHordeLock(hordeId);
}

void IslandRemote::HordeLoose(const std::string& hordeId, const SessionTrackingData& sessionData,
                              Callback<void(ItemRewardResponse&)> onSuccess, ErrorResponseCallback onError,
                              bool defaultErrorHandling) {
    if (!_Island->IsValid()) {
        return;
    }
    // Works like the win, except that the island is merged before the player. Anything that reacts
    // to the island's merge therefore still sees the old profile.
    const auto onBooked = [island = _Island, onSuccess](const auto& response) {
        Merge(island, response->Data.Island);
        Merge(response->Data.Player);
        onSuccess(response->Data.ItemRewards);
    };
    PostResult("lose/v4", *_Island, hordeId, sessionData)
        .Send<CombinedIslandPlayerProfileItemRewardsResponse>(onBooked, onError, defaultErrorHandling,
                                                              &CheckHoldsJoinedIsland);
}

HordeInteractionResult IslandRemote::CheckIfCanHordeRelease(const std::string& hordeId) const {
    return CheckIslandAndHordeLock(hordeId);
}

// The state is checked but not merged, so `onSuccess` has to bring it into the local island. A
// failed release is not shown to the player.
void IslandRemote::HordeRelease(const std::string& hordeId, ResponseCallback<IslandState> onSuccess,
                                ErrorResponseCallback onError) {
    if (!_Island->IsValid()) {
        return;
    }
    PostToFight("release", *_Island, hordeId)
        .LockIdentifier(hordeId, Queue)
        .Send(onSuccess, onError, Silent, &CheckIsJoinedIsland);
}

HordeInteractionResult IslandRemote::CheckIfCanSendStillAlive(const std::string& hordeId) const {
    return CheckIslandAndHordeLock(hordeId);
}

// It takes no lock, so that nothing that waits for the horde can hold it back.
Shared<RestResponse<>> IslandRemote::SendStillAlive(const std::string& hordeId, ResponseCallback<> onSuccess,
                                                    ErrorResponseCallback onError) {
    // The answer is a bare bool, so there is no state to check or merge.
    return PostToFight("refresh/v2", *_Island, hordeId).Send<bool>(onSuccess, onError, ShowErrors);
}

// Event hordes

EmergencyCallResult IslandRemote::CheckIfCanEventHordeAttack(const std::string& eventHordeId) const {
    const EmergencyCallResult check = CheckEventHorde(*_Island, eventHordeId);
    // The tries are asked for only once the lock is free and the horde is known to the island. A
    // busy or unknown horde thus keeps its own reason and is not reported as `AreadyParticipated`.
    if (check.IsAllowed() && !_Island->HasTryLeftForEventHorde(PlayerProfile::Client(), eventHordeId)) {
        return EmergencyCallResult::Refused(EmergencyCallError::AreadyParticipated);
    }
    return check;
}

void IslandRemote::EventHordeAttack(const std::string& eventHordeId, DoneCallback onSuccess,
                                    ErrorResponseCallback onError) {
    PostToEventHorde("attack", eventHordeId)
        .Send(MergeIsland(_Island, [=](const auto&) { onSuccess(); }), onError, ShowErrors, &CheckIsJoinedIsland);
}

EmergencyCallResult IslandRemote::CheckIfCanEventHordeWin(const std::string& eventHordeId) const {
    return CheckEventHorde(*_Island, eventHordeId);
}

// The caller gets only the list of reward items, after island and player have been merged. A
// failure is silent, so telling the player is up to `onError`.
void IslandRemote::EventHordeWin(const std::string& eventHordeId, const SessionTrackingData& sessionData,
                                 RewardsCallback onSuccess, ErrorResponseCallback onError) {
    const auto onBooked = [island = _Island, onSuccess](const auto& response) {
        Merge(island, response->Data.Island);
        Merge(response->Data.Player);
        onSuccess(response->Data.ItemRewards.RewardItems);
    };
    PostToEventHorde("win", eventHordeId)
        .SetBody(FinishHordeAttackRequest::CreateFrom(sessionData))
        .Send<CombinedIslandPlayerProfileItemRewardsResponse>(onBooked, onError, Silent, &CheckHoldsJoinedIsland);
}

EmergencyCallResult IslandRemote::CheckIfCanEventHordeLose(const std::string& eventHordeId) const {
    return CheckEventHorde(*_Island, eventHordeId);
}

// A defeat is answered with an island state and no rewards, hence the empty list for a callback
// that has the same type as that of a win.
void IslandRemote::EventHordeLose(const std::string& eventHordeId, const SessionTrackingData& sessionData,
                                  RewardsCallback onSuccess, ErrorResponseCallback onError) {
    PostToEventHorde("lose", eventHordeId)
        .SetBody(FinishHordeAttackRequest::CreateFrom(sessionData))
        .Send(MergeIsland(_Island, [=](const auto&) { onSuccess({}); }), onError, ShowErrors, &CheckIsJoinedIsland);
}

EmergencyCallResult IslandRemote::CheckIfCanEventHordeCancel(const std::string& eventHordeId) const {
    return CheckEventHorde(*_Island, eventHordeId);
}

// Sent as "retreat" and without a body, since no session data is taken for a fight that is broken
// off.
void IslandRemote::EventHordeCancel(const std::string& eventHordeId, DoneCallback onSuccess,
                                    ErrorResponseCallback onError) {
    PostToEventHorde("retreat", eventHordeId)
        .Send(MergeIsland(_Island, [=](const auto&) { onSuccess(); }), onError, ShowErrors, &CheckIsJoinedIsland);
}

// For development tools

Shared<RestResponse<CombinedIslandPlayerProfileResponse>>
IslandRemote::CheatInstantFinishIsland(IslandCallback onSuccess, ErrorCallback<> onError) {
    if (!_Island->IsValid()) {
        return nullptr;
    }
    return PostToIsland("/islands/{islandId}/instantFinishIsland/v2", _Island->IslandId())
        .Send(MergeBoth(_Island, onSuccess), Narrowed(onError), ShowErrors);
}

Shared<RestResponse<CombinedIslandPlayerProfileResponse>>
IslandRemote::CheatInstantlyWinAgainstHorde(const std::string& hordeId, IslandCallback onSuccess,
                                            ErrorCallback<> onError) {
    if (!_Island->IsValid()) {
        return nullptr;
    }
    // The path names only the horde. The valid island is needed all the same, because the answer
    // is merged into it.
    return Request::Post("/islands/cheats/instantlyWinAgainstHorde/{hordeId}")
        .AddSegment("hordeId", hordeId)
        .Send(MergeBoth(_Island, onSuccess), Narrowed(onError), ShowErrors);
}

void IslandRemote::CheatEventHordesSpawn(IslandCallback onSuccess) {
    // The answer holds the state as a value while `IslandCallback` takes a shared pointer, so the
    // callback gets a copy of its own, made after the merge.
    const auto onMerged = [=](const auto& response) { onSuccess(MakeShared<IslandState>(response->Data)); };
    SendForState(Request::Post("/eventHordes/spawn"), MergeIsland(_Island, onMerged), {});
}

void IslandRemote::CheatEventHordesClear(IslandCallback onSuccess) {
    const auto onMerged = [=](const auto& response) { onSuccess(MakeShared<IslandState>(response->Data)); };
    SendForState(Request::Post("/eventHordes/clear"), MergeIsland(_Island, onMerged), {});
}

// From here on the cheats take the island's id from the caller and pass the answered state on
// unmerged, so the game shows the change only after the caller, or a later poll, has merged it.
void IslandRemote::CheatLureHordeToCamp(const std::string& islandId, const std::string& hordeId,
                                        const std::string& profileId, ResponseCallback<IslandState> onSuccess,
                                        ErrorResponseCallback onError) {
    const Request request = PostToHorde("/islands/{islandId}/lureHorde/{hordeId}/{playerProfileId}", islandId, hordeId)
                                .AddSegment("playerProfileId", profileId);
    SendForState(request, onSuccess, onError);
}

void IslandRemote::CheatMoveHordeToOwnCamp(const std::string& islandId, const std::string& hordeId,
                                           ResponseCallback<IslandState> onSuccess, ErrorResponseCallback onError) {
    const Request request = PostToHorde("/islands/{islandId}/moveHordeToOwnCamp/{hordeId}", islandId, hordeId);
    SendForState(request, onSuccess, onError);
}

void IslandRemote::CheatKillAllHordes(const std::string& islandId, ResponseCallback<IslandState> onSuccess,
                                      ErrorResponseCallback onError) {
    SendForState(PostToIsland("/islands/{islandId}/deleteMissions", islandId), onSuccess, onError);
}

void IslandRemote::CheatSpawnMission(const std::string& islandId, const std::string& missionId,
                                     ResponseCallback<IslandState> onSuccess, ErrorResponseCallback onError) {
    const Request request =
        PostToIsland("islands/{islandId}/{missionId}/spawnMission", islandId).AddSegment("missionId", missionId);
    SendForState(request, onSuccess, onError);
}

void IslandRemote::CheatSpawnSideMissionsNow(const std::string& islandId, ResponseCallback<IslandState> onSuccess,
                                             ErrorResponseCallback onError) {
    // `{type}` becomes "SideMission" here and "HordeSpawn" in the next method; the endpoint is the
    // same.
    const Request request =
        PostSpawn("islands/{islandId}/spawnMission/{type}", islandId, IslandLocationConfig::ELocationType::SideMission);
    SendForState(request, onSuccess, onError);
}

void IslandRemote::CheatSpawnHordesNow(const std::string& islandId, ResponseCallback<IslandState> onSuccess,
                                       ErrorResponseCallback onError) {
    const Request request =
        PostSpawn("/islands/{islandId}/spawnMission/{type}", islandId, IslandLocationConfig::ELocationType::HordeSpawn);
    SendForState(request, onSuccess, onError);
}

// The server calls a mutation a level-up. This uses "levelUp" for a single horde, and the methods
// that start a mutation use the "startLevelUp" paths.
void IslandRemote::CheatMutateHordeWithIdNow(const std::string& islandId, const std::string& hordeId,
                                             ResponseCallback<IslandState> onSuccess, ErrorResponseCallback onError) {
    SendForState(PostToHorde("/islands/{islandId}/hordes/{hordeId}/levelUp", islandId, hordeId), onSuccess, onError);
}

void IslandRemote::CheatStartMutateHordeWithId(const std::string& islandId, const std::string& hordeId,
                                               ResponseCallback<IslandState> onSuccess, ErrorResponseCallback onError) {
    const Request request = PostToHorde("/islands/{islandId}/hordes/{hordeId}/startLevelUp", islandId, hordeId);
    SendForState(request, onSuccess, onError);
}

void IslandRemote::CheatStartMutateAllHordes(const std::string& islandId, ResponseCallback<IslandState> onSuccess,
                                             ErrorResponseCallback onError) {
    SendForState(PostToIsland("/islands/{islandId}/hordes/startLevelUpAll", islandId), onSuccess, onError);
}

void IslandRemote::CheatMutateAllHordesNow(const std::string& islandId, ResponseCallback<IslandState> onSuccess,
                                           ErrorResponseCallback onError) {
    SendForState(PostToIsland("/islands/{islandId}/hordes/levelUpAll", islandId), onSuccess, onError);
}

void IslandRemote::CheatSpawnHordesAtLevelNow(const std::string& islandId, int level,
                                              ResponseCallback<IslandState> onSuccess, ErrorResponseCallback onError) {
    // The level is a further path segment after the type, so level 3 ends the path with
    // "/HordeSpawn/3".
    const Request request = PostSpawn("/islands/{islandId}/spawnMission/{type}/{level}", islandId,
                                      IslandLocationConfig::ELocationType::HordeSpawn)
                                .AddSegment("level", level);
    SendForState(request, onSuccess, onError);
}

void IslandRemote::CheatSetIslandLevel(const std::string& islandId, int targetLevel,
                                       ResponseCallback<IslandState> onSuccess, ErrorResponseCallback onError) {
    // The target level goes into the request's body, not into the path as it does when hordes are
    // spawned at a level.
    const Request request =
        PostToIsland("islands/{islandId}/setIslandLevel", islandId).SetBody(CheatSetIslandLevelRequest{targetLevel});
    SendForState(request, onSuccess, onError);
}

} // namespace Vantreel
