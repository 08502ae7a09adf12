/*
 * Sets out, as pure virtual functions, what a client can ask of the server about an island, so
 * that `Island` works with whichever implementation `SetRemoteIsland` hands it. The usual path is
 * to ask the check, send the request with the same arguments, then wait for one of the callbacks
 * or on the returned handle. An ordinary fight runs in order: lure, attack, keep-alives, then win
 * or loss, with a release possible before the attack. Whether an answer is merged differs from
 * group to group, so a caller must know if the client's state is already new when its callback
 * runs.
 */
#pragma once

#include "metagame/island/IslandEvents.h"
#include "metagame/items/GameItemReward.h"
#include "metagame/profile/OperationResults.h"
#include "network/errors/ErrorResult.h"

namespace Vantreel {

// Forward declarations are enough while these types are only named in references and template
// arguments. Code that reads their members has to include the definitions itself.
class IslandState;
struct CombinedIslandPlayerProfileResponse;
struct HasIslandResponse;
struct ItemRewardResponse;
struct LastUpdateResponse;
struct SessionTrackingData;

using IslandInteractionResult = TryResult<IslandInteractionError>;
using HordeInteractionResult = TryResult<HordeInteractionError>;

/// The server's side of an `Island`. A `CheckIfCan...` answers at once and sends nothing. Every callback is optional,
/// and what a request merges is merged before its callback runs.
class IIslandConnection {
public:
    using DoneCallback = Callback<void()>;
    /// Is given the answer's own state, which may be missing, and not the client's.
    using IslandCallback = Callback<void(const Shared<IslandState>&)>;
    using EventsCallback = Callback<void(const IslandEventList&)>;
    using RewardsCallback = Callback<void(const std::vector<GameItemReward>&)>;

    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~IIslandConnection() = default;

    // Membership

    virtual void PollIslandAndProfile(DoneCallback onSuccess, ErrorResponseCallback onError) = 0;
    // A passed check is no promise. It asks nothing of the server, so the request can still be
    // refused there and end in `onError`.
    virtual IslandInteractionResult CheckIfCanCreateAndJoinIsland(const std::string& islandConfigId) const = 0;
    // No parameter has a default here, so a direct caller spells out each one.
    // `Island::CreateAndJoinIsland` supplies empty callbacks and turns `defaultErrorHandling` on.
    // Test the state given to `onSuccess` for null before reading it.
    virtual Shared<RestResponse<CombinedIslandPlayerProfileResponse>>
    CreateAndJoinIsland(const std::string& islandConfigId, IslandCallback onSuccess, ErrorResponseCallback onError,
                        bool defaultErrorHandling) = 0;
    virtual IslandInteractionResult CheckIfCanFindAndReserve(const std::string& islandConfigId,
                                                             const std::vector<std::string>& excludedIds) const = 0;
    // Success does not mean that an island was found: the answer can come without a state, and
    // `Island` then passes none on to its own callback.
    virtual void FindAndReserve(const std::string& islandConfigId, const std::vector<std::string>& excludedIds,
                                ResponseCallback<IslandState> onSuccess, ErrorResponseCallback onError) = 0;
    virtual IslandInteractionResult CheckIfCanReserveForIsland(const std::string& islandId) const = 0;
    // Needs no configuration or exclusions, because the island is already chosen by its id. As
    // with the search, a successful answer can lack a state.
    virtual void ReserveForIsland(const std::string& islandId, ResponseCallback<IslandState> onSuccess,
                                  ErrorResponseCallback onError) = 0;
    virtual IslandInteractionResult CheckIfCanClearReservation(const std::string& islandId) const = 0;
    // The caller names the reserved island. `Island` remembers that id from a successful
    // reservation until it is cleared or an island is joined.
    virtual void ClearReservation(const std::string& islandId, DoneCallback onSuccess,
                                  ErrorResponseCallback onError) = 0;
    virtual IslandInteractionResult CheckIfCanJoinByIslandId(const std::string& islandId) const = 0;
    // Returns no handle, unlike `CreateAndJoinIsland`, so the two callbacks are the only way to
    // learn how the join ended.
    virtual void JoinByIslandId(const std::string& islandId, IslandCallback onSuccess,
                                ErrorResponseCallback onError) = 0;
    virtual IslandInteractionResult CheckIfCanLeave() const = 0;
    virtual void Leave(ResponseCallback<> onSuccess, ErrorResponseCallback onError) = 0;
    virtual IslandInteractionResult CheckIfCanFinishIsland() const = 0;
    // `Island::FinishIsland` sends this even when the check refuses, unless the refusal reports
    // the lock. An implementation therefore cannot take a passed check as a precondition.
    virtual Shared<RestResponse<CombinedIslandPlayerProfileResponse>> FinishIsland(IslandCallback onSuccess,
                                                                                   ErrorCallback<> onError) = 0;
    // The handle must be kept usable for waiting, since callers of `Island::RequestHasJoined` rely
    // on it and not on the callback.
    virtual Shared<RestResponse<HasIslandResponse>> HasJoined(Callback<void(const std::string& islandId)> onSuccess,
                                                              ErrorResponseCallback onError) = 0;

