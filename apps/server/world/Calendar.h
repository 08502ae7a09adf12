#pragma once

#include "server/world/World.h"

namespace Server {

/// Does all that has fallen due for the caller and on the caller's island since they were last looked at.
void CatchUp(World& world);

/// The reward day on which a moment falls: its date in the server's time zone, which begins at the design's hour, since
/// the client counts down to that hour on the device's own clock.
DateTime RewardDayAt(const World& world, DateTime moment);

/// The day that the island has reached by now, counted from 1 on the day it was made, with the days it has skipped:
/// the one that its next catch-up gives it, whatever it was given when it was last stored.
int DayOf(const World& world, const Isle& isle);
/// The day that it was on at that moment.
int DayOf(const World& world, const Isle& isle, DateTime at);
/// When the day after the one that the island is on begins, if the day can change its spawns.
std::optional<DateTime> NextDayStart(const World& world, const Isle& isle);

/// The earliest moment at which an island can have been made and be on that day or an earlier one by now: one made
/// earlier is beyond it unless its days were set back. None when the days do not pass, which leaves every island on
/// the day that it skipped to.
std::optional<DateTime> EarliestMadeWithin(const World& world, int day);

} // namespace Server
