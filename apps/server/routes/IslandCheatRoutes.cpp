// Development requests that change the caller's island directly.

#include "server/world/Documents.h"
#include "server/world/Fights.h"
#include "server/world/Hordes.h"
#include "server/world/Marches.h"
#include "server/world/Membership.h"

namespace Server {
namespace {

// Registers development POST routes that change an island on the spot, without the play that would
// normally lead there. OnOwnIsle picks the island, the one the path names or else the caller's
// own, runs the change and answers with the island document. OnHordes builds on it and repeats a
// change for one horde or for all of them. Finishing and winning bypass both wrappers, because
// they answer with the profile as well as the island.
constexpr int AllStars = 3;

/// A route that changes the island, and answers with it.
Routes::Handler OnOwnIsle(std::function<void(World&, Isle&)> change) {
    return InWorld([change = std::move(change)](World& world) {
        change(world, world.Asked.Segments.contains("islandId") ? world.AskedIsle() : world.MyIsle());
        return IsleDocument(world);
    });
}

// The reference points into the island's own list of hordes, so it must not be used after hordes
// are added or removed.
Horde& AskedHorde(World& world, Isle& isle) {
    return RequireBy(isle.Hordes, &Horde::Id, world.Segment("hordeId"), ECode::HordeNotFound);
}

/// A route that changes the horde that it names or, if it names none, all of them.
Routes::Handler OnHordes(std::function<void(World&, Isle&, Horde&)> change) {
    return OnOwnIsle([change = std::move(change)](World& world, Isle& isle) {
        const bool namesOne = world.Asked.Segments.contains("hordeId");
        // A named horde becomes a span of one, so both cases share the loop. The span is fixed
        // before the first change, which therefore must not add or remove hordes.
        for (Horde& horde : namesOne ? std::span(&AskedHorde(world, isle), 1) : std::span(isle.Hordes)) {
            change(world, isle, horde);
        }
    });
}

Reply FinishAtOnce(World& world) {
    world.AskedIsle();
    world.Me().GoalProgress = 1;
    FinishIsle(world);
    return ProfileAndIsle(world);
}

Reply WinAtOnce(World& world) {
    Isle& isle = world.MyIsle();
    Horde& horde = AskedHorde(world, isle);
    // Booked as a three-star win with no kills. The booking reads the horde's mission, level and
    // prize, so it comes before BeatHorde takes the same horde.
    BookWin(world, Json::Object({{"killedZombies", 0}, {"starRating", AllStars}}), world.Rules.Mission(horde.MissionId),
            horde.Level, horde.Prize);
    BeatHorde(world, isle, horde);
    return ProfileAndIsle(world);
}

void MoveToCamp(World& world, Isle& isle, Horde& horde) {
    // Two routes share this: lureHorde names the player whose camp is besieged, and
    // moveHordeToOwnCamp leaves the player out, which selects the caller. A player without a camp
    // on the island is refused with NotOnIsland.
    const bool namesPlayer = world.Asked.Segments.contains("playerId");
    const std::string& playerId = namesPlayer ? world.Segment("playerId") : world.Me().Id;
    Besiege(world, isle, horde, RequireBy(isle.Camps, &CampSite::PlayerId, playerId, ECode::NotOnIsland), world.Now);
}

// Starts and finishes the mutation in one request, whereas the startLevelUp routes stop after the
// start.
void Mutate(World& world, Isle& isle, Horde& horde) {
    StartMutation(world, isle, horde);
    FinishMutation(world, isle, horde);
}

void SpawnOfType(World& world, Isle& isle) {
    const int level = world.Asked.Segments.contains("level") ? world.NumberSegment("level") : 0;
    // Only the exact text "SideMission" asks for a side mission; any other type counts as not one.
    Require(SpawnAny(world, isle, world.Segment("type") == "SideMission", level), ECode::HordeNotAvailable);
}

void SpawnMission(World& world, Isle& isle) {
    Require(Spawn(world, isle, world.Segment("missionId")), ECode::HordeNotAvailable);
}

void SetDay(World& world, Isle& isle) {
    constexpr int LastDay = 10'000;
    const int day = std::clamp(world.Asked.Body().At("islandLevel").AsInt(), 1, LastDay);
    // The exchange stores the new day and yields the old one, so the books gain the difference:
    // from day 5 to 12 adds 7, from 12 back to 3 subtracts 9.
    isle.Books.SkippedDays += day - std::exchange(isle.Day, day);
}

/// The players keep their camps and their progress.
void ResetHordes(World& world, Isle& isle) {
    isle.Hordes.clear();
    isle.Invasions.clear();
    isle.Books.SpawnCounts.clear();
    isle.Books.WonMissionIds.clear();
    // Both spawn times go back to the earliest moment before SpawnDueHordes runs, so that no
    // recent spawn holds the new hordes back.
    isle.Books.LastHordeSpawn = isle.Books.LastSideMissionSpawn = DateTime::MinValue();
    SpawnDueHordes(world, isle);
}

void AddIslandCheats(Routes& routes) {
    const auto path = [](const char* rest) { return std::string("/islands/{islandId}/") + rest; };
    routes.Post(path("instantFinishIsland/v2"), InWorld(FinishAtOnce));
    routes.Post("/islands/cheats/instantlyWinAgainstHorde/{hordeId}", InWorld(WinAtOnce));
    routes.Post(path("reset"), OnOwnIsle(ResetHordes));
    routes.Post(path("setIslandLevel"), OnOwnIsle(SetDay));

    routes.Post(path("deleteMissions"), OnOwnIsle([](World&, Isle& isle) { isle.Hordes.clear(); }));
    routes.Post(path("{missionId}/spawnMission"), OnOwnIsle(SpawnMission));
    routes.Post(path("spawnMission/{type}"), OnOwnIsle(SpawnOfType));
    routes.Post(path("spawnMission/{type}/{level}"), OnOwnIsle(SpawnOfType));
    // These two paths carry no islandId, so they act on the caller's own island.
    routes.Post("/eventHordes/spawn", OnOwnIsle(SpawnInvasion));
    routes.Post("/eventHordes/clear", OnOwnIsle([](World&, Isle& isle) { isle.Invasions.clear(); }));

    routes.Post(path("lureHorde/{hordeId}/{playerId}"), OnHordes(MoveToCamp));
    routes.Post(path("moveHordeToOwnCamp/{hordeId}"), OnHordes(MoveToCamp));
    routes.Post(path("hordes/{hordeId}/startLevelUp"), OnHordes(StartMutation));
    // Without a hordeId in the path, OnHordes applies the change to every horde.
    routes.Post(path("hordes/startLevelUpAll"), OnHordes(StartMutation));
    routes.Post(path("hordes/{hordeId}/levelUp"), OnHordes(Mutate));
    routes.Post(path("hordes/levelUpAll"), OnHordes(Mutate));
}

} // namespace

SERVER_ROUTES(routes) {
    routes.AddForDevelopment(AddIslandCheats);
}

} // namespace Server
