#include "server/world/Calendar.h"

#include "engine/math/Math.h"
#include "engine/time/Clock.h"
#include "server/world/Hordes.h"
#include "server/world/Jobs.h"
#include "server/world/Marches.h"
#include "server/world/Membership.h"
#include "server/world/Purchases.h"
#include "server/world/Timeline.h"

namespace Server {
namespace {

/// The client gives an idle fight up after the designed time-out; the server waits this many times as long.
constexpr double TimeOutGrace = 2;
/// `DayOf` divides hours as doubles, whose rounding can count an island a few ticks of age either side of the exact
/// bound of a day: this much more age takes in any island that it counts as within it, at any age the dates allow.
constexpr std::int64_t DayRoundingTicks = TimeSpan::TicksPerMillisecond;

TimeSpan DayLength(const World& world) {
    return world.Hours(world.Rules.Number("islandDayInRealtimeHours"));
}

/// A day only ever follows the one before: a clock set back to an earlier day begins none again, so that what was
/// given on the later day is not given twice.
void ResetDailyCounts(const World& world, Player& player) {
    // Before the reward day turns, so that books from before the displays of the daily cards were counted still show
    // what was bought on the reward day.
    TurnCardDay(world, player);
    const DateTime rewardDay = RewardDayAt(world, world.Now);
    if (rewardDay > player.Books.RewardDay) {
        player.Books.RewardDay = rewardDay;
        player.RewardedFightsToday = 0;
        TurnPurchaseDay(player);
    }
    if (world.Now.Date() > player.BonusBoxes.LastOpened.Date()) {
        player.BonusBoxes.TimesOpened = 0;
    }
}

void CatchUpPlayer(World& world, Player& player) {
    player.Books.LastSeen = world.Now;
    FinishDueJobs(world, player);
    ResetDailyCounts(world, player);

    // The client does not shorten this cooldown by the game speed.
    const DateTime restedSince = world.Now.AddHours(-world.Rules.Number("companionCooldown"));
    std::erase_if(player.UsedCompanions, [&](const CompanionUse& use) { return use.UsedAt <= restedSince; });
}

void TurnDays(const World& world, Isle& isle) {
    isle.Day = DayOf(world, isle);
}

void DropExpired(World& world, Isle& isle) {
    const DateTime now = world.Now;
    const auto hasExpired = [now](const auto& entry) { return entry.ValidUntil < now; };
    for (const Ballot& ballot : isle.Ballots | std::views::filter(hasExpired)) {
        world.Announce(isle, "KickVoteFailedIslandEvent", "KickFailed",
                       Json::Object({{"inactivePlayerId", ballot.PlayerId}}));
    }
    std::erase_if(isle.Ballots, hasExpired);
    std::erase_if(isle.Pings, hasExpired);
    std::erase_if(isle.Invitations, hasExpired);
    isle.Reservations.RemoveIf([now](const auto& entry) { return entry.second < now; });
}

/// When the fight for a lured horde counts as given up, unless its attacker shows a sign of life before.
DateTime AbandonedAt(const World& world, const Horde& horde) {
    const bool isEndFight = world.Rules.Mission(horde.MissionId).At("missionType") == Json("EndFight");
    const TimeSpan timeOut = TimeSpan::FromMinutes(TimeOutGrace * world.Rules.Number("hordeAttackTimeoutMinutes"));
    return horde.AttackTime + (isEndFight ? LongestSilentFight : timeOut);
}

void CatchUpIsle(World& world, Isle& isle) {
    for (Horde& horde : isle.Hordes) {
        if (horde.IsLured() && world.Now > AbandonedAt(world, horde)) {
            LetGo(world, isle, horde, AbandonedAt(world, horde));
        }
    }
    DropExpired(world, isle);
    PlayHordes(world, isle);
    TurnDays(world, isle);
    StirResidents(world, isle);
}

} // namespace

DateTime RewardDayAt(const World& world, DateTime moment) {
    const DateTime local = moment + Clock::ZoneOffsetAt(moment);
    return local.AddHours(-world.Rules.Number("maxHordeRewardsResetHourOfDay")).Date();
}

int DayOf(const World& world, const Isle& isle) {
    return DayOf(world, isle, world.Now);
}

int DayOf(const World& world, const Isle& isle, DateTime at) {
    const double hoursPerDay = DayLength(world).TotalHours();
    const double days = hoursPerDay > 0 ? (at - isle.CreatedAt).TotalHours() / hoursPerDay : 0;
    return std::max(1, 1 + isle.Books.SkippedDays + Math::SaturateToInt(days));
}

std::optional<DateTime> NextDayStart(const World& world, const Isle& isle) {
    const std::int64_t dayTicks = DayLength(world).Ticks();
    if (dayTicks <= 0 || world.Rules.IsOn("islandLevelPerPlayer")) {
        return std::nullopt;
    }
    const std::int64_t days = std::max(1, isle.Day - isle.Books.SkippedDays);
    // A second beyond the bound, which `DayOf` counts in doubles.
    return WholeSecondFrom(isle.CreatedAt + TimeSpan::FromTicks(days * dayTicks)) + TimeSpan::FromSeconds(1);
}

std::optional<DateTime> EarliestMadeWithin(const World& world, int day) {
    // With no days skipped, an island is on `day` or before it while fewer than `day` whole days have passed since it
    // was made, and on its first day before it was made: it is within while its age is below `day` days.
    const std::int64_t dayTicks = DayLength(world).Ticks();
    if (dayTicks <= 0) {
        return std::nullopt;
    }
    if (day < 1) {
        return DateTime::MaxValue();
    }
    const std::int64_t now = world.Now.Ticks();
    if (day > (now - DayRoundingTicks) / dayTicks) {
        return DateTime::MinValue();
    }
    return DateTime::FromTicks(now - day * dayTicks + 1 - DayRoundingTicks);
}

void CatchUp(World& world) {
    CatchUpPlayer(world, world.Me());
    if (Isle* const isle = world.IsleOf(world.Me())) {
        CatchUpIsle(world, *isle);
    }
}

} // namespace Server
