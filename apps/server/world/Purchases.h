#pragma once

#include "server/world/World.h"

// What a player has bought of the shop's offers, as the client's document counts it: by the offer's GUID, under the
// members "purchasedItems" and "purchasedDailyShopItems".
namespace Server {

/// Every purchase, but that those of a pack of the daily cards count only as long as the display that offered it is
/// shown, unless the offer has a limit for good: the client takes a count above 0 of a pack to mean that it is sold
/// out.
inline constexpr std::string_view PurchasedMember = "purchasedItems";
/// The purchases of the reward day.
inline constexpr std::string_view PurchasedTodayMember = "purchasedDailyShopItems";

int PurchaseCount(const Player& player, std::string_view member, const std::string& guid);
void CountPurchase(Player& player, const std::string& guid);

/// Begins a new reward day's counts.
void TurnPurchaseDay(Player& player);

/// The day of the daily cards' rotation at that moment, which picks the display that each island shows: whole days from
/// midnight of the start date, cut toward it, as the client counts them on its server time. So a display is shown
/// from midnight UTC to the next, whatever the server's time zone. None when the design gives no start date.
std::optional<int> CardDayAt(const Design& rules, DateTime moment);

/// Whether the player has bought that offer of the daily cards under the display that is shown.
bool IsCardPackBought(const Player& player, const std::string& guid);
void CountCardPack(Player& player, const std::string& guid);

/// Begins the counts of the display shown now, once it began after the one that they were of.
void TurnCardDay(const World& world, Player& player);

} // namespace Server
