#include "server/world/Timeline.h"

#include "server/world/Calendar.h"
#include "server/world/Hordes.h"
#include "server/world/Marches.h"

namespace Server {
namespace {

TimeSpan MutationLength(const World& world) {
    return world.Hours(world.Rules.Number("mutationDurationHours"));
}

DateTime InvasionEnd(const World& world, const Isle& isle, const Invasion& invasion) {
    const double stay = world.Rules.Island(isle.ConfigId).At("eventHordeStaysForHours").AsDouble();
    return invasion.SpawnedAt.AddHours(stay) + LongestSilentFight;
}

bool IsMutating(const Horde& horde) {
    return !horde.IsLured() && horde.MutationStartedAt != DateTime::MinValue();
}

bool CanExpire(const Horde& horde) {
    return !horde.IsLured() && horde.ExpiresAt != DateTime::MinValue();
}

/// The earliest moment after `after` at which something on the island falls due; none when nothing will.
std::optional<DateTime> NextMoment(World& world, Isle& isle, DateTime after) {
    std::optional<DateTime> next;
    const auto consider = [&](std::optional<DateTime> moment) {
        if (moment && *moment > after && (!next || *moment < *next)) {
            next = moment;
        }
    };
    for (const Horde& horde : isle.Hordes) {
        if (IsMutating(horde)) {
            consider(WholeSecondFrom(horde.MutationStartedAt + MutationLength(world)));
        }
        // A side mission is there until the moment at which it expires, and gone after it.
        if (CanExpire(horde)) {
            consider(WholeSecondFrom(horde.ExpiresAt) + TimeSpan::FromSeconds(1));
        }
        consider(NextStep(world, isle, horde));
    }
    for (const Invasion& invasion : isle.Invasions) {
        consider(WholeSecondFrom(InvasionEnd(world, isle, invasion)) + TimeSpan::FromSeconds(1));
    }
    consider(NextSpawn(world, isle, after));
    // A new day can bring other missions.
    consider(NextDayStart(world, isle));
    return next;
}

/// Does what falls due at `at`, in the order in which a request has always done it.
void PlayMoment(World& world, Isle& isle, DateTime at) {
    isle.Day = DayOf(world, isle, at);
    for (Horde& horde : isle.Hordes) {
        if (IsMutating(horde) && at - horde.MutationStartedAt >= MutationLength(world)) {
            FinishMutation(world, isle, horde);
        }
    }
    std::erase_if(isle.Hordes, [at](const Horde& horde) { return CanExpire(horde) && horde.ExpiresAt < at; });
    std::erase_if(isle.Invasions, [&](const Invasion& invasion) { return InvasionEnd(world, isle, invasion) < at; });
    March(world, isle, at);
    SpawnDueHordes(world, isle, at);
}

} // namespace

void PlayHordes(World& world, Isle& isle) {
    DateTime played = DateTime::MinValue();
    for (int moments = 0; moments < MostMoments; ++moments) {
        const std::optional<DateTime> next = NextMoment(world, isle, played);
        const DateTime at = next && *next < world.Now ? *next : world.Now;
        PlayMoment(world, isle, at);
        if (at == world.Now) {
            return;
        }
        played = at;
    }
}

} // namespace Server
