// Finding, joining, reading and leaving islands.

#include "engine/text/Strings.h"
#include "server/world/Calendar.h"
#include "server/world/Documents.h"
#include "server/world/Hordes.h"
#include "server/world/Inventory.h"
#include "server/world/Membership.h"

namespace Server {
namespace {

constexpr int ReservationMinutes = 10;

/// The client asks this once in each session, which makes it the log-in.
Reply HasJoined(World& world) {
    ++world.Me().Counter(ECounter::LOG_INS);
    return Json::Object({{"islandId", world.Me().Books.IslandId}});
}

Reply MyIsland(World& world) {
    return IsleDocument(world);
}

/// For a player who is no longer there, the island has just changed: asking for it tells them.
Reply LastUpdate(World& world) {
    world.Save();
    const Isle* const isle = world.IsleOf(world.Me());
    const bool isThere = isle && isle->Id == world.Segment("islandId");
    return Json::Object({{"lastUpdatedAt", ToWire(isThere ? isle->UpdatedAt : world.Now)}});
}

/// Newest first; pages count from 1.
Reply EventPage(World& world) {
    const std::int64_t count = world.NumberSegment("count");
    const int page = world.NumberSegment("page");
    Require(count > 0 && page > 0, ECode::InvalidRequest);
    return Json::ArrayOf(world.AskedIsle().Books.Events | std::views::reverse | std::views::drop(count * (page - 1)) |
                         std::views::take(count));
}

void RequireUnlocked(World& world, const std::string& configId) {
    Require(Inventory(world).Meets(world.Rules.Island(configId).At("requirements")), ECode::IslandIsLocked);
}

void LeaveEarly(World& world) {
    Leave(world, world.Me());
    world.Me().LeftIslandAt = world.Now;
}

/// Once the cooldown that the leave dialog shows has passed since the last leave, or at any time for a player left
/// behind on an island that has reached its goal.
bool MayLeave(World& world) {
    return world.MyIsle().Progress >= 1 ||
           world.Now > world.Me().LeftIslandAt + world.Hours(world.Rules.Number("islandLeaveCooldownHours"));
}

/// A join that takes the player off their island waits for the same cooldown as a leave.
void LeaveToJoin(World& world) {
    Require(MayLeave(world), ECode::MustLeaveOldIsland);
    LeaveEarly(world);
}

/// A new island is joined from another only where the design lets the island panel offer a join without a leave.
void MakeFreeToJoin(World& world, const std::string& configId) {
    RequireUnlocked(world, configId);
    if (world.IsleOf(world.Me())) {
        Require(world.Rules.IsOn("featureToggleUseJoinWithoutLeave"), ECode::MustLeaveOldIsland);
        LeaveToJoin(world);
    }
}

/// The tutorial pays its rewards once.
Reply CreateAndJoin(World& world) {
    const std::string& configId = world.Segment("configId");
    Require(configId != world.Rules.TutorialIslandId() ||
                !FindBy(world.Me().Conquests, &Conquest::IslandConfigId, configId),
            ECode::IslandIsLocked);
    MakeFreeToJoin(world, configId);
    Join(world, world.Me(), CreateIsle(world, configId));
    return ProfileAndIsle(world);
}

/// An island other than the caller's own and the tutorial's, which nobody shares.
Isle& ForeignIsle(World& world) {
    Isle* const found = world.FindIsle(world.Segment("islandId"));
    Require(found != nullptr, ECode::IslandNotFound);
    Isle& isle = *found;
    Require(isle.Id != world.Me().Books.IslandId, ECode::MustLeaveOldIsland);
    Require(isle.ConfigId != world.Rules.TutorialIslandId(), ECode::IslandIsLocked);
    return isle;
}

/// Whether the island's invitation of the caller stands: it runs out at its time, whether or not the island has been
/// caught up since.
bool IsInvitedTo(World& world, const Isle& isle) {
    const Invitation* const invitation = FindBy(isle.Invitations, &Invitation::GuestId, world.Me().Id);
    return invitation && world.Now < invitation->ValidUntil;
}

/// The same for the caller's reservation of the island.
bool HasReserved(World& world, const Isle& isle) {
    const DateTime* const until = isle.Reservations.Find(world.Me().Id);
    return until && world.Now < *until;
}

/// A player holds one reservation at a time. It holds a place while they read the island's panel against the others
/// that reserve, but not against a friend whom the island invites, who may reserve any free place.
Json Reserve(World& world, Isle& isle) {
    RequireUnlocked(world, isle.ConfigId);
    Require(IsInvitedTo(world, isle) ? FreePlaces(world, isle) > 0 : IsPlaceLeftFor(world, isle, world.Me()),
            ECode::NoFreeCampSlot);
    for (Isle& each : world.IslesWith(Lookups::ReservedFor(world.Me().Id))) {
        each.Reservations.erase(world.Me().Id);
    }
    isle.Reservations[world.Me().Id] = world.Now.AddMinutes(ReservationMinutes);
    return IsleDocument(world, &isle);
}

constexpr std::string_view MaxProgress = "maxIslandProgressForMatchmaking";
constexpr std::string_view MaxDay = "maxIslandDayForMatchMaking";

/// The most of that member that an island of that design may have to take newcomers: its own, or else the global one.
/// None when neither is set.
std::optional<double> LimitOf(World& world, const std::string& configId, std::string_view name) {
    const double own = world.Rules.Island(configId).At(name).AsDouble();
    const double limit = own > 0 ? own : world.Rules.Number(name);
    return limit > 0 ? std::optional(limit) : std::nullopt;
}

/// An island that nobody has caught up for days is judged by the day it has reached, not the one it was stored with.
bool TakesNewcomers(World& world, const Isle& isle) {
    const auto isWithin = [&](std::string_view name, double value) {
        const std::optional<double> limit = LimitOf(world, isle.ConfigId, name);
        return !limit || value <= *limit;
    };
    return isle.Id != world.Me().Books.IslandId && isle.ConfigId != world.Rules.TutorialIslandId() &&
           isle.Progress < 1 && isWithin(MaxProgress, isle.Progress) && isWithin(MaxDay, DayOf(world, isle)) &&
           IsPlaceLeftFor(world, isle, world.Me());
}

/// The keys that leave out the islands of that design beyond its limits, so that the books do not read them.
std::vector<Lookup> WithinLimits(World& world, const std::string& configId) {
    std::vector<Lookup> within;
    if (const std::optional<double> day = LimitOf(world, configId, MaxDay)) {
        // An island's day is an int, so that a greater limit leaves out none. The islands made before the earliest
        // moment are beyond the limit by now, whenever they were last stored; `TakesNewcomers` judges the others.
        constexpr auto lastDay = static_cast<double>(std::numeric_limits<int>::max());
        if (const std::optional<DateTime> earliest =
                EarliestMadeWithin(world, static_cast<int>(std::min(*day, lastDay)))) {
            within.push_back(Lookups::UnfinishedSince(configId, *earliest));
        }
    }
    if (const std::optional<double> progress = LimitOf(world, configId, MaxProgress)) {
        within.push_back(Lookups::UnfinishedAtProgress(configId, *progress));
    }
    return within;
}

/// An empty document says that the client should create an island.
Reply FindAndReserve(World& world) {
    const auto& query = world.Asked.Received.Query;
    const auto excluded = Strings::Split(query.contains("excludedIds") ? query.at("excludedIds") : "", ',');
    const std::string& configId = world.Segment("configId");
    // Nobody is matched to the tutorial's island.
    if (configId == world.Rules.TutorialIslandId()) {
        return Json::Object();
    }
    // An island with as many camps as its design has places for them takes nobody: only the tutorial's has a camp
    // elsewhere.
    const Json& designs = world.Rules.At("islands");
    const std::int64_t places = designs.Has(configId) ? std::ssize(LocationsOfType(designs.At(configId), "PlayerCamp"))
                                                      : std::numeric_limits<std::int64_t>::max();
    const std::vector<Lookup> within = designs.Has(configId) ? WithinLimits(world, configId) : std::vector<Lookup>();
    std::optional<std::string> chosen;
    // Most often the oldest island that the books find takes the caller.
    world.VisitIslesWith(Lookups::Unfinished(configId), places, within, 1, [&](const Isle& isle) {
        if (isle.ConfigId == configId && !Contains(excluded, isle.Id) && TakesNewcomers(world, isle)) {
            chosen = isle.Id;
        }
        return !chosen;
    });
    return chosen ? Reserve(world, *world.FindIsle(*chosen)) : Json::Object();
}

Reply ClearReservation(World& world) {
    Isle* const isle = world.FindIsle(world.Segment("islandId"));
    if (isle) {
        isle->Reservations.erase(world.Me().Id);
    }
    return IsleDocument(world, isle);
}

/// Joins from another island as the island panel offers it: its warning says that joining leaves the present island,
/// and it sends no leave of its own. The leave is booked with the join, so that a refusal undoes both; it waits for the
/// cooldown as the leave dialog's does.
void JoinLeavingOwnIsle(World& world, Isle& isle) {
    RequireUnlocked(world, isle.ConfigId);
    if (world.IsleOf(world.Me())) {
        LeaveToJoin(world);
    }
    Join(world, world.Me(), isle);
}

Reply JoinReserved(World& world) {
    Isle& isle = ForeignIsle(world);
    Require(HasReserved(world, isle) || IsInvitedTo(world, isle), ECode::NoReservation);
    JoinLeavingOwnIsle(world, isle);
    return ProfileAndIsle(world);
}

/// The leave dialog lets a player leave again once the cooldown since their last leave has passed, and one who was left
/// behind on an island that has reached its goal at any time. The island panel sends this leave, whatever the cooldown,
/// before it joins a new island, so that the refusal is the join's: 506, which the game explains.
Reply LeaveIsland(World& world) {
    Require(MayLeave(world), ECode::MustLeaveOldIsland);
    LeaveEarly(world);
    return Json::Object();
}

/// Where a player who has just finished an island goes on to: the first island of the map that they have not finished
/// and may join. Null when there is none.
Json NextIsland(World& world) {
    std::optional<std::pair<int, std::string>> next;
    for (const auto& [configId, design] : world.Rules.At("islands").Members()) {
        const int index = design.At("index").AsInt();
        const bool isOpen = index >= 0 && !FindBy(world.Me().Conquests, &Conquest::IslandConfigId, configId) &&
                            Inventory(world).Meets(design.At("requirements"));
        if (isOpen && (!next || index < next->first)) {
            next.emplace(index, configId);
        }
    }
    return next ? Json::Object({{"configId", next->second}}) : Json();
}

/// The answer names the island to go on to in place of the one that was left.
Reply Finish(World& world) {
    FinishIsle(world);
    return ProfileAndIsle(world).Set("islandResponse", NextIsland(world));
}

Reply InviteFriends(World& world) {
    Isle& isle = world.MyIsle();
    const Player& me = world.Me();
    const DateTime validUntil = world.Now + world.Hours(world.Rules.Number("islandBuddiesJoinReservationHours"));
    for (const std::string& guestId : FromWire<std::vector<std::string>>(world.Asked.Body().At("friendIds"))) {
        Require(Contains(me.Friends, guestId), ECode::NotAFriend);
        const Player& guest = world.PlayerOf(guestId);
        Require(guest.Books.IslandId != isle.Id && FreePlaces(world, isle) > 0, ECode::NoFreeCampSlot);
        std::erase_if(isle.Invitations, [&](const Invitation& earlier) { return earlier.GuestId == guestId; });
        isle.Invitations.push_back({guestId, me.Id, me.Name, validUntil});
    }
    return IsleDocument(world);
}

Reply ListInvitations(World& world) {
    Json islands = Json::Array();
    for (const Isle& isle : world.IslesWith(Lookups::Inviting(world.Me().Id))) {
        if (IsInvitedTo(world, isle)) {
            islands.Add(IsleDocument(world, &isle));
        }
    }
    return islands;
}

Reply AcceptInvitation(World& world) {
    Isle& isle = ForeignIsle(world);
    Require(IsInvitedTo(world, isle), ECode::NoFriendInvite);
    JoinLeavingOwnIsle(world, isle);
    return IsleDocument(world);
}

/// A player's new ping on an object of their island replaces their last.
Reply SendPing(World& world) {
    Isle& isle = world.MyIsle();
    const std::string& objectId = world.Segment("objectId");
    const std::string& myId = world.Me().Id;
    Require(Contains(ListOf(MessageOptions(world, isle, objectId)), Json(world.Segment("messageId"))),
            ECode::InvalidRequest);
    std::erase_if(isle.Pings, [&](const Ping& ping) { return ping.SenderId == myId && ping.ObjectId == objectId; });
    Pin(world, isle, world.Segment("messageId"), objectId, myId);
    return IsleDocument(world);
}

Ballot& BallotOn(World& world, Isle& isle, const Player& accused) {
    if (Ballot* const running = FindBy(isle.Ballots, &Ballot::PlayerId, accused.Id)) {
        return *running;
    }
    world.Announce(isle, "KickVoteStartIslandEvent", "Kickstart", Json::Object({{"inactivePlayerId", accused.Id}}));
    return isle.Ballots.emplace_back(
        Ballot{accused.Id, world.Now + world.Hours(world.Rules.Number("voteForKickDurationHours"))});
}

/// More than half of the other players must agree.
Reply VoteKick(World& world) {
    Isle* const isle = world.IsleOf(world.Me());
    if (!isle) {
        return IsleDocument(world);
    }
    const Json body = world.Asked.Body();
    Player& accused = world.PlayerOf(body.At("playerProfileId").AsString());
    Require(accused.Books.IslandId == isle->Id && isle->ConfigId != world.Rules.TutorialIslandId(), ECode::NotOnIsland);
    Require((world.Now - accused.Books.LastSeen).TotalHours() > world.Rules.Number("firstInactivityStageAfterHours"),
            ECode::PlayerNotInactive);

    Ballot& ballot = BallotOn(world, *isle, accused);
    ballot.Votes[world.Me().Id] = body.At("kick").AsBool();
    CountVotes(world, *isle, accused.Id);
    return IsleDocument(world);
}

} // namespace

SERVER_ROUTES(routes) {
    routes.Get("/islands/hasJoined", InWorld(HasJoined));
    routes.Get("/islands/my", InWorld(MyIsland));
    routes.Post("/islands/updateMyIslandAndMyProfile", InWorld(ProfileAndIsle));
    routes.Get("/islands/{islandId}/lastUpdate", InWorld(LastUpdate));
    routes.Get("/islands/{islandId}/events/{count}/{page}", InWorld(EventPage));

    routes.Post("/islands/createJoin/v2/{configId}", InWorld(CreateAndJoin));
    routes.Post("/islands/findAndReserve/{configId}", InWorld(FindAndReserve));
    routes.Post("/islands/{islandId}/findAndReserve",
                InWorld([](World& world) { return Reserve(world, ForeignIsle(world)); }));
    routes.Post("/islands/{islandId}/clearReservation", InWorld(ClearReservation));
    routes.Post("/islands/{islandId}/join/v2", InWorld(JoinReserved));
    routes.Post("/islands/leave", InWorld(LeaveIsland));
    routes.Post("/islands/finish/v2", InWorld(Finish));

    routes.Post("/playerProfiles/inviteFriendsToIsland", InWorld(InviteFriends));
    routes.Get("/playerProfiles/friendInvitesToIsland", InWorld(ListInvitations));
    routes.Post("/playerProfiles/acceptInviteToIsland/{islandId}", InWorld(AcceptInvitation));
    routes.Post("/islands/messagePing/{objectId}/{messageId}", InWorld(SendPing));
    routes.Post("/islands/votekick", InWorld(VoteKick));
}

} // namespace Server
