#pragma once

#include "metagame/island/IIslandConnection.h"
#include "metagame/island/IslandState.h"

namespace Vantreel {

class CampItem;
class IslandSpawnConfig;
struct IapPurchaseProductSuccessfulSignal;
struct ServerIslandUpdateEvent;

/// A page of the feed has brought new events.
struct ClientIslandEventsAddedEvent {
    int NewEventsCount = 0;
    int Page = 0;
};

/// The client's copy of the player's island, with the requests that change it. Callers ask the matching `CheckIfCan...`
/// first: only the lures and `FinishIsland` do so themselves.
class Island final : public Trackable {
public:
    using DoneCallback = IIslandConnection::DoneCallback;
    using IslandCallback = IIslandConnection::IslandCallback;
    using EventsCallback = IIslandConnection::EventsCallback;
    using RewardsCallback = IIslandConnection::RewardsCallback;

    /// The answer of an operation's check, and the handle of the request if one was sent.
    template <class ResultValueT, class ResponseT>
    struct Result {
        ResultValueT ResultValue{};
        Shared<RestResponse<ResponseT>> Response;
    };

    /// The events on one page of the feed.
    static constexpr int EventPageCount = 10;

    /// An application restart replaces it.
    static Island& Client();
    /// The island that the player is on, as the join check or the last join named it; empty for none. On any thread:
    /// the reader of an answer checks it there.
    static std::string JoinedIslandId();

    /// The island's position on the map; -1 when it is not there or no map is shown.
    static int GetIslandIndex(Ref<IslandConfig> islandConfig);
    static Ref<IslandConfig> GetIslandConfig(int islandToFind);

    Island();
    Island(const Island&) = delete;
    Island& operator=(const Island&) = delete;

    void SetRemoteIsland(Shared<IIslandConnection> remoteIsland) { _RemoteIsland = std::move(remoteIsland); }
    void UpdateFrom(IslandState& island);
    void UpdateClientState(IslandState& islandState, const DoneCallback& onSuccess);
    /// Empties the state, whatever its version.
    void Reset();

    // The state

    bool IsValid() const { return _ClientState.IsValid(); }
    const std::string& IslandId() const { return _ClientState.IslandId; }
    int CurrentLevel() const { return _ClientState.CurrentLevel; }
    float Progress() const { return _ClientState.Progress; }
    std::int64_t Version() const { return _ClientState.Version; }
    Ref<IslandConfig> Config() const { return _ClientState.Config; }
    const std::vector<Shared<IslandLocation>>& Locations() const { return _ClientState.Locations; }
    const std::vector<Shared<IslandHorde>>& Hordes() const { return _ClientState.Hordes; }
    int HordeCount() const { return static_cast<int>(Hordes().size()); }
    const std::vector<Shared<EventHorde>>& EventHordes() const { return _ClientState.EventHordes; }
    const std::vector<Shared<IslandPlayerCamp>>& PlayerCamps() const { return _ClientState.PlayerCamps; }
    const std::vector<IslandMessage>& Messages() const { return _ClientState.Messages; }
    const std::vector<IslandFriendInvite>& FriendInvites() const { return _ClientState.FriendInvites; }
    const OrderedMap<std::string, DateTime>& Reservations() const { return _ClientState.Reservations; }
    const IslandEventList& GetAllEvents() const { return _ClientState.Events; }

    /// The player's camp level or the island's level, as the toggle `UseCampLevels` says.
    int CurrentDay() const;
    Ref<IslandSpawnConfig> CurrentSpawnConfig() const;
    /// A level outside the list gets the nearest entry.
    Ref<IslandSpawnConfig> GetSpawnConfigForCampLevel(int campLevel) const;
    /// 0 without a spawn configuration.
    int ZombieLevel() const;
    int SideMissionPerRarityTrapLevelOffset(const CampItem& campItem) const;
    bool HasAutoStartHorde() const;

    // These three ignore case. An event horde's id finds the horde that it fields.
    Shared<IslandHorde> FindHorde(std::string_view objectId) const;
    Shared<EventHorde> FindEventHorde(std::string_view eventHordeId) const;
    Shared<IslandLocation> FindLocation(std::string_view configId) const;

    bool HasTryLeftForEventHorde(const PlayerProfile& profile, std::string_view eventHordeId) const;
    Shared<IslandPlayerCamp> FindPlayerCamp(const Shared<IslandLocation>& location) const;
    Shared<IslandPlayerCamp> FindPlayerCampByProfileId(std::string_view playerProfileId) const;
    Shared<IslandHorde> FindFirstSidemissionOfType(MissionGameMode gamemode) const;
    Shared<IslandHorde> FindHordeRaidingPlayer(const PlayerProfile& player) const;
    /// The local player has an open invitation to that one.
    bool DidPlayerInvite(std::string_view inviteRecieverId) const;
    Shared<IslandEvent> GetFirstEventOfType(GameEvent::EventType type) const;
    Shared<IslandEvent> GetFirstEventOfType(GameEvent::EventType type, std::string_view playerProfileId) const;
    /// The running vote.
    std::optional<KickVote> GetVotingForPlayer(std::string_view playerIdToKick) const;

