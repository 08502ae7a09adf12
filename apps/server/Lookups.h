#pragma once

#include "server/Messages.h"

// The keys under which the books find documents without reading every one of their collection.
namespace Server {

/// A key of a document, such as a player's name. `Number` lets a search narrow the documents of one key further.
struct Lookup {
    std::string Kind;
    std::string Value;
    std::int64_t Number = 0;

    bool operator==(const Lookup&) const = default;
};

/// The keys of a document of that collection; none for one that cannot be read, which no key finds.
///
/// The books keep them beside the documents, so that a change to what this gives must raise the books' version, and
/// must be made to the check of `scripts/server-state --check-keys` as well.
std::vector<Lookup> LookupsOf(std::string_view collection, const Json& body);

namespace Lookups {

/// The players whose name is that one, ignoring case, and a plus sign as a space.
Lookup Named(std::string_view name);
/// The players who live on that island.
Lookup LivingOn(const std::string& islandId);
/// The players who have asked that one to be their friend.
Lookup Asking(const std::string& playerId);
/// The players who count that one among their friends.
Lookup FriendsOf(const std::string& playerId);

/// The islands that keep a camp for that player.
Lookup ReservedFor(const std::string& playerId);
/// The islands to which that player has been invited.
Lookup Inviting(const std::string& playerId);
/// The islands of that design that have not reached their goal, numbered by their camps.
Lookup Unfinished(const std::string& configId);
/// The same islands numbered by the moment of their making, the latest first, and those made at that moment or later,
/// so that a search can stop at the oldest that it takes. A key of no moment comes before every other.
///
/// Unlike an island's day, which grows with time while the island lies idle, the key holds as long as the island: the
/// day follows from it and the length of a day, which the design and the game speed set.
Lookup UnfinishedSince(const std::string& configId, std::optional<DateTime> madeAt);
/// The same islands numbered in the order of their progress, and those at that progress (see `InOrder`).
Lookup UnfinishedAtProgress(const std::string& configId, double progress);

/// The whole number that orders among those of other numbers as the number does, for a key whose number is no whole
/// one: the bits of the double, those of a negative one turned round. Both zeros give 0.
std::int64_t InOrder(double number);

/// The user who has that identity of that platform, such as "googlePlay".
Lookup Identity(std::string_view platform, const std::string& id);

} // namespace Lookups
} // namespace Server
