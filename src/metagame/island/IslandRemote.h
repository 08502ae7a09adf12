/*
 * Sends an island's requests on behalf of the Island it is bound to: joining, leaving, state,
 * events, messages, hordes and cheats. Island passes its own handlers in as callbacks, and the
 * answers come back through them, so Island is where local state changes. A const check and the
 * request it belongs to are separate calls. Island::FinishIsland asks its check itself, while
 * Island::RequestLeave and Island::CreateAndJoinIsland send straight away and leave the asking to
 * their callers.
 */
#pragma once

#include "metagame/island/IIslandConnection.h"

namespace Vantreel {

class Island;

/// The paths, bodies and locks of an island's requests.
class IslandRemote final : public IIslandConnection {
public:
    explicit IslandRemote(Island& island) : _Island(&island) {}

    /// A request that concerns the whole island is under way.
    static bool IslandBusy();

    void PollIslandAndProfile(DoneCallback onSuccess, ErrorResponseCallback onError) override;
    IslandInteractionResult CheckIfCanCreateAndJoinIsland(const std::string& islandConfigId) const override;
    // Island::OnJoined accepts a null state from onSuccess and then leaves the client state as it
    // was. The returned response lets a caller follow this one request, which JoinByIslandId,
    // returning void, does not offer.
    Shared<RestResponse<CombinedIslandPlayerProfileResponse>> CreateAndJoinIsland(const std::string& islandConfigId,
                                                                                  IslandCallback onSuccess,
                                                                                  ErrorResponseCallback onError,
                                                                                  bool defaultErrorHandling) override;
    IslandInteractionResult CheckIfCanFindAndReserve(const std::string& islandConfigId,
                                                     const std::vector<std::string>& excludedIds) const override;
    // Hands over the whole response because Island::OnReserved tests whether its data is valid
    // before storing the island's id. An answer without a valid island can thus arrive through
    // onSuccess rather than onError.
    void FindAndReserve(const std::string& islandConfigId, const std::vector<std::string>& excludedIds,
                        ResponseCallback<IslandState> onSuccess, ErrorResponseCallback onError) override;
    IslandInteractionResult CheckIfCanReserveForIsland(const std::string& islandId) const override;
    void ReserveForIsland(const std::string& islandId, ResponseCallback<IslandState> onSuccess,
                          ErrorResponseCallback onError) override;
    IslandInteractionResult CheckIfCanClearReservation(const std::string& islandId) const override;
    // Island passes the id it stored on reserving and empties it only in onSuccess, so a failed
    // call leaves the reservation known.
    void ClearReservation(const std::string& islandId, DoneCallback onSuccess, ErrorResponseCallback onError) override;
    IslandInteractionResult CheckIfCanJoinByIslandId(const std::string& islandId) const override;
    void JoinByIslandId(const std::string& islandId, IslandCallback onSuccess, ErrorResponseCallback onError) override;
    IslandInteractionResult CheckIfCanLeave() const override;
    void Leave(ResponseCallback<> onSuccess, ErrorResponseCallback onError) override;
    IslandInteractionResult CheckIfCanFinishIsland() const override;
    // Island::FinishIsland asks CheckIfCanFinishIsland first and does not call this while the
    // check reports Busy.
    Shared<RestResponse<CombinedIslandPlayerProfileResponse>> FinishIsland(IslandCallback onSuccess,
                                                                           ErrorCallback<> onError) override;
    // An empty islandId in onSuccess means that no island is joined; Island then invalidates its
    // client state.
    Shared<RestResponse<HasIslandResponse>> HasJoined(Callback<void(const std::string& islandId)> onSuccess,
                                                      ErrorResponseCallback onError) override;

    IslandInteractionResult CheckIfCanRequestIslandState() const override;
    Shared<RestResponse<>> RequestIslandState(ResponseCallback<IslandState> onSuccess,
                                              ErrorResponseCallback onError) override;
    // Not to be confused with the Reset() that Island calls after leaving or finishing: that one
    // is Island's own method and takes no id.
    void Reset(const std::string& islandId, ResponseCallback<> onSuccess, ErrorResponseCallback onError) override;
    // The light half of polling: Island::Poll compares the answer's lastUpdatedAt with its own
    // UpdatedAt and fetches the full state only if the answer's value is greater.
    void RequestLastUpdate(const std::string& islandId, ResponseCallback<LastUpdateResponse> onSuccess,
                           ErrorResponseCallback onError) override;
    IslandInteractionResult CheckIfCanRequestIslandEvents(int count, int page) const override;
    // Island counts pages from 1 and passes the same EventPageCount each time; with a changing
    // count, a page number would stand for a different slice. An empty list is a normal answer,
    // which Island takes as the end of the history.
    Shared<RestResponse<>> RequestIslandEvents(int count, int page, EventsCallback onSuccess,
                                               ErrorResponseCallback onError) override;
    IslandInteractionResult CheckIfCanPingMessage(const std::string& onObjectId,
                                                  const std::string& messageId) const override;
    void PingMessage(const std::string& onObjectId, const std::string& messageId, ResponseCallback<> onSuccess,
                     ErrorResponseCallback onError) override;