    // Membership

    /// From a successful reservation until it is cleared or an island is joined.
    const std::string& ReservedIslandId() const { return _ReservedIslandId; }

    /// `onSuccess` is never called: callers wait on the handle.
    Shared<RestResponse<HasIslandResponse>> RequestHasJoined(Callback<void(const std::string&)> onSuccess = {},
                                                             ErrorResponseCallback onError = {});
    IslandInteractionResult CheckIfCanFindAndReserve(const std::string& islandConfigId,
                                                     const std::vector<std::string>& excludedIds) const;
    /// `onSuccess` gets no state when no island was found; the same holds for `ReserveForIsland`.
    void FindAndReserve(const std::string& islandConfigId, const std::vector<std::string>& excludedIds,
                        IslandCallback onSuccess = {}, ErrorResponseCallback onError = {});
    IslandInteractionResult CheckIfCanReserveForIsland(const std::string& islandId) const;
    void ReserveForIsland(const std::string& islandId, IslandCallback onSuccess = {},
                          ErrorResponseCallback onError = {});
    IslandInteractionResult CheckIfCanClearCurrentReservation(const std::string& islandId) const;
    /// Without a reservation neither callback runs.
    void ClearCurrentReservation(DoneCallback onSuccess = {}, ErrorResponseCallback onError = {});
    IslandInteractionResult CheckIfCanCreateAndJoinIsland(const std::string& islandConfigId) const;
    Shared<RestResponse<CombinedIslandPlayerProfileResponse>> CreateAndJoinIsland(const std::string& islandConfigId,
                                                                                  DoneCallback onSuccess = {},
                                                                                  ErrorResponseCallback onError = {},
                                                                                  bool defaultErrorHandling = true);
    IslandInteractionResult CheckIfCanRequestJoinByIslandId(const std::string& islandId) const;
    void RequestJoinByIslandId(const std::string& islandId, DoneCallback onSuccess = {},
                               ErrorResponseCallback onError = {});
    IslandInteractionResult CheckIfCanLeave() const;
    void RequestLeave(DoneCallback onSuccess = {}, ErrorResponseCallback onError = {});
    IslandInteractionResult CheckIfCanFinishIsland() const;
    /// Is sent whatever its check says, unless that reports the lock.
    Result<IslandInteractionError, CombinedIslandPlayerProfileResponse> FinishIsland(IslandCallback onSuccess = {},
                                                                                     ErrorCallback<> onError = {});

    // Keeping up to date

    IslandInteractionResult CheckIfCanRequestIslandState() const;
    Shared<RestResponse<>> RequestCurrentState(DoneCallback onSuccess = {}, ErrorResponseCallback onError = {});
    /// Fetches state and events if the island has changed. The first callback runs only if it has not, with false.
    void Poll(Callback<void(bool)> onIslandPollSuccessWithChange = {}, ErrorResponseCallback onError = {});
    /// Without an island, refreshes the profile alone.
    void PollIslandAndProfile(DoneCallback onSuccess = {}, ErrorResponseCallback onError = {});

    // The event feed, whose pages count from 1, and message pings

    int LastEventPageRetrieved() const { return _EventPages.Retrieved; }
    IslandInteractionResult CheckIfCanRequestIslandEvents(int count, int page) const;
    Shared<RestResponse<>> RequestIslandEvents(int page, EventsCallback onSuccess = {},
                                               ErrorResponseCallback onError = {});
    /// Sends nothing once a page has been empty or refused.
    Shared<RestResponse<>> RequestIslandEventsNextPage(EventsCallback onSuccess = {},
                                                       ErrorResponseCallback onError = {});
    /// Fetches the first page, but only with the toggle `UseOldPolling`.
    Shared<RestResponse<>> PollIslandEvents(DoneCallback onSuccess = {}, ErrorResponseCallback onError = {});

    IslandInteractionResult CheckIfCanSendMessage(const std::string& onObjectId, const std::string& messageId) const;
    void SendMessage(const std::string& onObjectId, const std::string& messageId, DoneCallback onSuccess = {},
                     DoneCallback onError = {});

    // A horde fight: lure, attack, keep-alives, then win or loss; or a release before the attack

