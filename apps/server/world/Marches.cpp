#include "server/world/Marches.h"

#include "engine/time/Clock.h"
#include "server/world/Hordes.h"
#include "server/world/Inventory.h"

namespace Server {
namespace {

using Way = std::vector<std::string>;

/// By horde level.
constexpr std::array<std::string_view, Horde::BossLevel> RaidFactorNames = {
    "level1HordeRaidFactor", "level2HordeRaidFactor", "level3HordeRaidFactor", "bossHordeRaidFactor"};

constexpr double HoursPerDay = 24;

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

/// Only the hordes of camp missions that nobody has lured go their own way.
bool IsRoaming(const World& world, const Horde& horde) {
    return !horde.IsLured() && world.Rules.Mission(horde.MissionId).At("missionType") == Json("Camp");
}

bool IsMoving(const World& world, const Horde& horde) {
    return IsRoaming(world, horde) && world.Rules.Mission(horde.MissionId).At("isMoving").AsBool();
}

bool IsRaiding(const World& world, const Horde& horde) {
    return IsRoaming(world, horde) && world.Rules.Mission(horde.MissionId).At("isRaiding").AsBool();
}

/// When a horde that stands sets out.
DateTime Departure(const World& world, const Horde& horde) {
    return WholeSecondFrom(horde.ArrivalTime + world.Hours(world.Rules.Number("hordeIdleHours")));
}

/// The first moment from `due` on that lies outside the night in which no camp is raided. The night's hours are
/// hours of the day on the clock of the machine that runs the server, in its time zone: where the game runs the server
/// on the device, that is the player's own. They do not pass faster with the game's speed. A night of the whole day
/// keeps every camp safe.
DateTime AfterNight(const World& world, DateTime due) {
    const auto hourOfDay = [&](std::string_view name) {
        return std::clamp(world.Rules.Number(name), 0.0, HoursPerDay);
    };
    const double start = hourOfDay("nightRaidProtectionStartHourOfDay");
    const double end = hourOfDay("nightRaidProtectionEndHourOfDay");
    const double length = end >= start ? end - start : end + HoursPerDay - start;
    if (length >= HoursPerDay) {
        return DateTime::MaxValue();
    }
    const TimeSpan offset = Clock::ZoneOffsetAt(due);
    const DateTime local = due + offset;
    DateTime nightStart = local.Date() + TimeSpan::FromHours(start);
    if (nightStart > local) {
        nightStart -= TimeSpan::FromDays(1);
    }
    const DateTime nightEnd = nightStart + TimeSpan::FromHours(length);
    if (local >= nightEnd) {
        return due;
    }
    // The zone's offset at the night's end, which summer time can change in the night.
    return WholeSecondFrom(nightEnd - Clock::ZoneOffsetAt(nightEnd - offset));
}

/// When the horde raids the camp where it stands: the raid's hours after its arrival or after the end of the camp's
/// block, whichever is later, and after the night if that moment falls in it.
DateTime RaidMoment(const World& world, const Horde& horde, const CampSite& camp) {
    const DateTime since = std::max(horde.ArrivalTime, camp.RaidBlockedUntil);
    return AfterNight(world, WholeSecondFrom(since + world.Hours(world.Rules.Number("hordeRaidHours"))));
}

/// The way on from where the horde stands; empty when it stays there.
Way WayOn(World& world, const Isle& isle, const Horde& horde) {
    return WayToNearestCamp(world.Rules.Island(isle.ConfigId).At("roads"), isle, horde.LocationId);
}

/// False when the horde stays where it is until after `at`.
bool SetOut(World& world, const Isle& isle, Horde& horde, DateTime at) {
    const Design& rules = world.Rules;
    const DateTime departure = Departure(world, horde);
    if (departure > at) {
        return false;
    }
    const Way way = WayOn(world, isle, horde);
    if (way.empty()) {
        return false;
    }
    horde.DestinationId = way.front();
    horde.Path.assign(way.begin() + 1, way.end());
    horde.TargetCampLocationId = way.back();
    horde.ArrivalTime = WholeSecondFrom(
        departure + world.Hours(rules.Number("roadDuration") / rules.Number("hordeSpeedMultiplier" + horde.Speed)));
    return true;
}

void Walk(World& world, Isle& isle, Horde& horde, DateTime at) {
    while ((horde.IsWalking() || SetOut(world, isle, horde, at)) && horde.ArrivalTime <= at) {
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

/// False while the horde is still on its way, or waiting. The camp's block runs from the moment of the raid.
bool Raid(World& world, Isle& isle, const Horde& horde, DateTime at) {
    CampSite* const camp = BesiegedCamp(isle, horde);
    if (!camp) {
        return false;
    }
    const DateTime raided = RaidMoment(world, horde, *camp);
    if (at < raided) {
        return false;
    }
    camp->RaidBlockedUntil = WholeSecondFrom(raided + world.Hours(world.Rules.Number("raidProtectionHours")));
    const Json results = Plunder(world, world.PlayerOf(camp->PlayerId), horde.Level);
    world.Announce(isle, "PlayerCampRaidEvent", "Raid", EventAbout(horde, camp->PlayerId).Set("raidResults", results),
                   raided);
    return true;
}

} // namespace

void March(World& world, Isle& isle, DateTime at) {
    for (auto horde = isle.Hordes.begin(); horde != isle.Hordes.end();) {
        if (IsMoving(world, *horde)) {
            Walk(world, isle, *horde, at);
        }
        const bool hasRaided = IsRaiding(world, *horde) && Raid(world, isle, *horde, at);
        horde = hasRaided ? isle.Hordes.erase(horde) : std::next(horde);
    }
}

std::optional<DateTime> NextStep(World& world, Isle& isle, const Horde& horde) {
    if (const CampSite* const camp = BesiegedCamp(isle, horde); camp && IsRaiding(world, horde)) {
        return RaidMoment(world, horde, *camp);
    }
    if (!IsMoving(world, horde)) {
        return std::nullopt;
    }
    if (horde.IsWalking()) {
        return horde.ArrivalTime;
    }
    return WayOn(world, isle, horde).empty() ? std::nullopt : std::optional(Departure(world, horde));
}

void LetGo(World& world, Isle& isle, Horde& horde, DateTime at) {
    horde.Release();
    if (!IsRoaming(world, horde)) {
        return;
    }
    // Only a step that is overdue moves, and the client, which counts the time to a horde's next step from
    // `ArrivalTime`, shows it overdue as before.
    const DateTime from = WholeSecondFrom(at);
    DateTime earliest = from;
    if (!horde.IsWalking()) {
        const bool atCamp = BesiegedCamp(isle, horde) != nullptr;
        earliest = from - world.Hours(world.Rules.Number(atCamp ? "hordeRaidHours" : "hordeIdleHours"));
    }
    horde.ArrivalTime = std::max(horde.ArrivalTime, earliest);
}

void Besiege(World& world, Isle& isle, Horde& horde, const CampSite& camp, DateTime arrival) {
    horde.LocationId = horde.TargetCampLocationId = camp.LocationId;
    horde.DestinationId.clear();
    horde.Path.clear();
    horde.ArrivalTime = arrival;
    world.Announce(isle, "HordeRelatedIslandEvent", "StartRaiding", EventAbout(horde, camp.PlayerId), arrival);
}

CampSite* BesiegedCamp(Isle& isle, const Horde& horde) {
    return horde.IsWalking() ? nullptr : FindBy(isle.Camps, &CampSite::LocationId, horde.LocationId);
}

} // namespace Server
