#pragma once

#include "server/world/World.h"

// The answers that the client merges. Each shows the world as it is saved, so a route builds its answer last.
namespace Server {

/// The caller's.
Json ProfileDocument(World& world);
/// Without an island, the document that tells the client to forget its own.
Json IsleDocument(World& world, const Isle* isle);
/// Of the caller's island.
Json IsleDocument(World& world);

/// What the request has changed in the caller's inventory and camp.
Json TransactionDocument(World& world);

// The profile with a second or third part.
Json ProfileAndTransaction(World& world);
Json ProfileAndRewards(World& world, const Rewards& granted);
Json ProfileAndIsle(World& world);
Json ProfileIsleAndRewards(World& world, const Rewards& granted);

/// The strength of all that the player has unlocked.
float PowerOf(const Player& player);

} // namespace Server
