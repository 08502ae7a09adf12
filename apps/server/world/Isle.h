#pragma once

#include "server/world/Player.h"

// An island as the server keeps it. The stored form is the client's document, plus the member "books".
namespace Server {

/// Zombies on an island, or a side mission.
struct Horde {
    JSON_RECORD(Horde);

    static constexpr int BossLevel = 4;

    std::string Id;
    std::string MissionId;
    int Seed = 0;
    /// From 1, a normal horde, to `BossLevel`.
    int Level = 1;
    /// How often it must still be beaten.
    int Health = 1;
    std::vector<std::string> MutationIds{};
    std::string BossId{};
    Rewards Prize{};

    /// Where it stands, or whence it walks.
    std::string LocationId{};
    /// Empty while it stands.
    std::string DestinationId{};
    /// At the destination; while it stands, when it came.
    DateTime ArrivalTime{};
    /// The locations beyond the destination.
    std::vector<std::string> Path{};
    std::string TargetCampLocationId{};
    std::string Speed = "Normal";

    /// The player who has lured it.
    std::string AttackerId{};
    /// The attacker's last sign of life.
    DateTime AttackTime{};
    bool IsFightRunning = false;

    // The earliest date stands for never.
    DateTime ExpiresAt{};
    DateTime MutationStartedAt{};

    bool IsWalking() const { return !DestinationId.empty(); }
    bool IsLured() const { return !AttackerId.empty(); }
    /// Ends the lure alone; `LetGo` also lets the horde's own timers go on.
    void Release();
};

/// A horde against which every player has one try.
struct Invasion {
    JSON_RECORD(Invasion);

    Horde Zombies;
    DateTime SpawnedAt;
    std::vector<std::string> Participants{};
};

/// Where one player lives.
struct CampSite {
    JSON_RECORD(CampSite);

    std::string Id;
    std::string LocationId;
    std::string PlayerId;
    DateTime RaidBlockedUntil{};
};

/// A ready-made message pinned to something on the island.
struct Ping {
    JSON_RECORD(Ping);

    std::string Id;
    std::string MessageId;
    std::string ObjectId;
    std::string SenderId;
    DateTime CreatedAt;
    DateTime ValidUntil;
};

/// Asks a friend to the island until it runs out. It keeps no camp free: the first to join takes the last place.
struct Invitation {
    JSON_RECORD(Invitation);

    std::string GuestId;
    std::string HostId;
    std::string HostName;
    DateTime ValidUntil;
};

/// The running vote on sending an absent player away.
struct Ballot {
    JSON_RECORD(Ballot);

    std::string PlayerId;
    DateTime ValidUntil;
    OrderedMap<std::string, bool> Votes{};
};

/// What the client is not told of its island, or only in pages.
struct IsleBooks {
    JSON_RECORD(IsleBooks);

    DateTime LastHordeSpawn;
    DateTime LastSideMissionSpawn;
    DateTime LastInvasion;
    /// Days added by a development request.
    int SkippedDays = 0;
    int RescuedSurvivors = 0;
    /// By mission.
    std::map<std::string, int> SpawnCounts;
    std::vector<std::string> WonMissionIds;
    /// Oldest first.
    std::vector<Json> Events;
};

/// One island that players share.
struct Isle {
    JSON_RECORD(Isle);

    std::string Id;
    std::string ConfigId;
    std::int64_t Version = 0;
    DateTime CreatedAt;
    DateTime UpdatedAt;
    int Day = 1;
    float Progress = 0;

    std::vector<CampSite> Camps;
    std::vector<Horde> Hordes;
    std::vector<Invasion> Invasions;
    std::vector<Ping> Pings;
    std::vector<Invitation> Invitations;
    std::vector<Ballot> Ballots;
    /// Until when a place is held for each player who reads the island's panel, against others who reserve it; a join
    /// takes the reservation at any time before then.
    OrderedMap<std::string, DateTime> Reservations;

    IsleBooks Books;
};

} // namespace Server
