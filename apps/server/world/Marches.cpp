#include "server/world/Marches.h"

#include "server/world/Hordes.h"
#include "server/world/Inventory.h"

namespace Server {
namespace {

using Way = std::vector<std::string>;

/// By horde level.
constexpr std::array<std::string_view, Horde::BossLevel> RaidFactorNames = {
    "level1HordeRaidFactor", "level2HordeRaidFactor", "level3HordeRaidFactor", "bossHordeRaidFactor"};

/// The locations after `start` up to the camp that is the fewest roads away; empty when no road leads to one.
Way WayToNearestCamp(const Json& roads, const Isle& isle, const std::string& start) {
    std::deque<Way> open = {{start}};
    std::set<std::string> seen = {start};
    for (; !open.empty(); open.pop_front()) {
        const Way& way = open.front();
        if (FindBy(isle.Camps, &CampSite::LocationId, way.back())) {
            return {way.begin() + 1, way.end()};
        }
        for (const Json& road : ListOf(roads)) {
            const std::string& first = road.At("idLocationA").AsString();
            const std::string& second = road.At("idLocationB").AsString();
            const std::string& next = first == way.back() ? second : first;
            if ((first == way.back() || second == way.back()) && seen.insert(next).second) {
                open.emplace_back(way).push_back(next);
            }
        }
    }
    return {};
}

/// False when the horde stays where it is for now.
bool SetOut(World& world, const Isle& isle, Horde& horde) {
    const Design& rules = world.Rules;
    const DateTime departure = horde.ArrivalTime + world.Hours(rules.Number("hordeIdleHours"));
    if (departure > world.Now) {
        return false;
    }
    const Way way = WayToNearestCamp(rules.Island(isle.ConfigId).At("roads"), isle, horde.LocationId);
    if (way.empty()) {
        return false;
    }
    horde.DestinationId = way.front();
    horde.Path.assign(way.begin() + 1, way.end());
    horde.TargetCampLocationId = way.back();
    horde.ArrivalTime =
        departure + world.Hours(rules.Number("roadDuration") / rules.Number("hordeSpeedMultiplier" + horde.Speed));
    return true;
}

void Walk(World& world, Isle& isle, Horde& horde) {
    while ((horde.IsWalking() || SetOut(world, isle, horde)) && horde.ArrivalTime <= world.Now) {
        horde.LocationId = std::exchange(horde.DestinationId, {});
        if (const CampSite* const camp = BesiegedCamp(isle, horde)) {
            Besiege(world, isle, horde, *camp, horde.ArrivalTime);
        }
    }
}

Json Plunder(World& world, Player& victim, int hordeLevel) {
    const Design& rules = world.Rules;
    Inventory inventory(world, victim);
    Json results = Json::Array();
    const auto take = [&](const std::string& configId, int amount) {
        inventory.Add(configId, -amount);
        if (amount > 0) {
            results.Add(Json::Object({{"configId", configId}, {"amount", amount}}));
        }
    };
    for (const Json& resource : ListOf(rules.Global("raidableResourcesConfigIds"))) {
        const double share = rules.Number(RaidFactorNames.at(hordeLevel - 1));
        take(resource.AsString(), static_cast<int>(share * inventory.Amount(resource.AsString())));
    }
    const int killed = std::min(inventory.Amount(rules.Survivors()),
                                rules.Int("killSurvivorLevel" + std::to_string(hordeLevel) + "Horde"));
    take(rules.Survivors(), killed);
    victim.StolenSurvivors += killed;
    return results;
}

/// False while the horde is still on its way, or waiting.
bool Raid(World& world, Isle& isle, const Horde& horde) {
    CampSite* const camp = BesiegedCamp(isle, horde);
    if (!camp || world.Now < std::max(horde.ArrivalTime, camp->RaidBlockedUntil) +
                                 world.Hours(world.Rules.Number("hordeRaidHours"))) {
        return false;
    }
    camp->RaidBlockedUntil = world.Now + world.Hours(world.Rules.Number("raidProtectionHours"));
    const Json results = Plunder(world, world.PlayerOf(camp->PlayerId), horde.Level);
    world.Announce(isle, "PlayerCampRaidEvent", "Raid", EventAbout(horde, camp->PlayerId).Set("raidResults", results));
    return true;
}

} // namespace

void March(World& world, Isle& isle) {
    for (auto horde = isle.Hordes.begin(); horde != isle.Hordes.end();) {
        const Json& mission = world.Rules.Mission(horde->MissionId);
        const bool isRoaming = !horde->IsLured() && mission.At("missionType") == Json("Camp");
        if (isRoaming && mission.At("isMoving").AsBool()) {
            Walk(world, isle, *horde);
        }
        const bool hasRaided = isRoaming && mission.At("isRaiding").AsBool() && Raid(world, isle, *horde);
        horde = hasRaided ? isle.Hordes.erase(horde) : std::next(horde);
    }
}

void Besiege(World& world, Isle& isle, Horde& horde, const CampSite& camp, DateTime arrival) {
    horde.LocationId = horde.TargetCampLocationId = camp.LocationId;
    horde.DestinationId.clear();
    horde.Path.clear();
    horde.ArrivalTime = arrival;
    world.Announce(isle, "HordeRelatedIslandEvent", "StartRaiding", EventAbout(horde, camp.PlayerId));
}

CampSite* BesiegedCamp(Isle& isle, const Horde& horde) {
    return horde.IsWalking() ? nullptr : FindBy(isle.Camps, &CampSite::LocationId, horde.LocationId);
}

} // namespace Server
