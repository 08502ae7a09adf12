#pragma once

#include "server/world/World.h"

// Who lives on which island, and how far they are from its goal.
namespace Server {

/// Its hordes come with the first player.
Isle& CreateIsle(World& world, const std::string& configId);

/// The camp places of the island that no camp takes. An invite is taken, and a join, while one is left, whoever holds
/// an invitation or a reservation: the client offers an invite while the island's camps are fewer than its places.
int FreePlaces(const World& world, const Isle& isle);
/// Whether a free place is left beside those that other players' reservations hold while they read the island's panel,
/// so that the matcher offers no newcomer a place that another is about to take.
bool IsPlaceLeftFor(const World& world, const Isle& isle, const Player& player);

/// Begins afresh: camp level 1, no survivors, and the island's starter traps and metal. Refused once the island's camps
/// fill its places.
void Join(World& world, Player& player, Isle& isle);
/// An island goes with its last player, which invalidates references to it.
void Leave(World& world, Player& player, std::string_view eventType = "Leave");

/// Pins a message to an object of the island. Past the island's bound, the oldest pings go.
void Pin(World& world, Isle& isle, const std::string& messageId, const std::string& objectId,
         const std::string& senderId);
/// The ready-made messages that may be pinned to a horde, a side mission or a camp of the island; none for anything
/// else.
const Json& MessageOptions(const World& world, const Isle& isle, const std::string& objectId);

/// Whether a player without an account lives on the island from its start.
bool IsResident(const Player& player);
/// What the residents of an island have done while nobody looked: all but the last of two or more come by, keep a
/// message pinned to something on the island, and vote in the running kick votes.
void StirResidents(World& world, Isle& isle);
/// Sends the accused away, and says so, once more than half of the other players have voted for it.
bool CountVotes(World& world, Isle& isle, const std::string& accusedId);

/// Counts towards the goal, and raises camp levels.
void CountRescued(World& world, Player& player, int survivors);

/// Rewards the caller for the reached goal and takes them off the island.
void FinishIsle(World& world);

/// The GUIDs of the levels in which an island's camp fights take place.
std::vector<std::string> CampLayoutsOf(const Json& islandDesign);

} // namespace Server
