#pragma once

#include "framework/core/Dbg.h"
#include "metagame/island/IslandEvents.h"
#include "metagame/island/IslandHorde.h"

namespace Vantreel {

/// A state has been linked to its configuration. In a merge, its events, invites, votes and messages are still the old.
struct IslandStateChangedSignal {};

/// One island as the server describes it. Each answer is read into a new state and merged into that of `Island`.
class IslandState {
    JSON_RECORD(IslandState);

public:
    IslandState() = default;
    explicit IslandState(std::int64_t version) : Version(version) {}

    /// Empty when the player is on no island.
    std::string IslandId;
    /// The asset GUID of `Config`.
    std::string ConfigId;
    std::int64_t Version = 0;
    std::vector<IslandFriendInvite> FriendInvites;
    std::vector<Shared<IslandLocation>> Locations;
    std::vector<Shared<IslandHorde>> Hordes;
    std::vector<Shared<IslandPlayerCamp>> PlayerCamps;
    std::vector<IslandMessage> Messages;
    /// Newest first, once merged.
    IslandEventList Events;
    std::vector<KickVote> KickVotes;
    std::vector<Shared<EventHorde>> EventHordes;
    int CurrentLevel = 1;
    float Progress = 0;
    /// By profile id.
    OrderedMap<std::string, DateTime> Reservations;
    DateTime CreatedAt;
    DateTime UpdatedAt;
    /// Set by `ConnectWithConfig`.
    Ref<IslandConfig> Config;

    bool IsValid() const { return !IslandId.empty(); }
    /// Forgets the island but keeps the lists.
    void Invalidate();
    /// Empties the state, whatever its version.
    void Reset();

    /// Objects that stay keep their identity. With versioning on, an older state of the same island is dropped and the
    /// current one is asked for.
    void UpdateFrom(IslandState& islandState);
    /// Drops the locations and hordes that the configuration does not know.
    void ConnectWithConfig();
    /// Keeps what is valid and relevant, replacing by id. Gives the number of new events.
    int FilterAndMergeEvents(const IslandEventList& updateFromEvents);

    /// Logs only in the first frame that has anything to report.
    void LogErrorOnce(std::string_view format, const auto&... arguments) {
        if (ClaimErrorLog()) {
            Dbg::Error(format, arguments...);
        }
    }

    void ConnectLocation(Shared<IslandLocation>& location, std::string_view locationId) const;
    Ref<IslandMissionConfig> FindMissionConfig(std::string_view missionConfigId) const;

    /// One that stands there.
    Shared<IslandHorde> FindHordeOnLocation(std::string_view locationId) const;
    Shared<IslandHorde> FindFirstSidemissionOfType(MissionGameMode gamemode) const;
    /// Ignores case.
    Shared<IslandHorde> FindHorde(std::string_view objectId) const;
    Shared<IslandPlayerCamp> FindPlayerCamp(const Shared<IslandLocation>& location) const;
    Shared<IslandPlayerCamp> FindPlayerCampByProfileId(std::string_view playerProfileId) const;
    Shared<IslandLocation> FindLocation(std::string_view locationConfigId) const;

private:
    void DropNullObjects();
    bool ClaimErrorLog();
    bool IsOutdated(const IslandState& incoming) const;
    void ConnectHordes();
    void RemoveHordesWithoutLocation();

    std::optional<int> _ErrorLogFrame;
};

/// Throws `JsonError` for an answer that is no island: one without island id or config id. Runs on the response worker.
void CheckIsIsland(const IslandState& state);
/// Throws `JsonError` for an answer that is not the island that the player has joined (`Island::JoinedIslandId`): one
/// without island id and config id, with another island id, or with no island id and another config than the
/// placeholder "emptyIsland", which is the server's answer for a player on no island and passes. Runs on the response
/// worker.
void CheckIsJoinedIsland(const IslandState& state);

} // namespace Vantreel