    HordeInteractionResult CheckIfCanLureHorde(const std::string& hordeId, int maxGems) const;
    /// The server may spend `maxGems` on missing resources. With `autoLoadScene` the mission starts after `onSuccess`.
    HordeInteractionResult RequestHordeLure(const std::string& hordeId, int maxGems, DoneCallback onSuccess = {},
                                            ErrorCallback<HordeInteractionError> onError = {},
                                            bool autoLoadScene = true);
    HordeInteractionResult CheckIfCanAttackHorde(const std::string& hordeId) const;
    void RequestHordeAttack(const std::string& hordeId, DoneCallback onSuccess = {},
                            ErrorCallback<HordeInteractionError> onError = {});
    HordeInteractionResult CheckIfCanSendStillAlive(const std::string& hordeId) const;
    /// False when the session has dropped it, and so no callback will run.
    bool SendStillAlive(const std::string& hordeId, DoneCallback onSuccess = {}, ErrorResponseCallback onError = {});
    HordeInteractionResult CheckIfCanRequestHordeWin(const std::string& hordeId,
                                                     const SessionTrackingData& sessionData) const;
    void RequestHordeWin(const std::string& hordeId, const SessionTrackingData& sessionData,
                         RewardsCallback onSuccess = {}, ErrorResponseCallback onError = {},
                         bool defaultErrorHandling = true);
    HordeInteractionResult CheckIfCanRequestHordeLoose(const std::string& hordeId,
                                                       const SessionTrackingData& sessionData) const;
    void RequestHordeLose(const std::string& hordeId, const SessionTrackingData& sessionData,
                          RewardsCallback onSuccess = {}, ErrorResponseCallback onError = {},
                          bool defaultErrorHandling = true);
    HordeInteractionResult CheckIfCanRequestHordeRelease(const std::string& hordeId) const;
    void RequestHordeRelease(const std::string& hordeId, DoneCallback onSuccess = {},
                             ErrorResponseCallback onError = {});

    EmergencyCallResult CheckIfCanEventHordeLure(const std::string& eventHordeId) const;
    /// Starts the mission without asking the server.
    EmergencyCallResult RequestEventHordeLure(const std::string& eventHordeId, DoneCallback onSuccess = {},
                                              ErrorResponseCallback onError = {});
    EmergencyCallResult CheckIfCanEventHordeAttack(const std::string& eventHordeId) const;
    void RequestEventHordeAttack(const std::string& eventHordeId, DoneCallback onSuccess = {},
                                 ErrorResponseCallback onError = {});
    EmergencyCallResult CheckIfCanEventHordeWin(const std::string& eventHordeId) const;
    void RequestEventHordeWin(const std::string& eventHordeId, const SessionTrackingData& sessionData,
                              RewardsCallback onSuccess = {}, ErrorResponseCallback onError = {});
    EmergencyCallResult CheckIfCanEventHordeLose(const std::string& eventHordeId) const;
    void RequestEventHordeLose(const std::string& eventHordeId, const SessionTrackingData& sessionData,
                               RewardsCallback onSuccess = {}, ErrorResponseCallback onError = {});
    EmergencyCallResult CheckIfCanEventHordeCancel(const std::string& eventHordeId) const;
    void RequestEventHordeCancel(const std::string& eventHordeId, DoneCallback onSuccess = {},
                                 ErrorResponseCallback onError = {});

    /// A development shortcut: the server books a won fight against the horde at once.
    void CheatInstantlyWinAgainstHorde(const std::string& hordeId, IslandCallback onSuccess = {},
                                       ErrorCallback<> onError = {});

    /// Loads the horde's level.
    void StartMission(const IslandHorde& horde) const;
    /// What the player must own to fight the horde; empty when nothing.
    std::vector<GameItemRequirement> GetMissionRequirements(const IslandHorde& horde) const;
    /// An empty id stands for the local player.
    Ref<IslandMissionConfig> GetCampVisitMission(const std::string& playerId = {}) const;

private:
    /// How far the feed of the present island has been read.
    struct EventPages {
        /// The highest page that the server has answered or refused.
        int Requested = 1;
        /// The highest page that held events.
        int Retrieved = 1;
    };

    static void ReplaceClient();
    static void PublishJoinedIsland(std::string islandId);

    void OnServerUpdateIslandEvent(const ServerIslandUpdateEvent& update);
    void OnPurchasedSuccessful(const IapPurchaseProductSuccessfulSignal& purchase);

    ResponseCallback<IslandState> MergeThen(DoneCallback onSuccess);
    void OnReserved(const IslandCallback& onSuccess, const Shared<RestResponse<IslandState>>& response);
    void OnJoined(const DoneCallback& onSuccess, const Shared<IslandState>& state);
    void OnEventPage(int page, const EventsCallback& onSuccess, IslandEventList events);
    void OnEventPageFailed(int page, const ErrorResponseCallback& onError, const Shared<ErrorResponse>& error);
    void StartLuredMission(const std::string& hordeId) const;

    IslandState _ClientState;
    Shared<IIslandConnection> _RemoteIsland;
    std::string _ReservedIslandId;
    EventPages _EventPages;
};

} // namespace Vantreel
