// A player's "requests" are those that they have sent, and their "invites" those that they have received.

#include "engine/text/Strings.h"
#include "server/world/Documents.h"

namespace Server {
namespace {

/// A search by name answers with the oldest players of that name, at most this many.
constexpr std::int64_t MostFoundByName = 50;

Json Listing(World& world, const Player& player) {
    return Json::Object({{"playerProfileId", player.Id},
                         {"name", player.Name},
                         {"islandConfigId", world.ConfigIdOfIsle(player.Books.IslandId)},
                         {"lastActivityTimestamp", ToWire(player.Books.LastSeen)}});
}

/// Those of `candidates` that are listed, in order of creation.
Json ListPlayers(World& world, std::list<Player>& candidates, const std::function<bool(const Player&)>& isListed) {
    Json list = Json::Array();
    for (const Player& player : candidates) {
        if (player.Id != world.Me().Id && isListed(player)) {
            list.Add(Listing(world, player));
        }
    }
    return list;
}

Reply FindByName(World& world) {
    // The client sends a space as a plus sign, so the two cannot be told apart.
    const auto spaced = [](const std::string& name) { return Strings::Replace(name, "+", " "); };
    const std::string name = spaced(world.Segment("name"));
    // The client shows neither the caller nor their friends nor those whom they have asked to be friends, so none of
    // them takes a place on the page from a player whom it would show.
    const Player& me = world.Me();
    std::set<std::string, std::less<>> passedOver(me.Friends.begin(), me.Friends.end());
    passedOver.insert(me.FriendRequests.begin(), me.FriendRequests.end());
    passedOver.insert(me.Id);
    Json list = Json::Array();
    world.VisitPlayersWith(Lookups::Named(name), MostFoundByName + 1, [&](const Player& player) {
        if (!passedOver.contains(player.Id) && Strings::EqualsIgnoreCase(spaced(player.Name), name)) {
            list.Add(Listing(world, player));
        }
        return std::ssize(list.Items()) < MostFoundByName;
    });
    return list;
}

Reply ListFriends(World& world) {
    return ListPlayers(world, world.PlayersWith(world.Me().Friends),
                       [&](const Player& player) { return Contains(world.Me().Friends, player.Id); });
}

Reply ListRequests(World& world) {
    return ListPlayers(world, world.PlayersWith(world.Me().FriendRequests),
                       [&](const Player& player) { return Contains(world.Me().FriendRequests, player.Id); });
}

Reply ListInvites(World& world) {
    return ListPlayers(world, world.PlayersWith(Lookups::Asking(world.Me().Id)),
                       [&](const Player& player) { return Contains(player.FriendRequests, world.Me().Id); });
}

Player& Other(World& world) {
    return world.PlayerOf(world.Segment("playerId"));
}

/// False when there was no such request.
bool Withdraw(Player& asker, Player& asked) {
    std::erase_if(asked.Events, [&](const Json& event) { return event.Get("invitedById") == Json(asker.Id); });
    return std::erase(asker.FriendRequests, asked.Id) > 0;
}

Reply SendRequest(World& world) {
    Player& me = world.Me();
    Player& other = Other(world);
    Require(&other != &me, ECode::FriendOfOneself);
    Require(!Contains(me.Friends, other.Id), ECode::AlreadyAFriend);
    Withdraw(me, other);
    Require(std::ssize(me.FriendRequests) < world.Rules.Int("maxNumberOfFriendRequests"), ECode::TooManyFriendRequests);
    me.FriendRequests.push_back(other.Id);
    world.Announce(other, "FriendsRequestPlayerEvent", "FriendRequestReceived",
                   Json::Object({{"invitedById", me.Id}, {"invitedByName", me.Name}}));
    return ProfileDocument(world);
}

Reply Accept(World& world) {
    Player& me = world.Me();
    Player& other = Other(world);
    Require(std::ssize(me.Friends) == world.Asked.Body().At("currentNumberOfFriends").AsInt(), ECode::Outdated);
    Require(Withdraw(other, me), ECode::NoFriendInvite);
    Withdraw(me, other);
    Require(std::max(std::ssize(me.Friends), std::ssize(other.Friends)) < world.Rules.Int("maxNumberOfFriends"),
            ECode::TooManyFriends);
    me.Friends.push_back(other.Id);
    other.Friends.push_back(me.Id);
    return ProfileDocument(world);
}

Reply Reject(World& world) {
    Require(Withdraw(Other(world), world.Me()), ECode::NoFriendInvite);
    return ProfileDocument(world);
}

Reply Revoke(World& world) {
    Require(Withdraw(world.Me(), Other(world)), ECode::FriendNotInvited);
    return ProfileDocument(world);
}

Reply Remove(World& world) {
    Require(std::erase(world.Me().Friends, Other(world).Id) > 0, ECode::NotAFriend);
    std::erase(Other(world).Friends, world.Me().Id);
    return ProfileDocument(world);
}

} // namespace

SERVER_ROUTES(routes) {
    routes.Get("/playerProfiles/findByName/{name}", InWorld(FindByName));
    routes.Get("/playerProfiles/retrieveFriends", InWorld(ListFriends));
    routes.Get("/playerProfiles/retrieveFriendRequests", InWorld(ListRequests));
    routes.Get("/playerProfiles/retrieveFriendInvites", InWorld(ListInvites));
    routes.Post("/playerProfiles/sendFriendRequest/{playerId}", InWorld(SendRequest));
    routes.Post("/playerProfiles/acceptFriendRequest/v2/{playerId}", InWorld(Accept));
    routes.Post("/playerProfiles/rejectFriendRequest/{playerId}", InWorld(Reject));
    routes.Post("/playerProfiles/revokeFriendRequest/{playerId}", InWorld(Revoke));
    routes.Post("/playerProfiles/removeFriend/{playerId}", InWorld(Remove));
}

} // namespace Server
