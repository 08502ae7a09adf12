/*
 * Moves players onto and off islands and keeps up what depends on who lives there: camps, camp
 * levels, progress towards the goal, pinned messages and votes. A new island first gets its
 * players without an account; joining then claims a place, resets the player's standing, builds
 * the camp and recomputes progress. Rescued survivors are added to both the player's and the
 * island's count, from which levels and progress follow. Leaving, whether by choice, by vote or
 * after finishing, takes one path that can delete the island, so no reference to it may be used
 * afterwards.
 */
#include "server/world/Membership.h"

#include "server/world/Hordes.h"
#include "server/world/Inventory.h"
#include "server/world/Marches.h"

namespace Server {
namespace {

constexpr int BestRating = 3;
/// Pings on hordes that are gone stay until they expire; this is far more than the hordes and camps of an island and
/// its players' one ping on each.
constexpr int MaxPingsPerIsland = 100;

/// Empty when the tutorial names no location for it.
std::string TutorialLocation(const Design& rules, std::string_view target) {
    const auto targetOf = [](const Json& entry) { return entry.At("Target").AsString(); };
    const Json* const entry = FindBy(rules.At("tutorial").At("islandTargets").Items(), targetOf, target);
    return entry ? TextOf(entry->At("LocationId")) : "";
}

// Derived from the island's id, so that Leave and RecordConquest can recognise the neighbour
// without a stored link.
std::string NeighbourId(const Isle& isle) {
    return "neighbour-of-" + isle.Id;
}

/// The tutorial's second camp belongs to a player without an account.
void SettleNeighbour(World& world, Isle& isle) {
    // Without a location in the rules, neither the player nor the camp is made.
    if (const std::string locationId = TutorialLocation(world.Rules, "FakeNPCCamp"); !locationId.empty()) {
        Player& neighbour = world.Players.emplace_back();
        neighbour.Id = NeighbourId(isle);
        neighbour.Name = TextOf(world.Rules.At("tutorial").At("fakeNPCName"));
        neighbour.Books.IslandId = isle.Id;
        neighbour.Books.LastSeen = world.Now;
        isle.Camps.push_back({world.NewId("camp"), locationId, neighbour.Id});
    }
}

/// The players who already live on a new island, by name.
const std::array<std::string_view, 4> ResidentNames{"Maren", "Osk", "Tilde", "Brannock"};

std::vector<std::string> FreeCampLocations(const World& world, const Isle& isle);
void PitchCamp(World& world, Player& player, const Json& design);

/// A new island is not empty: residents without an account hold every camp spot but the one that the joining player
/// takes.
void SettleResidents(World& world, Isle& isle) {
    const std::vector<std::string> free = FreeCampLocations(world, isle);
    // The first free spot is kept for the joining player, as ChooseCampLocation takes that one
    // outside the tutorial. With 4 free spots, 3 residents take the spots at index 1 to 3; with 6,
    // the four names fill index 1 to 4 and two spots stay open. The test for an empty list keeps
    // the unsigned subtraction from wrapping round.
    const std::size_t residents = std::min(free.size() > 0 ? free.size() - 1 : 0, ResidentNames.size());
    for (std::size_t index = 0; index < residents; ++index) {
        Player& resident = world.Players.emplace_back();
        // IsResident knows residents by the start of this id, so the two must change together. The
        // island's id at the end keeps residents of different islands apart.
        resident.Id = "resident-" + std::to_string(index + 1) + "-of-" + isle.Id;
        resident.Name = std::string(ResidentNames[index]);
        resident.Books.IslandId = isle.Id;
        resident.Books.LastSeen = world.Now;
        PitchCamp(world, resident, world.Rules.Island(isle.ConfigId));
        isle.Camps.push_back({world.NewId("camp"), free[index + 1], resident.Id});
        world.Announce(isle, "PlayerRelatedIslandEvent", "Join",
                       Json::Object({{"playerProfileId", resident.Id}, {"locationId", free[index + 1]}}));
    }
}

/// An awake resident keeps one message pinned to a horde, a side mission or another camp.
void PinMessage(World& world, Isle& isle, const Player& resident, Random& dice) {
    // While an earlier message of this resident is still on the island, no new one is pinned.
    if (FindBy(isle.Pings, &Ping::SenderId, resident.Id)) {
        return;
    }
    std::vector<std::string> objectIds;
    for (const Horde& horde : isle.Hordes) {
        objectIds.push_back(horde.Id);
    }
    for (const CampSite& camp : isle.Camps) {
        if (camp.PlayerId != resident.Id) {
            objectIds.push_back(camp.Id);
        }
    }
    if (objectIds.empty()) {
        return;
    }
    // Hordes and the camps of others have the same chance each. The kind of object chosen then
    // decides which messages are on offer.
    const std::string& objectId = objectIds[static_cast<std::size_t>(dice.Next(static_cast<int>(objectIds.size())))];
    const Json::ItemList& messages = ListOf(MessageOptions(world, isle, objectId));
    if (messages.empty()) {
        return;
    }
    const Json& message = messages[static_cast<std::size_t>(dice.Next(static_cast<int>(messages.size())))];
    Pin(world, isle, message.AsString(), objectId, resident.Id);
}

std::vector<std::string> FreeCampLocations(const World& world, const Isle& isle) {
    std::vector<std::string> locations = LocationsOfType(world.Rules.Island(isle.ConfigId), "PlayerCamp");
    // Erasing keeps the order of the rest. Both SettleResidents and ChooseCampLocation count on
    // the first entry being the same spot.
    std::erase_if(locations, [&](const std::string& id) { return FindBy(isle.Camps, &CampSite::LocationId, id); });
    return locations;
}

std::string ChooseCampLocation(const World& world, const Isle& isle) {
    const std::vector<std::string> locations = FreeCampLocations(world, isle);
    const std::string scripted = IsTutorialIsle(world, isle) ? TutorialLocation(world.Rules, "PlayerCamp") : "";
    // The scripted spot wins only while it is free. At least one location must be free, or at(0)
    // throws; Join checks this beforehand.
    return Contains(locations, scripted) ? scripted : locations.at(0);
}

void PitchCamp(World& world, Player& player, const Json& design) {
    Inventory inventory(world, player);
    for (const std::string& layoutId : CampLayoutsOf(design)) {
        // Only the layouts that this island uses are cleared and rebuilt; pieces in other layouts
        // stay. A boost running on a cleared piece is lost with it.
        std::erase_if(player.Camp, [&](const CampPiece& piece) { return piece.LayoutId == layoutId; });
        for (const Json& trap : ListOf(design.At("starterTraps"))) {
            const std::string& configId = trap.At("configId").AsString();
            // The level is the highest of 1, the design's level and the level the player owns: a
            // starter trap of level 2 stands at 5 for a player whose item has level 5.
            player.Camp.push_back({.Id = world.NewId("piece"),
                                   .ConfigId = configId,
                                   .LayoutId = layoutId,
                                   .Place = FromWire<Placement>(trap.At("placement")),
                                   .Level = std::max({1, trap.At("level").AsInt(), inventory.Level(configId)})});
        }
    }
    // Adding the difference sets the stock to the start amount instead of raising it: with 800
    // held and a start amount of 500, the change is -300. A start amount of 0 leaves the metal as
    // it is.
    if (const int metal = design.At("startAmountMetal").AsInt(); metal > 0) {
        inventory.Add(world.Rules.Metal(), metal - inventory.Amount(world.Rules.Metal()));
    }
    // Held at none rather than left out, so that the camp's count of survivors is known to whoever looks.
    inventory.Of(world.Rules.Survivors()).Amount = 0;
}

// Standings are kept by the island's design, not by the single island, so a second visit to the
// same design finds the old entry. Join overwrites it for that reason.
Standing& StandingOn(Player& player, const Isle& isle) {
    Standing* const known = FindBy(player.Standings, &Standing::IslandConfigId, isle.ConfigId);
    return known ? *known : player.Standings.emplace_back(Standing{isle.ConfigId});
}

// The camp level must be at least 1 on entry, since the stage left behind is looked up at level -
// 1. Levels only rise, several in one call if need be. With stages that need 0, 10 and 30
// survivors, a player of level 1 with 35 gets the rewards of stages 0 and 1 and stops at level 3.
// The rewards are put on the player's books, not granted here.
void RaiseCampLevel(World& world, Player& player, const Json& stages, int survivors) {
    // Stage n, counted from 0, is that of camp level n + 1; its rewards are earned by rising from it to the next level,
    // as the camp-level track shows them on the notch of that next level.
    while (player.CampLevel < static_cast<int>(stages.Size()) &&
           survivors >= stages.At(player.CampLevel).At("survivorsNeeded").AsInt()) {
        const Json& left = stages.At(player.CampLevel - 1);
        if (auto rewards = FromWire<Rewards>(left.At("campLevelRewards")); !rewards.empty()) {
            player.Books.CampLevelRewards.push_back({world.NewId("reward"), player.Id, std::move(rewards)});
        }
        ++player.CampLevel;
    }
}

void UpdateProgress(World& world, Isle& isle) {
    const Json& design = world.Rules.Island(isle.ConfigId);
    const auto shareOfGoal = [&](int survivors) {
        // The divisor is at least 1, so a goal of 0 or none cannot divide by zero. With a goal of
        // 200, 50 survivors give 0.25, and 200 or more give 1.
        return std::min(1.0f,
                        static_cast<float>(survivors) / std::max(1.0f, design.At("rescueSurvivorsGoal").AsFloat()));
    };
    const bool isShared = design.At("goalType") == Json("Shared");
    isle.Progress = 0;
    for (const CampSite& camp : isle.Camps) {
        Player& player = world.PlayerOf(camp.PlayerId);
        Standing& standing = StandingOn(player, isle);
        // A shared goal measures every camp by the island's total, any other goal by what each
        // player has rescued.
        const int survivors = isShared ? isle.Books.RescuedSurvivors : standing.RescuedSurvivors;
        RaiseCampLevel(world, player, design.At("spawnConfigs"), survivors);
        standing.CampLevel = player.CampLevel;
        player.GoalProgress = shareOfGoal(survivors);
        // The island stands as far along as its most advanced camp.
        isle.Progress = std::max(isle.Progress, player.GoalProgress);
    }
}

/// A star is lost for each time limit that has passed.
int RatingOf(const World& world, const Isle& isle) {
    int rating = BestRating;
    for (const char* const limitName : {"threeStarMaxPlayTimeHours", "twoStarMaxPlayTimeHours"}) {
        const double limit = world.Rules.Island(isle.ConfigId).At(limitName).AsDouble();
        // A limit of 0 or less takes no star. With limits of 24 and 48 hours, an island 30 hours
        // old is rated 2 and one 50 hours old 1, which is the lowest possible.
        rating -= limit > 0 && world.Now - isle.CreatedAt > world.Hours(limit) ? 1 : 0;
    }
    return rating;
}

// There is one record for each island design: a repeat overwrites the rating, the time and the
// other players, while the best rating is kept. It must run before Leave, which may delete the
// island whose camps are read here.
void RecordConquest(const World& world, Player& player, const Isle& isle) {
    Conquest* const known = FindBy(player.Conquests, &Conquest::IslandConfigId, isle.ConfigId);
    Conquest& conquest = known ? *known : player.Conquests.emplace_back(Conquest{isle.ConfigId});
    conquest.Rating = RatingOf(world, isle);
    conquest.BestRating = std::max(conquest.BestRating, conquest.Rating);
    conquest.FinishedAt = world.Now;
    conquest.OtherPlayers.clear();
    for (const CampSite& camp : isle.Camps) {
        // Residents are listed among the other players; the tutorial's neighbour is not.
        if (camp.PlayerId != player.Id && camp.PlayerId != NeighbourId(isle)) {
            conquest.OtherPlayers.push_back(camp.PlayerId);
        }
    }
}

} // namespace

void Pin(World& world, Isle& isle, const std::string& messageId, const std::string& objectId,
         const std::string& senderId) {
    if (std::ssize(isle.Pings) >= MaxPingsPerIsland) {
        // New pings go to the back, so the oldest are at the front. From a full list of 100 one is
        // erased, leaving 99 and room for the new one.
        isle.Pings.erase(isle.Pings.begin(), isle.Pings.end() - (MaxPingsPerIsland - 1));
    }
    isle.Pings.push_back({world.NewId("ping"), messageId, objectId, senderId, world.Now,
                          world.Now + world.Hours(world.Rules.Number("messagePingHoursUntilRemove"))});
}

const Json& MessageOptions(const World& world, const Isle& isle, const std::string& objectId) {
    const Json& options = world.Rules.At("messageOptions");
    if (const Horde* const horde = FindBy(isle.Hordes, &Horde::Id, objectId)) {
        // A side mission is tested first, so its horde gets the side mission's messages even at
        // boss level.
        if (world.Rules.Mission(horde->MissionId).At("isSideMission").AsBool()) {
            return options.At("SideMission");
        }
        return options.At(horde->Level >= Horde::BossLevel ? "Boss" : "Horde");
    }
    if (FindBy(isle.Camps, &CampSite::Id, objectId)) {
        return options.At("PlayerCamp");
    }
    // The function returns a reference, so the empty list for an unknown object has to outlive the
    // call.
    static const Json none = Json::Array();
    return none;
}

bool IsResident(const Player& player) {
    return player.Id.starts_with("resident-");
}

void StirResidents(World& world, Isle& isle) {
    std::vector<Player*> residents;
    for (const CampSite& camp : isle.Camps) {
        if (Player& player = world.PlayerOf(camp.PlayerId); IsResident(player)) {
            residents.push_back(&player);
        }
    }
    if (residents.empty()) {
        return;
    }
    // Of two or more, the last to settle has stopped coming by, so that the others may vote them off.
    if (residents.size() > 1) {
        // The camps are in the order of settling, so the last entry is the last to settle. It is
        // neither marked as seen nor votes or pins; a lone resident stays active.
        residents.pop_back();
    }
    Random dice = world.NewDice();
    for (Player* const resident : residents) {
        resident->Books.LastSeen = world.Now;
        PinMessage(world, isle, *resident, dice);
    }
    std::vector<std::string> accusedIds;
    for (Ballot& ballot : isle.Ballots) {
        for (const Player* const resident : residents) {
            // Residents do not vote on themselves and do not change a vote already cast. Each new
            // vote is an aye or a nay by a draw of one in two.
            if (resident->Id != ballot.PlayerId && !ballot.Votes.contains(resident->Id)) {
                ballot.Votes[resident->Id] = dice.Next(2) == 0;
            }
        }
        // The ids are copied and counted after the loop, because a vote that succeeds makes Leave
        // erase from the very list that is walked here.
        accusedIds.push_back(ballot.PlayerId);
    }
    for (const std::string& accusedId : accusedIds) {
        CountVotes(world, isle, accusedId);
    }
}

bool CountVotes(World& world, Isle& isle, const std::string& accusedId) {
    const Ballot* const ballot = FindBy(isle.Ballots, &Ballot::PlayerId, accusedId);
    if (!ballot) {
        return false;
    }
    const auto ayes = std::ranges::count_if(ballot->Votes, [](const auto& vote) { return vote.second; });
    // More than half of the camps other than the accused's must say aye. With 5 camps there are 4
    // others: 2 ayes are not enough, 3 are.
    if (2 * ayes <= std::ssize(isle.Camps) - 1) {
        return false;
    }
    // Leave erases the ballot, so the pointer to it is dead from here on.
    Leave(world, world.PlayerOf(accusedId), "Kicked");
    return true;
}

Isle& CreateIsle(World& world, const std::string& configId) {
    Isle& isle = world.Isles.emplace_back();
    // The id and the design must be set before anyone settles: the ids of neighbour and residents
    // are built from the one, and the camp spots come from the other. The player for whom the
    // island is made is added later by Join.
    isle.Id = world.NewId("island");
    isle.ConfigId = configId;
    isle.CreatedAt = isle.Books.LastInvasion = world.Now;
    if (IsTutorialIsle(world, isle)) {
        SettleNeighbour(world, isle);
    } else {
        SettleResidents(world, isle);
    }
    return isle;
}

int FreePlaces(const World& world, const Isle& isle) {
    const auto places = std::ssize(LocationsOfType(world.Rules.Island(isle.ConfigId), "PlayerCamp"));
    // A camp on a location outside the list of camp spots still uses up a place: with 4 spots and
    // one such camp, 3 places are left although 4 spots are free. The upper bound makes sure that
    // a place counted here has a spot to go with it.
    return static_cast<int>(
        std::clamp<std::ptrdiff_t>(places - std::ssize(isle.Camps), 0, std::ssize(FreeCampLocations(world, isle))));
}

bool IsPlaceLeftFor(const World& world, const Isle& isle, const Player& player) {
    // A reservation that has run out, or that is the player's own, holds nothing back. With 2 free
    // places and 2 valid reservations, an outsider is refused and a holder of one of them gets in.
    const auto heldByOthers = std::ranges::count_if(isle.Reservations, [&](const auto& reservation) {
        return reservation.first != player.Id && world.Now < reservation.second;
    });
    return FreePlaces(world, isle) > heldByOthers;
}

void Join(World& world, Player& player, Isle& isle) {
    Require(FreePlaces(world, isle) > 0, ECode::NoFreeCampSlot);
    // Joining anywhere gives up the player's reservations on all islands.
    for (Isle& each : world.IslesWith(Lookups::ReservedFor(player.Id))) {
        each.Reservations.erase(player.Id);
    }
    std::erase_if(isle.Invitations, [&](const Invitation& invitation) { return invitation.GuestId == player.Id; });
    isle.Camps.push_back({world.NewId("camp"), ChooseCampLocation(world, isle), player.Id});

    player.Books.IslandId = isle.Id;
    // Level, standing and camp are reset before progress is computed, so that survivors from an
    // earlier visit do not count. With a shared goal, UpdateProgress may then raise the newcomer
    // at once to the level that the island's total allows.
    player.CampLevel = 1;
    player.StolenSurvivors = 0;
    StandingOn(player, isle) = {isle.ConfigId};
    PitchCamp(world, player, world.Rules.Island(isle.ConfigId));
    UpdateProgress(world, isle);
    world.Announce(isle, "PlayerRelatedIslandEvent", "Join",
                   Json::Object({{"playerProfileId", player.Id}, {"locationId", isle.Camps.back().LocationId}}));
    SpawnDueHordes(world, isle);
}

void Leave(World& world, Player& player, std::string_view eventType) {
    Isle* const found = world.FindIsle(player.Books.IslandId);
    Require(found != nullptr, ECode::NotOnIsland);
    Isle& isle = *found;
    // Only the tie to the island is cut. The player's standings and conquests stay, and CampLevel
    // keeps its value until the next Join.
    player.Books.IslandId.clear();
    player.GoalProgress = 0;

    std::erase_if(isle.Camps, [&](const CampSite& camp) { return camp.PlayerId == player.Id; });
    std::erase_if(isle.Ballots, [&](const Ballot& ballot) { return ballot.PlayerId == player.Id; });
    for (Horde& horde : isle.Hordes) {
        // Hordes that the player was holding are released, so that their own timers run on from
        // now.
        if (horde.AttackerId == player.Id) {
            LetGo(world, isle, horde, world.Now);
        }
    }
    world.Announce(isle, "PlayerRelatedIslandEvent", eventType, Json::Object({{"playerProfileId", player.Id}}));

    if (isle.Camps.empty() || IsTutorialIsle(world, isle)) {
        // The neighbour lives only as long as the island, and has to be found first, because the
        // id is built from the island's.
        if (const Player* const neighbour = world.FindPlayer(NeighbourId(isle))) {
            world.Players.remove_if([&](const Player& other) { return &other == neighbour; });
        }
        // Comparing addresses removes exactly this island. The reference `isle` is dead
        // afterwards.
        world.Isles.remove_if([&](const Isle& other) { return &other == &isle; });
    }
}

void CountRescued(World& world, Player& player, int survivors) {
    if (Isle* const isle = world.IsleOf(player)) {
        // Both counts rise whatever the goal type; UpdateProgress picks the one that matters.
        // Survivors rescued by a player without an island are not counted.
        StandingOn(player, *isle).RescuedSurvivors += survivors;
        isle->Books.RescuedSurvivors += survivors;
        UpdateProgress(world, *isle);
    }
}

void FinishIsle(World& world) {
    const Isle& isle = world.MyIsle();
    // Progress is capped at exactly 1, so this holds once the goal is reached. Leave sets it back
    // to 0, which is why the check, the rewards and the record all come before it.
    Require(world.Me().GoalProgress >= 1, ECode::InvalidRequest);
    Inventory(world).Grant(FromWire<Rewards>(world.Rules.Island(isle.ConfigId).At("threeStarRewards")));
    RecordConquest(world, world.Me(), isle);
    Leave(world, world.Me());
}

std::vector<std::string> CampLayoutsOf(const Json& islandDesign) {
    std::vector<std::string> layouts;
    for (const Json& stage : ListOf(islandDesign.At("spawnConfigs"))) {
        for (const Json& mission : ListOf(stage.At("missions"))) {
            // A scene that several missions share is listed once, in the order of first
            // appearance, so PitchCamp builds each layout once. Scenes used only by side missions
            // get no camp.
            if (const std::string scene = TextOf(mission.At("scene"));
                !mission.At("isSideMission").AsBool() && !Contains(layouts, scene)) {
                layouts.push_back(scene);
            }
        }
    }
    return layouts;
}

} // namespace Server
