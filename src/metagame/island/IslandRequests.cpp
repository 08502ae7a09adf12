/*
 * Carries an island's requests to _RemoteIsland and turns the answers into local state. Reserving
 * stores an id, joining clears it and merges the new state, and leaving or finishing resets the
 * island once the server has agreed. State is refreshed by Poll, by server events and by premium
 * pass purchases, all through RequestCurrentState and MergeThen. Event pages take their own path:
 * _EventPages records how far the history has been asked for and how far it held events, and both
 * the success and the failure handler must keep that pair right for paging to stop.
 */
#include "metagame/island/Island.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "framework/signals/Signal.h"
#include "metagame/api/Responses.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/IapController.h"
#include "metagame/shop/PremiumPassConfig.h"
#include "network/errors/ErrorResponse.h"
#include "network/rest/RestResponse.h"
#include "network/session/SessionSignals.h"
#include "tutorial/freeflow/FreeFlowTriggers.h"
#include "ui/system/NetworkErrorPopup.h"

namespace Vantreel {
namespace {

/// Asking again may succeed.
bool IsPassing(const Shared<ErrorResponse>& error) {
    // The timeout test comes first, so the status code is looked at only when there was an answer.
    // A 503 counts as passing, a 404 does not.
    return error->IsTimeOut() || ErrorResult<BackendErrorCode>(error).StatusCodeRange() == StatusCodeRange::ServerError;
}

} // namespace

Shared<RestResponse<HasIslandResponse>> Island::RequestHasJoined(Callback<void(const std::string&)>,
                                                                 ErrorResponseCallback onError) {
    const auto onAnswer = [this](const std::string& islandId) {
        // An empty id means no island is joined. The client state is invalidated before
        // publishing, so whoever reacts to the empty id no longer finds the old island valid.
        if (islandId.empty()) {
            _ClientState.Invalidate();
        }
        PublishJoinedIsland(islandId);
    };
    return _RemoteIsland->HasJoined({this, onAnswer}, std::move(onError));
}

IslandInteractionResult Island::CheckIfCanFindAndReserve(const std::string& islandConfigId,
                                                         const std::vector<std::string>& excludedIds) const {
    return _RemoteIsland->CheckIfCanFindAndReserve(islandConfigId, excludedIds);
}

void Island::FindAndReserve(const std::string& islandConfigId, const std::vector<std::string>& excludedIds,
                            IslandCallback onSuccess, ErrorResponseCallback onError) {
    _RemoteIsland->FindAndReserve(islandConfigId, excludedIds, Bind(this, &Island::OnReserved, onSuccess),
                                  std::move(onError));
}

IslandInteractionResult Island::CheckIfCanReserveForIsland(const std::string& islandId) const {
    return _RemoteIsland->CheckIfCanReserveForIsland(islandId);
}

void Island::ReserveForIsland(const std::string& islandId, IslandCallback onSuccess, ErrorResponseCallback onError) {
    _RemoteIsland->ReserveForIsland(islandId, Bind(this, &Island::OnReserved, onSuccess), std::move(onError));
}

// Shared by both ways of reserving. An invalid answer is reported as a null state and leaves an
// earlier reservation id untouched. A valid one stores the id before onSuccess runs, so the
// callback can already clear the reservation; the client state stays as it is, since reserving is
// not joining.
void Island::OnReserved(const IslandCallback& onSuccess, const Shared<RestResponse<IslandState>>& response) {
    if (!response->Data.IsValid()) {
        onSuccess(nullptr);
        return;
    }
    _ReservedIslandId = response->Data.IslandId;
    onSuccess(MakeShared<IslandState>(response->Data));
}

IslandInteractionResult Island::CheckIfCanClearCurrentReservation(const std::string& islandId) const {
    return _RemoteIsland->CheckIfCanClearReservation(islandId);
}

void Island::ClearCurrentReservation(DoneCallback onSuccess, ErrorResponseCallback onError) {
    // Nothing is reserved, so no request goes out and neither callback runs.
    if (_ReservedIslandId.empty()) {
        return;
    }
    const auto onCleared = [this, onSuccess] {
        // Cleared only on success, so after a failure the id is still there for another try.
        _ReservedIslandId.clear();
        onSuccess();
    };
    _RemoteIsland->ClearReservation(_ReservedIslandId, {this, onCleared}, std::move(onError));
}

IslandInteractionResult Island::CheckIfCanCreateAndJoinIsland(const std::string& islandConfigId) const {
    return _RemoteIsland->CheckIfCanCreateAndJoinIsland(islandConfigId);
}

Shared<RestResponse<CombinedIslandPlayerProfileResponse>> Island::CreateAndJoinIsland(const std::string& islandConfigId,
                                                                                      DoneCallback onSuccess,
                                                                                      ErrorResponseCallback onError,
                                                                                      bool defaultErrorHandling) {
    return _RemoteIsland->CreateAndJoinIsland(islandConfigId, Bind(this, &Island::OnJoined, onSuccess),
                                              std::move(onError), defaultErrorHandling);
}

IslandInteractionResult Island::CheckIfCanRequestJoinByIslandId(const std::string& islandId) const {
    return _RemoteIsland->CheckIfCanJoinByIslandId(islandId);
}

void Island::RequestJoinByIslandId(const std::string& islandId, DoneCallback onSuccess, ErrorResponseCallback onError) {
    _RemoteIsland->JoinByIslandId(islandId, Bind(this, &Island::OnJoined, onSuccess), std::move(onError));
}

// Ends both ways of joining. Merging comes before onSuccess, so the callback sees the joined
// island, and the events are polled after that, when the island they belong to is in place. A null
// state skips the merge, but the remaining steps still run.
void Island::OnJoined(const DoneCallback& onSuccess, const Shared<IslandState>& state) {
    _ReservedIslandId.clear();
    if (state) {
        UpdateFrom(*state);
    }
    onSuccess();
    PollIslandEvents();
    FreeFlowEnterPlayername::ShouldEnterPlayername = true;
}

IslandInteractionResult Island::CheckIfCanLeave() const {
    return _RemoteIsland->CheckIfCanLeave();
}

void Island::RequestLeave(DoneCallback onSuccess, ErrorResponseCallback onError) {
    const auto onLeft = [this, onSuccess](const auto&) {
        // Waits for the server's answer, so a failed request keeps the island. Resetting first
        // means onSuccess already sees the player without it.
        Reset();
        FreeFlowEnterArchipel::WasIslandLeft = true;
        onSuccess();
    };
    _RemoteIsland->Leave({this, onLeft}, std::move(onError));
}

IslandInteractionResult Island::CheckIfCanFinishIsland() const {
    return _RemoteIsland->CheckIfCanFinishIsland();
}

Island::Result<IslandInteractionError, CombinedIslandPlayerProfileResponse>
Island::FinishIsland(IslandCallback onSuccess, ErrorCallback<> onError) {
    const IslandInteractionResult check = CheckIfCanFinishIsland();
    // While busy, nothing is sent: the caller gets the check's result with a null response, and
    // neither callback runs.
    if (check.Busy) {
        return {check.Result, nullptr};
    }
    const auto onFinished = [this, onSuccess](const Shared<IslandState>& state) {
        Reset();
        // The request is started but not waited for, so onSuccess may run before the new profile
        // is there. The state it receives comes from the answer and is not affected by Reset.
        PlayerProfile::Client().RequestCurrentProfile();
        onSuccess(state);
    };
    return {check.Result, _RemoteIsland->FinishIsland({this, onFinished}, std::move(onError))};
}

IslandInteractionResult Island::CheckIfCanRequestIslandState() const {
    return _RemoteIsland->CheckIfCanRequestIslandState();
}

Shared<RestResponse<>> Island::RequestCurrentState(DoneCallback onSuccess, ErrorResponseCallback onError) {
    return _RemoteIsland->RequestIslandState(MergeThen(std::move(onSuccess)), std::move(onError));
}

ResponseCallback<IslandState> Island::MergeThen(DoneCallback onSuccess) {
    // Adapts a plain done callback to a response callback; UpdateClientState receives it along
    // with the data and is left to call it.
    return {this, [this, onSuccess](const auto& response) { UpdateClientState(response->Data, onSuccess); }};
}

void Island::Poll(Callback<void(bool)> onIslandPollSuccessWithChange, ErrorResponseCallback onError) {
    if (!IsValid() || !_RemoteIsland) {
        return;
    }
    const auto onAnswer = [=, this](const Shared<RestResponse<LastUpdateResponse>>& response) {
        // Strictly greater, so an equal stamp costs no further request: with 100 held, an answer
        // of 100 reports false, while 101 fetches the state and, once that has succeeded, the
        // events.
        if (response->Data.lastUpdatedAt > _ClientState.UpdatedAt) {
            RequestCurrentState({this, [this, onError] { PollIslandEvents({}, onError); }}, onError);
        } else {
            onIslandPollSuccessWithChange(false);
        }
    };
    _RemoteIsland->RequestLastUpdate(IslandId(), {this, onAnswer}, onError);
}

void Island::PollIslandAndProfile(DoneCallback onSuccess, ErrorResponseCallback onError) {
    // Without an island only the profile is worth asking for; with one, a single remote call
    // covers both.
    if (!IsValid()) {
        PlayerProfile::Client().RequestCurrentProfile(std::move(onSuccess), std::move(onError));
    } else if (_RemoteIsland) {
        _RemoteIsland->PollIslandAndProfile(std::move(onSuccess), std::move(onError));
    }
}

void Island::OnServerUpdateIslandEvent(const ServerIslandUpdateEvent& update) {
    // Drops events for another island and repeated or late ones: at version 7, another 7 is
    // ignored and an 8 triggers the refresh. The event itself supplies no state here, only the
    // reason to fetch it.
    if (update.IslandId == IslandId() && update.Version > Version()) {
        RequestCurrentState();
        PollIslandEvents();
    }
}

void Island::OnPurchasedSuccessful(const IapPurchaseProductSuccessfulSignal& purchase) {
    if (PremiumPassConfig::Instance()->IsPremiumPassShopItem(*purchase.PurchasedProduct)) {
        RequestCurrentState();
    }
}

IslandInteractionResult Island::CheckIfCanRequestIslandEvents(int count, int page) const {
    return _RemoteIsland->CheckIfCanRequestIslandEvents(count, page);
}

Shared<RestResponse<>> Island::RequestIslandEvents(int page, EventsCallback onSuccess, ErrorResponseCallback onError) {
    // The page number is bound into both handlers because they need it to update _EventPages and
    // the answer holds only events.
    return _RemoteIsland->RequestIslandEvents(EventPageCount, page, Bind(this, &Island::OnEventPage, page, onSuccess),
                                              Bind(this, &Island::OnEventPageFailed, page, onError));
}

Shared<RestResponse<>> Island::RequestIslandEventsNextPage(EventsCallback onSuccess, ErrorResponseCallback onError) {
    // Requested runs ahead once a page came back empty or failed for good, which ends the paging.
    // With pages 1 and 2 filled the pair is 2 and 2, so page 3 is asked for; if that is empty,
    // Requested becomes 3, Retrieved stays 2, and later calls return null.
    if (_EventPages.Retrieved < _EventPages.Requested) {
        return nullptr;
    }
    return RequestIslandEvents(_EventPages.Retrieved + 1, std::move(onSuccess), std::move(onError));
}

Shared<RestResponse<>> Island::PollIslandEvents(DoneCallback onSuccess, ErrorResponseCallback onError) {
    if (!GlobalFeatureToggleConfig::Instance()->UseOldPolling) {
        return nullptr;
    }
    // Asks for page 1 again each time; the counters only grow, so this does not set back paging
    // that has gone further.
    return RequestIslandEvents(1, [onSuccess](const IslandEventList&) { onSuccess(); }, std::move(onError));
}

void Island::OnEventPage(int page, const EventsCallback& onSuccess, IslandEventList events) {
    _EventPages.Requested = std::max(_EventPages.Requested, page);
    if (!events.empty()) {
        _EventPages.Retrieved = std::max(_EventPages.Retrieved, page);
    }
    // Must precede the sort, which reads TimeStamp through each entry and would dereference a null
    // one.
    std::erase_if(events, std::logical_not());
    // Puts the largest time stamp first; equal stamps keep the order they arrived in.
    std::ranges::stable_sort(events, std::greater(), &IslandEvent::TimeStamp);

    const int addedEvents = _ClientState.FilterAndMergeEvents(events);
    onSuccess(events);
    // Polling page 1 often brings known events, and then no signal is fired.
    if (addedEvents > 0) {
        Signal<>::Fire(ClientIslandEventsAddedEvent{.NewEventsCount = addedEvents, .Page = page});
    }
}

void Island::OnEventPageFailed(int page, const ErrorResponseCallback& onError, const Shared<ErrorResponse>& error) {
    onError(error);
    // A passing error leaves the counters alone, so the same page can be asked for again. A page
    // up to Requested was settled before, so its failure changes nothing. With Requested at 3, a
    // lasting failure of page 4 raises it to 4 and so stops RequestIslandEventsNextPage.
    if (IsPassing(error) || page <= _EventPages.Requested) {
        return;
    }
    _EventPages.Requested = page;
    // Read after onError has run, so an error marked as shown by then gets no second popup.
    if (!error->WasShown) {
        NetworkErrorPopup::Show(NetworkErrorPopup::Model::From(ErrorResult<BackendErrorCode>(error)));
    }
}

IslandInteractionResult Island::CheckIfCanSendMessage(const std::string& onObjectId,
                                                      const std::string& messageId) const {
    return _RemoteIsland->CheckIfCanPingMessage(onObjectId, messageId);
}

void Island::SendMessage(const std::string& onObjectId, const std::string& messageId, DoneCallback onSuccess,
                         DoneCallback onError) {
    // The caller learns only the outcome, as response and error are both dropped. The lambdas hold
    // just the two callbacks and touch no island member.
    _RemoteIsland->PingMessage(
        onObjectId, messageId, [onSuccess](const auto&) { onSuccess(); }, [onError](const auto&) { onError(); });
}

} // namespace Vantreel