    // State, events and messages. Only `PingMessage` merges its answer.

    virtual IslandInteractionResult CheckIfCanRequestIslandState() const = 0;
    // The client's state is still the old one when `onSuccess` runs. The caller has to merge the
    // answer itself, as `Island::UpdateFrom` does.
    virtual Shared<RestResponse<>> RequestIslandState(ResponseCallback<IslandState> onSuccess,
                                                      ErrorResponseCallback onError) = 0;
    // Not to be confused with `Island::Reset`, which empties the client's copy and takes no
    // callbacks.
    virtual void Reset(const std::string& islandId, ResponseCallback<> onSuccess, ErrorResponseCallback onError) = 0;
    virtual void RequestLastUpdate(const std::string& islandId, ResponseCallback<LastUpdateResponse> onSuccess,
                                   ErrorResponseCallback onError) = 0;
    virtual IslandInteractionResult CheckIfCanRequestIslandEvents(int count, int page) const = 0;
    // Pages count from 1, so with a `count` of 10, page 2 holds the eleventh to the twentieth
    // event. Keep `count` the same from page to page, or the boundaries shift and events repeat or
    // get skipped.
    virtual Shared<RestResponse<>> RequestIslandEvents(int count, int page, EventsCallback onSuccess,
                                                       ErrorResponseCallback onError) = 0;
    virtual IslandInteractionResult CheckIfCanPingMessage(const std::string& onObjectId,
                                                          const std::string& messageId) const = 0;
    virtual void PingMessage(const std::string& onObjectId, const std::string& messageId, ResponseCallback<> onSuccess,
                             ErrorResponseCallback onError) = 0;

    // Horde fights. Without a valid island only the keep-alive is sent, and the others never call back.

    virtual HordeInteractionResult CheckIfCanHordeLure(const std::string& hordeId, int maxGems) const = 0;
    // Failures arrive as a `HordeInteractionError`, the same kind of error that the check reports,
    // so a caller can treat both alike. Ask the check first: without a valid island neither
    // callback would end the wait.
    virtual void HordeLure(const std::string& hordeId, int maxGems, ResponseCallback<> onSuccess,
                           ErrorCallback<HordeInteractionError> onError) = 0;
    virtual HordeInteractionResult CheckIfCanHordeAttack(const std::string& hordeId) const = 0;
    virtual void HordeAttack(const std::string& hordeId, ResponseCallback<> onSuccess,
                             ErrorCallback<HordeInteractionError> onError) = 0;
    virtual HordeInteractionResult CheckIfCanHordeWin(const std::string& hordeId,
                                                      const SessionTrackingData& sessionData) const = 0;
    // The answer is passed by mutable reference, so the receiver may move the rewards out. Whoever
    // needs them after the callback must copy or move them.
    virtual void HordeWin(const std::string& hordeId, const SessionTrackingData& sessionData,
                          Callback<void(ItemRewardResponse&)> onSuccess, ErrorResponseCallback onError,
                          bool defaultErrorHandling) = 0;
    virtual HordeInteractionResult CheckIfCanHordeLoose(const std::string& hordeId,
                                                        const SessionTrackingData& sessionData) const = 0;
    // A lost fight is answered with the same reward type as a won one, so the caller has to handle
    // rewards here too.
    virtual void HordeLoose(const std::string& hordeId, const SessionTrackingData& sessionData,
                            Callback<void(ItemRewardResponse&)> onSuccess, ErrorResponseCallback onError,
                            bool defaultErrorHandling) = 0;
    virtual HordeInteractionResult CheckIfCanHordeRelease(const std::string& hordeId) const = 0;
    // Ends a lure that was not followed by an attack; after the attack, a fight is closed by a win
    // or a loss. It takes no session data and answers with a state, not with rewards.
    virtual void HordeRelease(const std::string& hordeId, ResponseCallback<IslandState> onSuccess,
                              ErrorResponseCallback onError) = 0;
    virtual HordeInteractionResult CheckIfCanSendStillAlive(const std::string& hordeId) const = 0;
    /// Gives no handle when the session has dropped it.
    virtual Shared<RestResponse<>> SendStillAlive(const std::string& hordeId, ResponseCallback<> onSuccess,
                                                  ErrorResponseCallback onError) = 0;

    // Event hordes

