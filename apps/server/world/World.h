#pragma once

#include "engine/math/Random.h"
#include "server/Routes.h"
#include "server/world/Design.h"
#include "server/world/Isle.h"
#include "server/world/Refusals.h"
#include "server/world/Wire.h"

#include <list>

namespace Server {

/// All players and islands, for the length of one request.
///
/// Nothing happens between requests: the caller and the caller's island are brought up to the present when the world
/// is opened. Ids and dice come from counters in the state, so the same requests always give the same game. A player or
/// an island is read from the books when the request first asks for it, so that a request costs what it touches.
class World {
public:
    /// An account gets its starter profile on its first request.
    explicit World(Call& call);

    Call& Asked;
    const Design Rules;
    /// In whole seconds, which is all that the wire carries.
    const DateTime Now;
    /// Those read so far and those made, in order of creation once `PlayersWith` or `IslesWith` has sorted them.
    /// References stay valid. A record removed from its list is removed from the books.
    std::list<Player> Players;
    std::list<Isle> Isles;

    /// `Players` in order of creation, once it holds every player of those ids, or with that key. The caller picks
    /// those it looks for: the list holds others too.
    std::list<Player>& PlayersWith(const std::vector<std::string>& ids);
    std::list<Player>& PlayersWith(const Lookup& key);
    /// `Isles` in order of creation, once it holds every island with that key and a number below `below`.
    std::list<Isle>& IslesWith(const Lookup& key, std::int64_t below = std::numeric_limits<std::int64_t>::max());

    /// Shows `visit` the players with that key, and those read before, in order of creation, until it returns false.
    /// The books are read a page at a time, the first of `expected` players and each next one twice as long, so that
    /// a search that stops early reads no further than it needs; a player who is not in `Players` is shown for the
    /// visit alone, and stays out of it. The caller judges each, since those read before need not have the key.
    /// `visit` adds no player.
    void VisitPlayersWith(const Lookup& key, std::int64_t expected, const std::function<bool(const Player&)>& visit);
    /// The same for the islands with that key and a number below `below`, and each key of `within` with a number at
    /// most its own: `FindIsle` gives the one chosen.
    void VisitIslesWith(const Lookup& key, std::int64_t below, const std::vector<Lookup>& within, std::int64_t expected,
                        const std::function<bool(const Isle&)>& visit);

    Player& Me() { return PlayerOf(Asked.AccountId); }
    Player& PlayerOf(const std::string& id);
    /// Null when there is none.
    Player* FindPlayer(const std::string& id);
    Isle& MyIsle();
    /// The caller's island, which the segment "islandId" must name.
    Isle& AskedIsle();
    /// Null between islands.
    Isle* IsleOf(const Player& player) { return FindIsle(player.Books.IslandId); }
    /// Null when there is none.
    Isle* FindIsle(const std::string& id);
    /// The design of that island, empty when there is none. Of one that has not been read it reads that alone, since
    /// the lists of other players show it for each.
    std::string ConfigIdOfIsle(const std::string& id);

    const std::string& Segment(std::string_view name) const { return Asked.Segment(name); }
    /// Refuses anything but a whole number.
    int NumberSegment(std::string_view name) const;

    /// The most gems that the request allows for whatever is missing.
    int GemBudget() const { return Asked.Body().At("maxPremiumCurrencyForMissingResources").AsInt(); }

    /// Such as "horde-17".
    std::string NewId(std::string_view kind);
    Random NewDice();

    // Designed durations, shortened by the game speed.
    TimeSpan Minutes(double minutes) const;
    TimeSpan Hours(double hours) const;

    /// Adds an event of that class and type to a feed, with the members of `details`.
    void Announce(Player& player, std::string_view className, std::string_view type, Json details);
    void Announce(Isle& isle, std::string_view className, std::string_view type, Json details);
    /// The same for what happened at an earlier moment, which a catch-up comes to late: it is stamped then, and takes
    /// its place in the feed among the events by their times.
    void Announce(Isle& isle, std::string_view className, std::string_view type, Json details, DateTime happened);

    /// Raises the version of every player and island that has changed, notifies whoever else should know, and writes
    /// them to the state. An answer that shows a version calls this first.
    void Save();

    /// The caller's stored form from before the request; null for a new account.
    const Json& MeBefore() const { return _MeBefore; }

private:
    Json NewEvent(std::string_view className, std::string_view type, Json details, DateTime happened);
    void Notify(const Player& player);
    void Notify(const Isle& isle);
    void Push(const std::string& accountId, std::string name, const Json& data);
    Json& Stored() { return Asked.State["world"]; }

    Json _MeBefore;
    /// The ids looked up in the books so far, and those of records made or saved, found or not: one that is missing
    /// from its list has gone.
    std::set<std::string, std::less<>> _SeenPlayers;
    std::set<std::string, std::less<>> _SeenIsles;
};

/// Makes a route of a function that changes the world.
Routes::Handler InWorld(std::function<Reply(World&)> handler);

} // namespace Server
