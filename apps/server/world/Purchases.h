#pragma once

#include "server/world/World.h"

// What a player has bought of the shop's offers, as the client's document counts it: by the offer's GUID, under the
// members "purchasedItems" and "purchasedDailyShopItems".
namespace Server {

/// Every purchase, but that those of a pack of the daily cards count only on the reward day on which they were made,
/// unless the offer has a limit for good: the client takes a count above 0 of a pack to mean that it is sold out.
inline constexpr std::string_view PurchasedMember = "purchasedItems";
/// The purchases of the reward day.
inline constexpr std::string_view PurchasedTodayMember = "purchasedDailyShopItems";

int PurchaseCount(const Player& player, std::string_view member, const std::string& guid);
void CountPurchase(Player& player, const std::string& guid);

/// Begins a new reward day's counts.
void TurnPurchaseDay(const Design& rules, Player& player);

} // namespace Server