    virtual EmergencyCallResult CheckIfCanEventHordeAttack(const std::string& eventHordeId) const = 0;
    // The first request of an event horde fight. There is no lure to send before it, because
    // `Island::RequestEventHordeLure` starts the mission without asking the server.
    virtual void EventHordeAttack(const std::string& eventHordeId, DoneCallback onSuccess,
                                  ErrorResponseCallback onError) = 0;
    virtual EmergencyCallResult CheckIfCanEventHordeWin(const std::string& eventHordeId) const = 0;
    // The check above takes no session data, unlike the one for `HordeWin`, so it cannot object to
    // what is sent here. The rewards come as a plain list instead of a response object.
    virtual void EventHordeWin(const std::string& eventHordeId, const SessionTrackingData& sessionData,
                               RewardsCallback onSuccess, ErrorResponseCallback onError) = 0;
    virtual EmergencyCallResult CheckIfCanEventHordeLose(const std::string& eventHordeId) const = 0;
    virtual void EventHordeLose(const std::string& eventHordeId, const SessionTrackingData& sessionData,
                                RewardsCallback onSuccess, ErrorResponseCallback onError) = 0;
    virtual EmergencyCallResult CheckIfCanEventHordeCancel(const std::string& eventHordeId) const = 0;
    // Carries no session data and its callback gets no rewards, which sets it apart from a win or
    // a loss.
    virtual void EventHordeCancel(const std::string& eventHordeId, DoneCallback onSuccess,
                                  ErrorResponseCallback onError) = 0;

    // For development tools. Only the first four merge their answers.

    virtual Shared<RestResponse<CombinedIslandPlayerProfileResponse>>
    CheatInstantFinishIsland(IslandCallback onSuccess, ErrorCallback<> onError) = 0;
    // Takes no island id, unlike the cheats further down whose answers are not merged.
    virtual Shared<RestResponse<CombinedIslandPlayerProfileResponse>>
    CheatInstantlyWinAgainstHorde(const std::string& hordeId, IslandCallback onSuccess, ErrorCallback<> onError) = 0;
    // Has neither an error callback nor a handle, so a caller is not told here when the request
    // fails. The same goes for the clearing request below.
    virtual void CheatEventHordesSpawn(IslandCallback onSuccess) = 0;
    virtual void CheatEventHordesClear(IslandCallback onSuccess) = 0;
    // From here on the answers are not merged: the client goes on showing the old island until the
    // caller merges the state it is given. `profileId` is needed because the camp may belong to
    // another player.
    virtual void CheatLureHordeToCamp(const std::string& islandId, const std::string& hordeId,
                                      const std::string& profileId, ResponseCallback<IslandState> onSuccess,
                                      ErrorResponseCallback onError) = 0;
    virtual void CheatMoveHordeToOwnCamp(const std::string& islandId, const std::string& hordeId,
                                         ResponseCallback<IslandState> onSuccess, ErrorResponseCallback onError) = 0;
    virtual void CheatKillAllHordes(const std::string& islandId, ResponseCallback<IslandState> onSuccess,
                                    ErrorResponseCallback onError) = 0;
    virtual void CheatSpawnMission(const std::string& islandId, const std::string& missionId,
                                   ResponseCallback<IslandState> onSuccess, ErrorResponseCallback onError) = 0;
    virtual void CheatSpawnSideMissionsNow(const std::string& islandId, ResponseCallback<IslandState> onSuccess,
                                           ErrorResponseCallback onError) = 0;
    virtual void CheatSpawnHordesNow(const std::string& islandId, ResponseCallback<IslandState> onSuccess,
                                     ErrorResponseCallback onError) = 0;
    virtual void CheatMutateHordeWithIdNow(const std::string& islandId, const std::string& hordeId,
                                           ResponseCallback<IslandState> onSuccess, ErrorResponseCallback onError) = 0;
    virtual void CheatStartMutateHordeWithId(const std::string& islandId, const std::string& hordeId,
                                             ResponseCallback<IslandState> onSuccess,
                                             ErrorResponseCallback onError) = 0;
    virtual void CheatStartMutateAllHordes(const std::string& islandId, ResponseCallback<IslandState> onSuccess,
                                           ErrorResponseCallback onError) = 0;
    virtual void CheatMutateAllHordesNow(const std::string& islandId, ResponseCallback<IslandState> onSuccess,
                                         ErrorResponseCallback onError) = 0;
    virtual void CheatSpawnHordesAtLevelNow(const std::string& islandId, int level,
                                            ResponseCallback<IslandState> onSuccess, ErrorResponseCallback onError) = 0;
    // `Island::CurrentLevel` changes only once the returned state is merged. With the toggle
    // `UseCampLevels` on, `Island::CurrentDay` follows the player's camp level and does not react
    // to this at all.
    virtual void CheatSetIslandLevel(const std::string& islandId, int targetLevel,
                                     ResponseCallback<IslandState> onSuccess, ErrorResponseCallback onError) = 0;
};

} // namespace Vantreel
