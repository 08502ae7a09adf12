/*
 * Derives the keys under which stored documents can be found. `LookupsOf` chooses by collection,
 * reads the JSON into a player or an island, or takes a user's JSON as it is, and gathers one key
 * for each fact that a search may ask about. The functions in `Lookups` each build a single key,
 * so a search that uses them gets the same spelling and numbering as the stored keys. Nothing here
 * keeps state.
 */
#include "server/Lookups.h"

#include "engine/text/Strings.h"
#include "server/world/Isle.h"
#include "server/world/Wire.h"

#include <bit>

namespace Server {
namespace {

constexpr std::string_view Players = "world.players";
constexpr std::string_view Islands = "world.islands";
constexpr std::string_view Users = "users";

std::vector<Lookup> LookupsOfPlayer(const Player& player) {
    std::vector<Lookup> keys{Lookups::Named(player.Name)};
    if (!player.Books.IslandId.empty()) {
        keys.push_back(Lookups::LivingOn(player.Books.IslandId));
    }
    // The key holds the player who was asked, not the one asking, so a search by one's own id
    // finds those who wait for an answer.
    for (const std::string& asked : player.FriendRequests) {
        keys.push_back(Lookups::Asking(asked));
    }
    for (const std::string& friendId : player.Friends) {
        keys.push_back(Lookups::FriendsOf(friendId));
    }
    return keys;
}

std::vector<Lookup> LookupsOfIsle(const Isle& isle) {
    std::vector<Lookup> keys;
    for (const auto& [playerId, until] : isle.Reservations) {
        keys.push_back(Lookups::ReservedFor(playerId));
    }
    for (const Invitation& invitation : isle.Invitations) {
        keys.push_back(Lookups::Inviting(invitation.GuestId));
    }
    // A finished island has none of these keys. An unfinished one has three of the same design
    // that differ in kind and number; with 3 camps, the first has the number 3.
    if (isle.Progress < 1) {
        Lookup unfinished = Lookups::Unfinished(isle.ConfigId);
        unfinished.Number = std::ssize(isle.Camps);
        keys.push_back(std::move(unfinished));
        // Days skipped forward only make the island older than its making says; one whose days were set back is on an
        // earlier day than its age gives, by days of a length that the key does not know, and so comes first.
        const bool isBehindItsAge = isle.Books.SkippedDays < 0;
        keys.push_back(
            Lookups::UnfinishedSince(isle.ConfigId, isBehindItsAge ? std::nullopt : std::optional(isle.CreatedAt)));
        keys.push_back(Lookups::UnfinishedAtProgress(isle.ConfigId, isle.Progress));
    }
    return keys;
}

std::vector<Lookup> LookupsOfUser(const Json& user) {
    std::vector<Lookup> keys;
    for (const auto& [name, member] : user.Members()) {
        // The member's name serves as the platform: {"googlePlay": {"id": "g1"}} gives the kind
        // "identity.googlePlay" with the value "g1". Members that are no objects, or whose id is
        // no text, are passed over.
        if (const Json* const id = member.IsObject() ? member.Find("id") : nullptr; id && id->IsString()) {
            keys.push_back(Lookups::Identity(name, id->AsString()));
        }
    }
    return keys;
}

} // namespace

// A document gets all of its keys or none: when reading it throws, those gathered so far are lost
// with the list. An unknown collection gives none.
std::vector<Lookup> LookupsOf(std::string_view collection, const Json& body) {
    try {
        if (collection == Players) {
            return LookupsOfPlayer(FromWire<Player>(body));
        }
        if (collection == Islands) {
            return LookupsOfIsle(FromWire<Isle>(body));
        }
        if (collection == Users && body.IsObject()) {
            return LookupsOfUser(body);
        }
    } catch (const std::exception&) {
        // Whatever reads it refuses it, as before; a search for others must not.
    }
    return {};
}

namespace Lookups {

Lookup Named(std::string_view name) {
    // "Ann+Lee" and "ann lee" both become "ANN LEE".
    return {"name", Strings::ToUpper(Strings::Replace(name, "+", " "))};
}

Lookup LivingOn(const std::string& islandId) {
    return {"island", islandId};
}

Lookup Asking(const std::string& playerId) {
    return {"asking", playerId};
}

Lookup FriendsOf(const std::string& playerId) {
    return {"friend", playerId};
}

Lookup ReservedFor(const std::string& playerId) {
    return {"reservation", playerId};
}

Lookup Inviting(const std::string& playerId) {
    return {"invitation", playerId};
}

Lookup Unfinished(const std::string& configId) {
    return {"unfinished", configId};
}

Lookup UnfinishedSince(const std::string& configId, std::optional<DateTime> madeAt) {
    // Negated so that rising numbers run from the latest to the oldest: 500 ticks give -500, which
    // comes before the -300 of 300 ticks. No negated tick count reaches the lowest number, so that
    // one is free to mean no moment.
    return {"unfinished.since", configId, madeAt ? -madeAt->Ticks() : std::numeric_limits<std::int64_t>::min()};
}

Lookup UnfinishedAtProgress(const std::string& configId, double progress) {
    return {"unfinished.progress", configId, InOrder(progress)};
}

std::int64_t InOrder(double number) {
    const auto bits = std::bit_cast<std::int64_t>(number);
    // The bits of positive doubles already rise with their value, but those of negative ones rise
    // as the value falls. Dropping the sign bit and negating the rest turns them round: -2.0 comes
    // below -1.0, and -0.0, which is the sign bit alone, becomes 0.
    return bits >= 0 ? bits : -(bits & std::numeric_limits<std::int64_t>::max());
}

Lookup Identity(std::string_view platform, const std::string& id) {
    // With the platform in the kind, equal ids on two platforms stay two different keys.
    return {"identity." + std::string(platform), id};
}

} // namespace Lookups
} // namespace Server
