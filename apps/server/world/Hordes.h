#pragma once

#include "server/world/World.h"

// How hordes come into being and grow.
namespace Server {

/// The tutorial's island, whose hordes follow a script of their own.
bool IsTutorialIsle(const World& world, const Isle& isle);
/// The ids, in the designed order.
std::vector<std::string> LocationsOfType(const Json& islandDesign, std::string_view type);

/// The spawn configuration in force: that of the highest camp level or that of the island's day.
const Json& StageOf(World& world, const Isle& isle);

/// Draws what a win gives. `stage` may hold tables that replace the island's.
Rewards DrawPrize(World& world, const Json& islandDesign, const Json& stage, const Json& mission, int hordeLevel);

/// Puts a horde of that mission on a free location; at level 0 the mission or the dice choose the level. False when
/// there is no room.
bool Spawn(World& world, Isle& isle, const std::string& missionId, int level = 0);
/// The same for a mission drawn from those that the stage allows.
bool SpawnAny(World& world, Isle& isle, bool isSideMission, int level = 0);
void SpawnInvasion(World& world, Isle& isle);

/// Whether the mission's preconditions are won and its limit is not reached.
bool MaySpawn(const Isle& isle, const Json& mission);

/// Refills the island by its designed rhythm or, once its goal is reached, brings on the end fight. Of the rhythm only
/// a beat at `at` brings hordes, at that moment.
void SpawnDueHordes(World& world, Isle& isle);
void SpawnDueHordes(World& world, Isle& isle, DateTime at);
/// The first moment after `after` at which `SpawnDueHordes` can bring a horde, as the island stands; none when
/// nothing can come before something else changes on the island.
std::optional<DateTime> NextSpawn(World& world, const Isle& isle, DateTime after);

/// The time allowed for a fight that sends no sign of life.
constexpr TimeSpan LongestSilentFight = TimeSpan::FromTicks(TimeSpan::TicksPerHour);

/// Does nothing to a horde that cannot grow.
void StartMutation(World& world, Isle& isle, Horde& horde);
void FinishMutation(World& world, Isle& isle, Horde& horde);

/// The details that every event about a horde has.
Json EventAbout(const Horde& horde, const std::string& playerId = {});

} // namespace Server
