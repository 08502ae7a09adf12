#pragma once

#include "server/world/World.h"

// Upgrades and boosts that take time, and the builders who do them. Which builder does what is not stored: each has
// one job and one box, in the order of the player's lists.
namespace Server {

// For an item with a running job.
TimeSpan LengthOfJob(const World& world, const Stock& stock);
TimeSpan LengthOfJob(const World& world, const Player& owner, const CampPiece& piece);
DateTime EndOfJob(const World& world, const Stock& stock);
DateTime EndOfJob(const World& world, const Player& owner, const CampPiece& piece);
void FinishJob(World& world, Player& owner, Stock& stock);
void FinishJob(CampPiece& piece);

void FinishDueJobs(World& world, Player& player);

// The price of skipping the rest of a job.
int GemsToFinish(const World& world, const Stock& stock);
int GemsToFinish(const World& world, const Player& owner, const CampPiece& piece);
/// What is left of a job of that length that ends at `end`: never below 0, and never more than the whole length, also
/// while the clock stands before the job's start, as when it has been set back.
TimeSpan TimeLeft(const World& world, DateTime end, TimeSpan length);
/// Of the time left; a minute that has begun counts.
int MinutesLeft(const World& world, DateTime end, TimeSpan length);

/// Makes sure that a builder is free for the caller, if need be by paying for the job that would end first. Gives what
/// is left of the budget.
int FreeABuilder(World& world, int gemBudget);
bool HasBuilderForABox(World& world, Player& player);

/// The builders as the client knows them.
Json DescribeBuilders(World& world, Player& player);

} // namespace Server