    // Takes the same maxGems as HordeLure, so ask with the value that will be sent: an answer
    // given for 10 need not hold for 20.
    HordeInteractionResult CheckIfCanHordeLure(const std::string& hordeId, int maxGems) const override;
    void HordeLure(const std::string& hordeId, int maxGems, ResponseCallback<> onSuccess,
                   ErrorCallback<HordeInteractionError> onError) override;
    HordeInteractionResult CheckIfCanHordeAttack(const std::string& hordeId) const override;
    void HordeAttack(const std::string& hordeId, ResponseCallback<> onSuccess,
                     ErrorCallback<HordeInteractionError> onError) override;
    HordeInteractionResult CheckIfCanHordeWin(const std::string& hordeId,
                                              const SessionTrackingData& sessionData) const override;
    // The reward response comes by non-const reference, so the handler may change it or move parts
    // out, and should copy whatever it needs after the call.
    void HordeWin(const std::string& hordeId, const SessionTrackingData& sessionData,
                  Callback<void(ItemRewardResponse&)> onSuccess, ErrorResponseCallback onError,
                  bool defaultErrorHandling) override;
    HordeInteractionResult CheckIfCanHordeLoose(const std::string& hordeId,
                                                const SessionTrackingData& sessionData) const override;
    void HordeLoose(const std::string& hordeId, const SessionTrackingData& sessionData,
                    Callback<void(ItemRewardResponse&)> onSuccess, ErrorResponseCallback onError,
                    bool defaultErrorHandling) override;
    HordeInteractionResult CheckIfCanHordeRelease(const std::string& hordeId) const override;
    // Success brings a whole IslandState, unlike HordeLure and HordeAttack, so a handler has the
    // new state at hand without a second request.
    void HordeRelease(const std::string& hordeId, ResponseCallback<IslandState> onSuccess,
                      ErrorResponseCallback onError) override;
    HordeInteractionResult CheckIfCanSendStillAlive(const std::string& hordeId) const override;
    Shared<RestResponse<>> SendStillAlive(const std::string& hordeId, ResponseCallback<> onSuccess,
                                          ErrorResponseCallback onError) override;

    EmergencyCallResult CheckIfCanEventHordeAttack(const std::string& eventHordeId) const override;
    void EventHordeAttack(const std::string& eventHordeId, DoneCallback onSuccess,
                          ErrorResponseCallback onError) override;
    // Decides by id alone, whereas CheckIfCanHordeWin also takes the session data; the data later
    // given to EventHordeWin plays no part in this answer.
    EmergencyCallResult CheckIfCanEventHordeWin(const std::string& eventHordeId) const override;
    void EventHordeWin(const std::string& eventHordeId, const SessionTrackingData& sessionData,
                       RewardsCallback onSuccess, ErrorResponseCallback onError) override;
    EmergencyCallResult CheckIfCanEventHordeLose(const std::string& eventHordeId) const override;
    void EventHordeLose(const std::string& eventHordeId, const SessionTrackingData& sessionData,
                        RewardsCallback onSuccess, ErrorResponseCallback onError) override;
    EmergencyCallResult CheckIfCanEventHordeCancel(const std::string& eventHordeId) const override;
    // Reports completion only: unlike winning or losing, cancelling passes no rewards to its
    // handler.
    void EventHordeCancel(const std::string& eventHordeId, DoneCallback onSuccess,
                          ErrorResponseCallback onError) override;

    // Has the same callbacks and return type as FinishIsland, so one handler can serve both, but
    // the cheats have no check to ask beforehand.
    Shared<RestResponse<CombinedIslandPlayerProfileResponse>>
    CheatInstantFinishIsland(IslandCallback onSuccess, ErrorCallback<> onError) override;
    Shared<RestResponse<CombinedIslandPlayerProfileResponse>>
    CheatInstantlyWinAgainstHorde(const std::string& hordeId, IslandCallback onSuccess,
                                  ErrorCallback<> onError) override;
    // Takes no error callback, so the caller hears only of success.
    void CheatEventHordesSpawn(IslandCallback onSuccess) override;
    void CheatEventHordesClear(IslandCallback onSuccess) override;
    void CheatLureHordeToCamp(const std::string& islandId, const std::string& hordeId, const std::string& profileId,
                              ResponseCallback<IslandState> onSuccess, ErrorResponseCallback onError) override;
    void CheatMoveHordeToOwnCamp(const std::string& islandId, const std::string& hordeId,
                                 ResponseCallback<IslandState> onSuccess, ErrorResponseCallback onError) override;
    void CheatKillAllHordes(const std::string& islandId, ResponseCallback<IslandState> onSuccess,
                            ErrorResponseCallback onError) override;
    void CheatSpawnMission(const std::string& islandId, const std::string& missionId,
                           ResponseCallback<IslandState> onSuccess, ErrorResponseCallback onError) override;
    void CheatSpawnSideMissionsNow(const std::string& islandId, ResponseCallback<IslandState> onSuccess,
                                   ErrorResponseCallback onError) override;
    void CheatSpawnHordesNow(const std::string& islandId, ResponseCallback<IslandState> onSuccess,
                             ErrorResponseCallback onError) override;
    void CheatMutateHordeWithIdNow(const std::string& islandId, const std::string& hordeId,
                                   ResponseCallback<IslandState> onSuccess, ErrorResponseCallback onError) override;
    void CheatStartMutateHordeWithId(const std::string& islandId, const std::string& hordeId,
                                     ResponseCallback<IslandState> onSuccess, ErrorResponseCallback onError) override;
    void CheatStartMutateAllHordes(const std::string& islandId, ResponseCallback<IslandState> onSuccess,
                                   ErrorResponseCallback onError) override;
    void CheatMutateAllHordesNow(const std::string& islandId, ResponseCallback<IslandState> onSuccess,
                                 ErrorResponseCallback onError) override;
    void CheatSpawnHordesAtLevelNow(const std::string& islandId, int level, ResponseCallback<IslandState> onSuccess,
                                    ErrorResponseCallback onError) override;
    void CheatSetIslandLevel(const std::string& islandId, int targetLevel, ResponseCallback<IslandState> onSuccess,
                             ErrorResponseCallback onError) override;

private:
    // Built in the constructor from a reference, so it starts out pointing at a real island.
    Ref<Island> _Island;
};

} // namespace Vantreel
